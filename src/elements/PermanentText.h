#pragma once

#include <QString>
#include <QStringView>

namespace QelCnv {

/*!
 * The text with characters that live for the rest of the process, as a string
 * literal's do: copying it, into a caller's list for instance, costs no
 * reference counting. Each distinct text is stored once; meant for the few
 * texts of the element table that every analysis hands out (symbols, standard
 * oxides), not for texts without bound. Thread-safe.
 */
QString permanentText(QStringView text);

} // namespace QelCnv
