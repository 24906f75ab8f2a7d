#include "OutputWriter.h"

#include "Diagnostic.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace QelCnv::Cli {

namespace {

bool writeFully(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = ENOSPC;
        if (written <= 0)
            return false;
        bytes.remove_prefix(size_t(written));
    }
    return true;
}

} // namespace

void OutputWriter::write(std::string_view bytes)
{
    if (m_buffer.size() + bytes.size() <= kBufferSize) {
        m_buffer += bytes;
        return;
    }
    flush();
    if (bytes.size() >= kBufferSize / 2)
        writeAll(bytes);
    else
        m_buffer += bytes;
}

void OutputWriter::flush()
{
    writeAll(m_buffer);
    m_buffer.clear();
}

void OutputWriter::writeAll(std::string_view bytes)
{
    if (m_failed || bytes.empty())
        return;
    if (writeFully(m_fd, bytes))
        return;
    m_failed = true;
    m_error = QString::fromLocal8Bit(std::strerror(errno ? errno : EIO));
}

bool OutputWriter::finish()
{
    flush();
    if (!m_failed)
        return true;
    const QString output =
        m_fd == STDOUT_FILENO ? QStringLiteral("standard output") : QStringLiteral("output %1").arg(m_fd);
    writeError(toolLine(QStringLiteral("%1: %2; the output is incomplete").arg(output, m_error)));
    return false;
}

void writeError(std::string_view bytes) { writeFully(STDERR_FILENO, bytes); }

} // namespace QelCnv::Cli
