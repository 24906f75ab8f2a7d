#pragma once

#include <chrono>
#include <cstdint>

namespace QelCnv::Cli {

/*!
 * A one-line progress bar on standard error while a file of known size is
 * read: percentage, rows per second and time left, redrawn at most five times
 * a second. Disabled, it draws nothing.
 */
class ProgressBar {
public:
    ProgressBar(int64_t totalBytes, bool enabled);

    // Whether standard error is a terminal.
    static bool standardErrorIsTerminal();

    void update(int64_t bytesDone, int64_t rowsDone);
    // Removes the bar, before other lines go to standard error and at the end.
    void clear();

private:
    using Clock = std::chrono::steady_clock;

    int64_t m_totalBytes;
    bool m_enabled;
    bool m_shown = false;
    Clock::time_point m_start;
    Clock::time_point m_lastDraw;
};

} // namespace QelCnv::Cli
