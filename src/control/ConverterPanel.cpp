#include "ConverterPanel.h"

#include "StatusLabel.h"
#include "StatusLine.h"

#include <QelCnv/NumberText.h>

#include <QelCnv/Constants.h>
#include <QelCnv/Engine.h>
#include <QelCnv/Error.h>
#include <QelCnv/FindingCodes.h>
#include <QelCnv/Label.h>

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace QelCnv {

namespace {

// Sets the engine's separator for one run and gives the previous one back on every way out.
class SeparatorForRun {
public:
    SeparatorForRun(Engine &engine, const QString &separator) : m_engine(engine), m_previous(engine.Separator())
    {
        m_engine.setSeparator(separator);
    }
    ~SeparatorForRun() { m_engine.setSeparator(m_previous); }
    SeparatorForRun(const SeparatorForRun &) = delete;
    SeparatorForRun &operator=(const SeparatorForRun &) = delete;

private:
    Engine &m_engine;
    QString m_previous;
};

// Selecting an entry replaces whatever text was typed.
void selectEntry(QComboBox &combo, int entry)
{
    combo.setCurrentIndex(entry);
    combo.setEditText(combo.itemText(entry));
}

// A numeric text too large for a double stands for the infinity of its sign.
double numberOrInfinity(QStringView text)
{
    try {
        return NumberText::toDouble(text);
    } catch (const Error &) {
        const double infinity = std::numeric_limits<double>::infinity();
        return text.trimmed().startsWith(QLatin1Char('-')) ? -infinity : infinity;
    }
}

// What the status line says of a finding: a missing formula is a compound box left empty.
QString panelMessage(const Finding &finding)
{
    if (finding.code != QLatin1String(FindingCode::EmptyFormula))
        return finding.message;
    return finding.field == QLatin1String("inputFormat") ? QStringLiteral("No compound is given in the IN row.")
                                                         : QStringLiteral("No compound is given in the OUT row.");
}

// Decimals asked beyond the significant digits a result holds do not show.
bool digitsPassTheResult(const QString &result, qint16 digitsAsked)
{
    if (digitsAsked == AutomaticDigits)
        return false;
    const std::optional<double> value = NumberText::parse(result);
    if (!value || *value == 0 || !std::isfinite(*value))
        return false;
    const int integerDigits = int(std::floor(std::log10(std::abs(*value)))) + 1;
    return integerDigits + digitsAsked > SingleSignificantDigits;
}

// The status texts joined, the weight table named last; "" when there is nothing to say.
QString joinedStatus(const QStringList &sentences, const QString &weightNote)
{
    if (sentences.isEmpty())
        return weightNote;
    const QString joined = sentences.join(QLatin1Char(' '));
    return weightNote.isEmpty() ? joined : QStringLiteral("%1 (%2)").arg(joined, weightNote);
}

} // namespace

QString formulaInCompoundBox(const QString &typed)
{
    const std::optional<Label> label = Label::parse(typed + QStringLiteral(" %"));
    if (!label)
        return typed;
    const QString trimmed = typed.trimmed();
    const qsizetype mark = trimmed.size() - label->formula.size();
    if (mark <= 0)
        return typed;
    const qsizetype start = typed.indexOf(trimmed);
    return typed.left(start + trimmed.size() - mark);
}

qint16 digitsFromText(QStringView text)
{
    if (!NumberText::isNumeric(text))
        return -1;
    const double rounded = std::nearbyint(numberOrInfinity(text)); // halves to the even neighbour
    return qint16(
        std::clamp(rounded, double(std::numeric_limits<qint16>::min()), double(std::numeric_limits<qint16>::max())));
}

int selectedEntry(const QComboBox &combo)
{
    return combo.findText(combo.currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void ConverterPanel::cmdSolve_Click()
{
    m_hasRun = true;
    m_engine.setShowOutput(false);
    const SeparatorForRun separator(m_engine, QStringLiteral("/"));
    repairUnitSelection();
    const qint16 digitsAsked = digitsFromText(m_widgets.cmbDigits->currentText());
    qint16 digits = digitsAsked;
    const QString inputFormula = formulaInCompoundBox(m_widgets.txtCompIn->text());
    const QString outputFormula = formulaInCompoundBox(m_widgets.txtCompOut->text());
    const QString inputFormat = inputFormula + QLatin1Char('/') + m_widgets.cmbUnitIn->currentText();
    const QString outputFormat = outputFormula + QLatin1Char('/') + m_widgets.cmbUnitOut->currentText();
    const QString typedValue = m_widgets.txtCIn->text();
    const QString inputValue = NumberText::isNumeric(typedValue) ? typedValue : QStringLiteral("0");
    QString outputValue;
    m_engine.Convert2(inputFormat, inputValue, outputFormat, outputValue, digits);
    // The findings judge the amount as typed: one that is no number converts nothing.
    const QList<Finding> findings = m_engine.CheckConversion(inputFormat, typedValue, outputFormat);
    const Finding *shown = findingToShow(findings);
    const QString result = shown && shown->isError() ? QString() : outputValue;
    showResult(result);
    showStatus(shown, result, digitsAsked, inputFormula.size(), outputFormula.size());
}

void ConverterPanel::showResult(const QString &result)
{
    QLineEdit &box = *m_widgets.txtCOut;
    box.setText(result);
    box.setCursorPosition(0);
    box.setToolTip(result);
}

// A span of a format lies in its formula box, or behind the "/" in its unit box.
void ConverterPanel::showStatus(const Finding *shown, const QString &result, qint16 digitsAsked,
                                qsizetype inputFormulaSize, qsizetype outputFormulaSize)
{
    if (shown && shown->isError()) {
        m_widgets.lblStatus1->setStatus(panelMessage(*shown));
    } else {
        QStringList sentences;
        if (shown)
            sentences << panelMessage(*shown);
        if (digitsPassTheResult(result, digitsAsked))
            sentences << QStringLiteral("Digits in output %1: a result holds %2 significant digits at most.")
                             .arg(digitsAsked)
                             .arg(SingleSignificantDigits);
        m_widgets.lblStatus1->setStatus(joinedStatus(sentences, weightTableNote(m_engine.AtomicWeightTable())));
    }
    if (!shown)
        return;
    const auto selectInFormat = [shown](QLineEdit &formula, qsizetype formulaSize, QComboBox &unit) {
        const qsizetype unitStart = formulaSize + 1;
        if (shown->position < unitStart)
            selectSpan(formula, shown->position, shown->length);
        else if (unit.lineEdit())
            selectSpan(*unit.lineEdit(), shown->position - unitStart, shown->length);
    };
    if (shown->field == QLatin1String("inputFormat"))
        selectInFormat(*m_widgets.txtCompIn, inputFormulaSize, *m_widgets.cmbUnitIn);
    else if (shown->field == QLatin1String("outputFormat"))
        selectInFormat(*m_widgets.txtCompOut, outputFormulaSize, *m_widgets.cmbUnitOut);
    else if (shown->field == QLatin1String("inputValue"))
        selectSpan(*m_widgets.txtCIn, shown->position, shown->length);
}

void ConverterPanel::repairUnitSelection()
{
    QComboBox &unitIn = *m_widgets.cmbUnitIn;
    QComboBox &unitOut = *m_widgets.cmbUnitOut;
    if (selectedEntry(unitIn) >= 0)
        return;
    const int outEntry = selectedEntry(unitOut);
    if (outEntry < 0) {
        selectEntry(unitIn, 0);
        selectEntry(unitOut, 0);
    } else {
        selectEntry(unitIn, outEntry);
    }
}

} // namespace QelCnv
