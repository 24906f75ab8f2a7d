// Strip. Input lines: settings, UnitRequired, SeparatorMaxLen, label.
#include "FuzzRun.h"
#include "Invariants.h"

#include <QelCnv/Engine.h>

#include "conversion/EngineParts.h"
#include "elements/ElementData.h"

#include <QelCnv/Error.h>

namespace {

// Values no output of Strip takes, to see which outputs it wrote.
constexpr qint16 kUnwritten = -7;
const QString kUnwrittenText = QStringLiteral("caller");

struct Label {
    QString elementPart = kUnwrittenText;
    QString separator = kUnwrittenText;
    QString unit = kUnwrittenText;
    qint16 iElement = kUnwritten;
    QString element = kUnwrittenText;
    qint16 eoForm = kUnwritten;
    qint16 iUnit = kUnwritten;
    float molarMass = kUnwritten;
    float atoms = kUnwritten;
    bool threw = false;
};

Label strip(QelCnv::Engine &engine, const QString &text, bool unitRequired, qint16 maxLength)
{
    Label l;
    try {
        engine.Strip(text, unitRequired, maxLength, l.elementPart, l.separator, l.unit, l.iElement, l.element, l.eoForm,
                     l.iUnit, l.molarMass, l.atoms);
    } catch (const QelCnv::Error &) {
        l.threw = true; // by design: Strip traps nothing
    }
    return l;
}

// The text in front of the unit that Strip reports.
QString restBeforeUnit(const QString &text, const Label &l)
{
    if (l.unit == QLatin1String("%"))
        return text.chopped(1);
    if (l.unit == QLatin1String("ppm") || l.unit == QLatin1String("ppb"))
        return text.chopped(3);
    return text;
}

void requireUnit(const QString &text, const Label &l)
{
    if (l.unit == kUnwrittenText) {
        require(l.iUnit == kUnwritten && l.elementPart == kUnwrittenText && l.separator == kUnwrittenText,
                "no unit written: nothing written");
        return;
    }
    const bool known = (l.unit == QLatin1String("%") && l.iUnit == 2)
        || (l.unit == QLatin1String("ppm") && l.iUnit == -2) || (l.unit == QLatin1String("ppb") && l.iUnit == -5)
        || (l.unit.isEmpty() && l.iUnit == 0);
    require(known, "unit and unit code agree", l.unit);
    require(text.endsWith(l.unit) || text.endsWith(l.unit.toUpper()), "the unit ends the label", text);
}

bool isElementPartTail(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c.unicode() >= 0x2080 && c.unicode() <= 0x2089)
        || QStringLiteral(".OTot").contains(c);
}

void requireElementPart(const QelCnv::Engine &engine, const QString &rest, const Label &l)
{
    const QString detail = rest.left(200);
    require(l.iElement <= QelCnv::ElementData::kSlotCount
                && l.element == partsOf(engine).elements.ElementSymbols.value(l.iElement),
            "the element is the symbol of its slot", detail);
    require(l.elementPart.startsWith(l.element) && rest == l.elementPart + l.separator,
            "element part and text behind make up the label", detail);
    for (QChar c : l.elementPart.mid(l.element.size()))
        require(isElementPartTail(c), "the element part holds digits, points, O and T behind its symbol", detail);
    const int twoLetter = partsOf(engine).elements.slotOf(rest.left(2));
    require(l.element.size() != 1 || twoLetter == 0 || partsOf(engine).elements.ElementSymbols[twoLetter].size() != 2,
            "a two-letter symbol wins", detail);
}

// Form, molar mass and atoms as the analysis of the element part gives them.
void requireAnalysisAgrees(QelCnv::Engine &engine, const Label &l)
{
    SolveResult start = SolveResult::prefilled();
    start.molarMass = kUnwritten;
    const SolveResult part = solve(engine, l.elementPart, 0, start);
    const QString detail = l.elementPart.left(200);
    if (l.threw) {
        // Only an analysis that never created its lists leaves Strip nothing to read.
        require(part.elements == start.elements, "Strip fails only when the analysis fails early", detail);
        return;
    }
    require(l.molarMass == part.molarMass, "the molar mass is the element part's", detail);
    bool oxygen = false;
    float atoms = kUnwritten;
    for (qsizetype k = 1; k < part.elementSlots.size(); ++k) {
        oxygen = oxygen || part.elementSlots[k] == QelCnv::ElementData::kOxygen;
        if (part.elementSlots[k] != QelCnv::ElementData::kOxygen)
            atoms = part.atoms[k];
    }
    require(l.eoForm == (oxygen ? 2 : 1), "oxide form exactly with oxygen", detail);
    require(l.atoms == atoms, "atoms of the last non-oxygen element", detail);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    FuzzRun run(input);
    const bool unitRequired = input.integer() != 0;
    const qint16 maxLength = input.int16();
    const QString text = run.repeated(input.rest());

    const Label l = strip(run.engine(), text, unitRequired, maxLength);
    run.requireStateKept();

    requireUnit(text, l);
    // Long texts may overflow the 16-bit positions anywhere.
    const bool checkable = !l.threw || text.size() < 32000;
    if (checkable && l.iElement != kUnwritten) {
        const QString rest = restBeforeUnit(text, l);
        require(maxLength < 0 || l.separator.size() <= maxLength, "the text behind stays within its limit");
        if (l.iElement == 0)
            require(l.elementPart.isEmpty() && l.element.isEmpty() && l.separator == rest, "no element: all is text");
        else {
            requireElementPart(run.engine(), rest, l);
            requireAnalysisAgrees(run.engine(), l);
        }
    }
    run.finish();
    return 0;
}
