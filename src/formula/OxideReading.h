#pragma once

#include "../elements/OxideChoice.h"

#include <QString>

namespace QelCnv {

class CompoundSolver;
class ElementData;

/*!
 * Reads the oxide a host chose for the element of `slot`: a formula that the
 * analysis reads without any finding, holding that element and oxygen only,
 * each with a count above 0, and beginning with the element's symbol. The
 * choice's element atoms are the element's count in it ("Fe3O4": 3).
 * Throws QelCnv::Error InvalidArgument with a message for anything else,
 * and for oxygen, which takes no oxide.
 * Example: sulfur, "SO3" -> {"SO3", 1}; sulfur, "SiO2" -> refused.
 */
OxideChoice readOxideChoice(CompoundSolver &solver, const ElementData &elements, int slot, const QString &formula);

} // namespace QelCnv
