// The control's choice of atomic weights and oxides: the engine's, with
// property writes that refuse a bad value with a warning instead of throwing.
#include <QelCnv/Qel_Converter.h>

#include "ConverterForm.h"

#include <QDebug>

namespace QelCnv {

namespace {

template <typename Write>
void writeOrWarn(const char *property, Write write)
{
    try {
        write();
    } catch (const Error &error) {
        qWarning("Qel_Converter: %s not changed: %s", property, error.what());
    }
}

} // namespace

QString Qel_Converter::AtomicWeightTable() const { return m_form->engine().AtomicWeightTable(); }

void Qel_Converter::setAtomicWeightTable(const QString &name) { m_form->engine().setAtomicWeightTable(name); }

void Qel_Converter::SetOxide(const QString &symbol, const QString &oxideFormula)
{
    m_form->engine().SetOxide(symbol, oxideFormula);
}

QString Qel_Converter::Oxide(const QString &symbol) const { return m_form->engine().Oxide(symbol); }

void Qel_Converter::ResetOxides() { m_form->engine().ResetOxides(); }

QVariantMap Qel_Converter::Oxides() const { return m_form->engine().Oxides(); }

void Qel_Converter::setOxides(const QVariantMap &oxides) { m_form->engine().setOxides(oxides); }

void Qel_Converter::writeAtomicWeightTable(const QString &name)
{
    writeOrWarn("AtomicWeightTable", [&] { setAtomicWeightTable(name); });
}

void Qel_Converter::writeOxides(const QVariantMap &oxides)
{
    writeOrWarn("Oxides", [&] { setOxides(oxides); });
}

} // namespace QelCnv
