#pragma once

#include <QString>

namespace QelCnv {

class CompoundSolver;
class ElementData;

// The outputs of splitting a label; each is written only where the split says.
struct LabelParts {
    QString &ElementPart;
    QString &Separator;
    QString &Unit;
    qint16 &iElement;
    QString &Element;
    qint16 &EOForm;
    qint16 &iUnit;
    float &MolecularMass;
    float &Atoms;
};

/*!
 * Splits a label such as "Fe2O3 %" into its element part ("Fe2O3": a symbol,
 * two-letter symbols first, then digits, ".", "O", "T" and "TOT"), the text
 * behind it (" ") and its unit ("%", "ppm"/"PPM", "ppb"/"PPB" with codes 2,
 * -2, -5; none 0). Reports the element (26, "Fe"), its form (1 element, 2
 * oxide), the element part's molar mass and the atoms of its non-oxygen
 * element (2). Outputs not reached keep the caller's values. Throws when the
 * element part cannot be read (a lone "." as in "Fe.%"), or a 16-bit position overflows.
 */
void splitLabel(const ElementData &elements, CompoundSolver &solver, const QString &InputFormula, bool UnitRequired,
                qint16 SeparatorMaxLen, LabelParts parts);

} // namespace QelCnv
