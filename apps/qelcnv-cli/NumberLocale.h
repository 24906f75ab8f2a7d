#pragma once

#include <QLocale>
#include <QString>

#include <optional>
#include <string>

namespace QelCnv::Cli {

// The locale a table's numbers are read and written in, never the desktop's:
// C ("."), German (",") for a decimal comma, or a locale named by the user.
struct NumberLocale {
    QLocale locale;
    std::string decimalMark; // UTF-8

    static NumberLocale point();
    static NumberLocale comma();
    // Nothing valid for a name Qt does not know (it answers the C locale for it).
    static std::optional<NumberLocale> named(const QString &name);
};

} // namespace QelCnv::Cli
