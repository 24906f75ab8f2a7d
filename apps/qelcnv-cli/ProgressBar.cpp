#include "ProgressBar.h"

#include "OutputWriter.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace QelCnv::Cli {

namespace {

constexpr int kBarWidth = 30;
constexpr auto kRedrawInterval = std::chrono::milliseconds(200);

std::string barLine(double fraction, double rowsPerSecond, double secondsLeft)
{
    const int filled = int(fraction * kBarWidth);
    const long left = long(secondsLeft + 0.5);
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "] %3d%%  %.0f rows/s  %ld:%02ld left", int(fraction * 100), rowsPerSecond,
                  left / 60, left % 60);
    return "\r[" + std::string(size_t(filled), '#') + std::string(size_t(kBarWidth - filled), '.') + numbers + "\x1b[K";
}

} // namespace

ProgressBar::ProgressBar(int64_t totalBytes, bool enabled)
    : m_totalBytes(totalBytes), m_enabled(enabled && totalBytes > 0), m_start(Clock::now()), m_lastDraw(m_start)
{
}

bool ProgressBar::standardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

void ProgressBar::update(int64_t bytesDone, int64_t rowsDone)
{
    const Clock::time_point now = Clock::now();
    if (!m_enabled || now - m_lastDraw < kRedrawInterval)
        return;
    m_lastDraw = now;
    const double seconds = std::chrono::duration<double>(now - m_start).count();
    const double fraction = std::clamp(double(bytesDone) / double(m_totalBytes), 0.0, 1.0);
    const double bytesPerSecond = double(bytesDone) / seconds;
    const double secondsLeft = bytesPerSecond > 0 ? double(m_totalBytes - bytesDone) / bytesPerSecond : 0;
    writeError(barLine(fraction, double(rowsDone) / seconds, std::max(secondsLeft, 0.0)));
    m_shown = true;
}

void ProgressBar::clear()
{
    if (!m_shown)
        return;
    writeError("\r\x1b[K");
    m_shown = false;
}

} // namespace QelCnv::Cli
