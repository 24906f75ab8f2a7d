// The control's members reached through the meta-object system: each calls
// the throwing member of Qel_Converter and answers its failure in band.
#include <QelCnv/MetaObjectMembers.h>

#include "ConverterForm.h"
#include "MetaCallGuard.h"

#include "automation/ArgumentCoercion.h"

#include <QelCnv/Constants.h>
#include <QelCnv/Qel_Converter.h>

namespace QelCnv {

namespace {

// The in-band answer of a member that returns a value: the value it already holds.
void keepAnswer(const Error &) {}

// A property write that failed changes nothing and says so.
InBandAnswer refusedWrite(const char *property)
{
    return [property](const Error &error) {
        qWarning("QelCnv::Qel_Converter: %s not written: %s", property, error.what());
    };
}

} // namespace

MetaObjectMembers::MetaObjectMembers(QWidget *parent) : QWidget(parent) {}

Qel_Converter &MetaObjectMembers::control() { return static_cast<Qel_Converter &>(*this); }

const Qel_Converter &MetaObjectMembers::control() const { return static_cast<const Qel_Converter &>(*this); }

void MetaObjectMembers::showFailure(const Error &error) { control().m_form->showFailure(error.message()); }

bool MetaObjectMembers::IsCompound(const QString &Compound)
{
    bool answer = false;
    guardMetaCall(*this, [&] { answer = control().IsCompound(Compound); }, keepAnswer);
    return answer;
}

QString MetaObjectMembers::GetStandardFormat(const QString &Element)
{
    QString answer;
    guardMetaCall(*this, [&] { answer = control().GetStandardFormat(Element); }, keepAnswer);
    return answer;
}

void MetaObjectMembers::GetElementArray()
{
    guardMetaCall(*this, [&] { control().GetElementArray(); }, keepAnswer);
}

QVariant MetaObjectMembers::Round(const QVariant &luku, qint16 desim)
{
    QVariant answer = QVariant::fromValue(RoundingFailed);
    guardMetaCall(*this, [&] { answer = control().Round(luku, desim); }, keepAnswer);
    return answer;
}

void MetaObjectMembers::Copy()
{
    guardMetaCall(*this, [&] { control().Copy(); }, keepAnswer);
}

void MetaObjectMembers::Calculate()
{
    guardMetaCall(*this, [&] { control().Calculate(); }, [this](const Error &error) { showFailure(error); });
}

void MetaObjectMembers::SetData(const QString &Formula)
{
    guardMetaCall(*this, [&] { control().SetData(Formula); }, [this](const Error &error) { showFailure(error); });
}

bool MetaObjectMembers::IsInCompound(const QString &Element, const QString &Compound)
{
    bool answer = false;
    guardMetaCall(*this, [&] { answer = control().IsInCompound(Element, Compound); }, keepAnswer);
    return answer;
}

QList<Finding> MetaObjectMembers::CheckFormula(const QString &formula)
{
    QList<Finding> answer;
    guardMetaCall(*this, [&] { answer = control().CheckFormula(formula); }, keepAnswer);
    return answer;
}

QList<Finding> MetaObjectMembers::CheckConversion(const QString &inputFormat, const QString &inputValue,
                                                  const QString &outputFormat)
{
    QList<Finding> answer;
    guardMetaCall(*this, [&] { answer = control().CheckConversion(inputFormat, inputValue, outputFormat); },
                  keepAnswer);
    return answer;
}

QVariant MetaObjectMembers::modeProperty() const
{
    QVariant answer;
    guardMetaCall(*this, [&] { answer = QVariant::fromValue(control().Mode()); }, keepAnswer);
    return answer;
}

// The value is taken as the late-bound interface takes an Integer, so that a
// value out of the 16-bit range is refused instead of wrapping.
void MetaObjectMembers::setModeProperty(const QVariant &value)
{
    guardMetaCall(
        *this,
        [&] { control().setMode(Automation::coerce(value, Automation::ValueType::Integer).value<qint16>()); },
        refusedWrite("Mode"));
}

bool MetaObjectMembers::showOutputProperty() const
{
    bool answer = false;
    guardMetaCall(*this, [&] { answer = control().ShowOutput(); }, keepAnswer);
    return answer;
}

void MetaObjectMembers::setShowOutputProperty(bool value)
{
    guardMetaCall(*this, [&] { control().setShowOutput(value); }, refusedWrite("ShowOutput"));
}

QString MetaObjectMembers::separatorProperty() const
{
    QString answer;
    guardMetaCall(*this, [&] { answer = control().Separator(); }, keepAnswer);
    return answer;
}

void MetaObjectMembers::setSeparatorProperty(const QString &value)
{
    guardMetaCall(*this, [&] { control().setSeparator(value); }, refusedWrite("Separator"));
}

void MetaObjectMembers::setStandardFormatProperty(const QString &value)
{
    guardMetaCall(*this, [&] { control().setStandardFormat(value); }, refusedWrite("StandardFormat"));
}

void MetaObjectMembers::SetOxide(const QString &symbol, const QString &oxideFormula)
{
    guardMetaCall(*this, [&] { control().SetOxide(symbol, oxideFormula); }, refusedWrite("SetOxide"));
}

QString MetaObjectMembers::Oxide(const QString &symbol)
{
    QString answer;
    guardMetaCall(*this, [&] { answer = control().Oxide(symbol); }, keepAnswer);
    return answer;
}

void MetaObjectMembers::ResetOxides()
{
    guardMetaCall(*this, [&] { control().ResetOxides(); }, keepAnswer);
}

QString MetaObjectMembers::atomicWeightTableProperty() const
{
    QString answer;
    guardMetaCall(*this, [&] { answer = control().AtomicWeightTable(); }, keepAnswer);
    return answer;
}

void MetaObjectMembers::setAtomicWeightTableProperty(const QString &value)
{
    guardMetaCall(*this, [&] { control().setAtomicWeightTable(value); }, refusedWrite("AtomicWeightTable"));
}

QVariantMap MetaObjectMembers::oxidesProperty() const
{
    QVariantMap answer;
    guardMetaCall(*this, [&] { answer = control().Oxides(); }, keepAnswer);
    return answer;
}

void MetaObjectMembers::setOxidesProperty(const QVariantMap &value)
{
    guardMetaCall(*this, [&] { control().setOxides(value); }, refusedWrite("Oxides"));
}

} // namespace QelCnv
