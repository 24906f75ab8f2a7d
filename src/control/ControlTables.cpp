// The control's choice of atomic weights and oxides: the engine's, GUI thread only.
#include <QelCnv/Qel_Converter.h>

#include "ConverterForm.h"

namespace QelCnv {

QString Qel_Converter::AtomicWeightTable() const
{
    requireOwnThread(__func__);
    return m_form->engine().AtomicWeightTable();
}

void Qel_Converter::setAtomicWeightTable(const QString &name)
{
    requireOwnThread(__func__);
    m_form->engine().setAtomicWeightTable(name);
}

void Qel_Converter::SetOxide(const QString &symbol, const QString &oxideFormula)
{
    requireOwnThread(__func__);
    m_form->engine().SetOxide(symbol, oxideFormula);
}

QString Qel_Converter::Oxide(const QString &symbol) const
{
    requireOwnThread(__func__);
    return m_form->engine().Oxide(symbol);
}

void Qel_Converter::ResetOxides()
{
    requireOwnThread(__func__);
    m_form->engine().ResetOxides();
}

QVariantMap Qel_Converter::Oxides() const
{
    requireOwnThread(__func__);
    return m_form->engine().Oxides();
}

void Qel_Converter::setOxides(const QVariantMap &oxides)
{
    requireOwnThread(__func__);
    m_form->engine().setOxides(oxides);
}

} // namespace QelCnv
