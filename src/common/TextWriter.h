#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <algorithm>

namespace QelCnv {

/*!
 * Writes a text in place into a QString: room for the expected length is made
 * up front, more where a piece would not fit, and finish() cuts the text to
 * what was written. Spares the capacity checks and calls of appending piece
 * by piece, and reuses the QString's storage from one text to the next.
 */
class TextWriter {
public:
    TextWriter(QString &text, qsizetype room) : m_text(text)
    {
        m_text.resize(room);
        m_begin = m_out = reinterpret_cast<char16_t *>(m_text.data());
    }
    TextWriter(const TextWriter &) = delete;
    TextWriter &operator=(const TextWriter &) = delete;

    void text(QStringView piece) { m_out = std::copy(piece.utf16(), piece.utf16() + piece.size(), room(piece.size())); }

    void latin1(QLatin1String piece)
    {
        char16_t *out = room(piece.size());
        for (char c : piece)
            *out++ = char16_t(uchar(c));
        m_out = out;
    }

    void character(QChar c)
    {
        *room(1) = c.unicode();
        ++m_out;
    }

    // Room for `count` more characters: write into it, then advance() by as many as were written.
    char16_t *room(qsizetype count)
    {
        const qsizetype written = m_out - m_begin;
        if (written + count > m_text.size()) {
            m_text.resize(2 * (written + count));
            m_begin = reinterpret_cast<char16_t *>(m_text.data());
            m_out = m_begin + written;
        }
        return m_out;
    }
    void advance(qsizetype count) { m_out += count; }

    void finish() { m_text.truncate(m_out - m_begin); }

private:
    QString &m_text;
    char16_t *m_begin;
    char16_t *m_out;
};

// `text` made `value` (which must not refer into `text`), in the storage
// `text` has when that is its own and large enough.
inline void assignText(QString &text, QStringView value)
{
    TextWriter writer(text, value.size());
    writer.text(value);
    writer.finish();
}

} // namespace QelCnv
