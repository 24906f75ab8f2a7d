#include "FuzzInput.h"

#include <QByteArray>

#include <algorithm>
#include <array>

namespace {

// Characters reached with one byte: the notation's own non-ASCII marks and
// characters that stress case mapping, digit tests and UTF-16 handling.
constexpr std::array<char16_t, 40> kSpecials = {
    0x00B7, 0x2022, 0x22C5, 0x2212,                                         // hydrate dots, minus sign
    0x2080, 0x2081, 0x2082, 0x2083, 0x2084,                                 // subscript digits
    0x2085, 0x2086, 0x2087, 0x2088, 0x2089, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, // lone surrogates
    0x00A0, 0x2009, 0x3000, 0xFEFF,                                         // blanks that are no space
    0x0130, 0x0131, 0x00DF, 0x01C5, 0x1E9E, 0x03A3,                         // awkward case mappings
    0xFF10, 0x0660, 0x00B2, 0x2070, 0x00BD,                                 // digits that are not ASCII
    0xFF0C, 0xFF0E, 0x066B, 0x2044, 0xFFFD, 0xFFFF, 0x0000,                 // lookalike separators, odd units
};

constexpr uint8_t kNewline = '\n';

} // namespace

bool FuzzInput::inSample(uint32_t oneIn, uint32_t salt) const
{
    uint32_t hash = 2166136261u ^ salt; // FNV-1a, seeded per sample
    for (const uint8_t *b = m_begin; b != m_end; ++b)
        hash = (hash ^ *b) * 16777619u;
    return hash % oneIn == 0;
}

FuzzInput::Settings FuzzInput::settings()
{
    Settings result;
    const QByteArray text = rawLine();
    qint64 repeat = 0;
    bool hasRepeat = false;
    for (char c : text) {
        if (c == 's')
            result.showOutput = true;
        else if (c == 'c')
            result.decimalComma = true;
        else if (c >= '0' && c <= '9' && repeat < 1000000) {
            repeat = repeat * 10 + (c - '0');
            hasRepeat = true;
        }
    }
    if (hasRepeat)
        result.repeat = int(std::clamp<qint64>(repeat, 0, 1000000));
    return result;
}

qint64 FuzzInput::integer()
{
    const QByteArray text = rawLine();
    qint64 value = 0;
    bool negative = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '-' && value == 0)
            negative = !negative;
        else if (c >= '0' && c <= '9' && value < (qint64(1) << 40))
            value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

qint16 FuzzInput::int16() { return qint16(quint16(quint64(integer()) & 0xFFFF)); }

QString FuzzInput::line() { return decode(true); }

QString FuzzInput::rest() { return decode(false); }

QByteArray FuzzInput::restBytes()
{
    QByteArray bytes(reinterpret_cast<const char *>(m_data), m_end - m_data);
    m_data = m_end;
    return bytes;
}

QByteArray FuzzInput::rawLine()
{
    const uint8_t *newline = std::find(m_data, m_end, kNewline);
    QByteArray bytes(reinterpret_cast<const char *>(m_data), newline - m_data);
    m_data = newline == m_end ? m_end : newline + 1;
    return bytes;
}

QString FuzzInput::decode(bool stopAtNewline)
{
    QString text;
    while (m_data != m_end) {
        const uint8_t b = *m_data++;
        if (b == kNewline && stopAtNewline)
            break;
        if (b < 0x80) {
            text += QChar(char16_t(b));
        } else if (b < 0xC0) {
            text += QChar(kSpecials[(b - 0x80) % kSpecials.size()]);
        } else if (m_end - m_data >= 2) {
            text += QChar(char16_t(m_data[0] | (m_data[1] << 8)));
            m_data += 2;
        } else {
            m_data = m_end; // an escape cut short by the end of the input
        }
    }
    return text;
}

QString repeated(const QString &text, int times, qsizetype maxLength)
{
    if (text.isEmpty() || times <= 1)
        return text;
    const qsizetype copies = std::min<qsizetype>(times, std::max<qsizetype>(1, maxLength / text.size()));
    return text.repeated(copies);
}
