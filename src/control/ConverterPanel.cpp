#include "ConverterPanel.h"

#include "StatusLabel.h"
#include "StatusLine.h"

#include "../common/NumberText.h"

#include <QelCnv/Error.h>
#include <QelCnv/Engine.h>

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <limits>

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

} // namespace

qint16 digitsFromText(QStringView text)
{
    if (!NumberText::isNumeric(text))
        return -1;
    const double rounded = std::nearbyint(numberOrInfinity(text)); // halves to the even neighbour
    return qint16(std::clamp(rounded, -32768.0, 32767.0));
}

int selectedEntry(const QComboBox &combo)
{
    return combo.findText(combo.currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void ConverterPanel::cmdSolve_Click()
{
    m_engine.setShowOutput(false);
    const SeparatorForRun separator(m_engine, QStringLiteral("/"));
    repairUnitSelection();
    qint16 digits = digitsFromText(m_widgets.cmbDigits->currentText());
    const QString inputFormat = m_widgets.txtCompIn->text() + QLatin1Char('/') + m_widgets.cmbUnitIn->currentText();
    const QString outputFormat =
        m_widgets.txtCompOut->text() + QLatin1Char('/') + m_widgets.cmbUnitOut->currentText();
    const QString typedValue = m_widgets.txtCIn->text();
    const QString inputValue = NumberText::isNumeric(typedValue) ? typedValue : QStringLiteral("0");
    QString outputValue;
    m_engine.Convert2(inputFormat, inputValue, outputFormat, outputValue, digits);
    m_widgets.txtCOut->setText(outputValue);
    showStatus(m_engine.CheckConversion(inputFormat, typedValue, outputFormat));
}

// A span of a format lies in its formula box, or behind the "/" in its unit box.
void ConverterPanel::showStatus(const QList<Finding> &findings)
{
    const Finding *shown = findingToShow(findings);
    m_widgets.lblStatus1->setStatus(shown ? shown->message : weightTableNote(m_engine.AtomicWeightTable()));
    if (!shown)
        return;
    const auto selectInFormat = [shown](QLineEdit &formula, QComboBox &unit) {
        const qsizetype unitStart = formula.text().size() + 1;
        if (shown->position < unitStart)
            selectSpan(formula, shown->position, shown->length);
        else if (unit.lineEdit())
            selectSpan(*unit.lineEdit(), shown->position - unitStart, shown->length);
    };
    if (shown->field == QLatin1String("inputFormat"))
        selectInFormat(*m_widgets.txtCompIn, *m_widgets.cmbUnitIn);
    else if (shown->field == QLatin1String("outputFormat"))
        selectInFormat(*m_widgets.txtCompOut, *m_widgets.cmbUnitOut);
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
