#include "LineReader.h"

namespace QelCnv::Cli {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

bool LineReader::fill()
{
    m_pending.erase(0, m_pendingStart);
    m_pendingStart = 0;
    const int64_t count = m_input.read(m_buffer.data(), int64_t(m_buffer.size()));
    if (count < 0)
        return false;
    m_eof = count == 0;
    m_pending.append(m_buffer.data(), size_t(count));
    return true;
}

LineReader::Status LineReader::next()
{
    for (;;) {
        const size_t lf = m_pending.find('\n', m_pendingStart);
        if (lf == std::string::npos && !m_eof) {
            if (!fill())
                return Status::ReadFailed;
            continue;
        }
        if (lf == std::string::npos && m_pendingStart == m_pending.size())
            return Status::End;
        const size_t end = lf == std::string::npos ? m_pending.size() : lf;
        m_line.assign(m_pending, m_pendingStart, end - m_pendingStart);
        m_pendingStart = lf == std::string::npos ? m_pending.size() : lf + 1;
        if (!m_line.empty() && m_line.back() == '\r')
            m_line.pop_back();
        if (m_first && m_line.starts_with(kByteOrderMark))
            m_line.erase(0, kByteOrderMark.size());
        m_first = false;
        ++m_lineNumber;
        return Status::Line;
    }
}

} // namespace QelCnv::Cli
