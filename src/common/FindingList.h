#pragma once

#include <QelCnv/Finding.h>

#include <QList>
#include <QString>
#include <QStringView>

#include <cstddef>

namespace QelCnv {

// A text in double quotes for a message, shortened in the middle of a long
// one: "Xx" -> "\"Xx\"".
QString quoted(QStringView text);

// A refused text in a message, however long: in double quotes, and beyond
// 60 characters its first 60, an ellipsis and its length, so that a message
// stays short enough to show at once.
// Example: 40000 times "H" -> "\"HHH…(60 H)…\" (40000 characters)".
QString quotedHead(QStringView text);

// The parts of a quoted text: its head and, when shortened, its tail behind an
// ellipsis; message() writes them without a copy of their own.
struct Quote {
    explicit Quote(QStringView text);
    qsizetype size() const { return head.size() + (tail.isNull() ? 2 : 3 + tail.size()); }

    QStringView head;
    QStringView tail; // null unless shortened
};

namespace Message {
inline qsizetype sizeOf(QStringView part) { return part.size(); }
inline qsizetype sizeOf(const Quote &part) { return part.size(); }
// A literal's length is known when compiled: no search for its end.
template <std::size_t N>
constexpr qsizetype sizeOf(const char16_t (&)[N])
{
    return N - 1;
}
inline void write(QString &text, QStringView part) { text.append(part); }
void write(QString &text, const Quote &part);
template <std::size_t N>
void write(QString &text, const char16_t (&part)[N])
{
    text.append(reinterpret_cast<const QChar *>(part), N - 1);
}
} // namespace Message

// A message joined from texts and quotes with one allocation: findings come
// by the thousand from a long formula, and each is written once.
template <typename... Parts>
QString message(const Parts &...parts)
{
    QString text;
    text.reserve((Message::sizeOf(parts) + ...));
    (Message::write(text, parts), ...);
    return text;
}

// Orders findings by field (formula or input format, input value, output
// format, then the whole request), by position with whole-input findings
// last, errors before warnings at equal positions; stable otherwise.
void sortFindings(QList<Finding> &findings);

// Whether any finding is an error.
bool hasError(const QList<Finding> &findings);

} // namespace QelCnv
