#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

// Numbers as texts in the user's regional format (the default QLocale's
// decimal separator, no group separators).
namespace QelCnv::NumberText {

// Number texts with one decimal separator; regional() takes the default
// locale's. Members as the free functions below, which use regional().
class Format {
public:
    explicit Format(QString decimalSeparator) : m_separator(std::move(decimalSeparator)) {}
    static Format regional();

    QString fromSingle(float value) const;
    QString fromDouble(double value) const;
    std::optional<double> parse(QStringView text) const;
    bool isNumeric(QStringView text) const;
    double toDouble(QStringView text) const;
    float toSingle(QStringView text) const;
    const QString &decimalSeparator() const { return m_separator; }

private:
    QString regionalise(const char *begin, const char *end) const;
    template <typename T>
    QString general(T value, int precision) const;

    QString m_separator;
};

// "%.7G": at most 7 significant digits, exponent form below 1E-04 and from
// 1E+07 on, no trailing zeros; "0" for both zeros. Example: 66.666664f -> "66.66666".
QString fromSingle(float value);

// "%.15G", otherwise as fromSingle. Example: 14.297449... -> "14.2974486350854".
QString fromDouble(double value);

// Reads blanks, an optional sign, digits with at most one regional decimal
// separator and an optional exponent (E or e, optional sign, digits), blanks.
// No value for anything else; a magnitude beyond the double range throws an
// overflow. Example: " -1.5E3 " -> -1500; "1,000" under a "." locale -> none.
std::optional<double> parse(QStringView text);

bool isNumeric(QStringView text);

// As parse(), but a text that is no number is a type mismatch.
double toDouble(QStringView text);

// toDouble() rounded to single precision; beyond the single range is an overflow.
float toSingle(QStringView text);

// The regional decimal separator of the default locale.
QString decimalSeparator();

} // namespace QelCnv::NumberText
