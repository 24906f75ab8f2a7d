#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

/*!
 * Reads a fuzz input as lines: settings, numbers and texts. Texts are UTF-16
 * decoded so that plain ASCII inputs (and dictionary words) stay readable:
 *   - a byte below 0x80 is that character, NUL and control characters included;
 *   - a byte 0x80 to 0xBF is one of the characters in kSpecials (hydrate dots,
 *     minus sign, subscript digits, lone surrogates, ...);
 *   - a byte 0xC0 to 0xFF takes the next two bytes as one UTF-16 code unit
 *     (little-endian), so every code unit can occur.
 * A raw newline byte ends a line; the last field takes the rest of the input,
 * newlines included.
 */
class FuzzInput {
public:
    FuzzInput(const uint8_t *data, size_t size) : m_begin(data), m_data(data), m_end(data + size) {}

    // Whether the input belongs to a sample of one in `oneIn`, picked by a hash
    // of all its bytes: the same input is always in it or never. Samples of
    // different salts are drawn independently.
    bool inSample(uint32_t oneIn, uint32_t salt = 0) const;

    // The settings line: 's' switches the report on, 'c' selects a decimal
    // comma locale, a digit run repeats the main text that many times.
    struct Settings {
        bool showOutput = false;
        bool decimalComma = false;
        int repeat = 1;
    };
    Settings settings();

    // The next line as a signed decimal integer: an optional "-", then its
    // digits; other characters are skipped. Saturates far beyond 64 bits' needs.
    qint64 integer();
    // The integer wrapped to 16 bits, as a host passing any Integer would.
    qint16 int16();

    QString line();
    QString rest();
    // The raw bytes left, for numbers built from bit patterns.
    QByteArray restBytes();

    bool atEnd() const { return m_data == m_end; }

private:
    QString decode(bool stopAtNewline);
    QByteArray rawLine();

    const uint8_t *m_begin;
    const uint8_t *m_data;
    const uint8_t *m_end;
};

// The text repeated `times` times, at most to `maxLength` characters (whole copies only).
QString repeated(const QString &text, int times, qsizetype maxLength);
