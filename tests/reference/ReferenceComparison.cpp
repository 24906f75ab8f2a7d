#include "ReferenceComparison.h"

#include "../../src/conversion/EngineCore.h"
#include "../../src/elements/WeightTable.h"

#include <QStringList>

#include <bit>

namespace QelCnv::Reference {

namespace {

} // namespace

// Lists as a caller may hand them in: outputs a failing call must keep.
struct Comparison::SolveAnswer {
    QList<QString> elements{QStringLiteral("kept")};
    QList<qint16> slotNumbers{7};
    QList<float> atoms{-1.5f};
    QList<float> atomicPercent{-2.5f};
    QList<float> weightPercent{-3.5f};
    float molarMass = 42.0f;
    bool error = false;
    QString report;
};

namespace {

QString floatBits(const QList<float> &values)
{
    QStringList words;
    for (float value : values)
        words.append(QString::number(std::bit_cast<quint32>(value), 16));
    return words.join(QLatin1Char(' '));
}

QString shortList(const QList<qint16> &values)
{
    QStringList words;
    for (qint16 value : values)
        words.append(QString::number(value));
    return words.join(QLatin1Char(' '));
}

// "what: engine ≠ reference", or nothing when both texts are equal.
void compare(QStringList &differences, const char *what, const QString &mine, const QString &theirs)
{
    if (mine != theirs)
        differences.append(QStringLiteral("%1: \"%2\" but the reference \"%3\"").arg(QLatin1String(what), mine, theirs));
}

QString differenceOf(const QString &question, const QStringList &differences)
{
    return differences.isEmpty() ? QString() : question + QStringLiteral(": ") + differences.join(QStringLiteral("; "));
}

} // namespace

Comparison::Comparison()
    : m_reusedLists(std::make_unique<SolveAnswer>(), std::make_unique<SolveAnswer>())
{
    m_engine.setShowOutput(true);
    m_reference.setShowOutput(true);
}

Comparison::~Comparison() = default;

QString Comparison::solveDifference(const QString &formula, qint16 basis)
{
    // Once into the lists of the calls before, which both engines reuse, once into new ones.
    const QString withReusedLists = solveDifference(formula, basis, *m_reusedLists.first, *m_reusedLists.second);
    SolveAnswer mine;
    SolveAnswer theirs;
    const QString withNewLists = solveDifference(formula, basis, mine, theirs);
    return withReusedLists.isEmpty() ? withNewLists : withReusedLists;
}

QString Comparison::solveDifference(const QString &formula, qint16 basis, SolveAnswer &mine, SolveAnswer &theirs)
{
    m_engine.SolveCompound(formula, mine.elements, mine.slotNumbers, mine.atoms, mine.atomicPercent, mine.weightPercent,
                           basis, mine.molarMass, mine.error);
    m_reference.SolveCompound(formula, theirs.elements, theirs.slotNumbers, theirs.atoms, theirs.atomicPercent,
                              theirs.weightPercent, basis, theirs.molarMass, theirs.error);
    QStringList differences;
    compare(differences, "elements", mine.elements.join(QLatin1Char('|')), theirs.elements.join(QLatin1Char('|')));
    compare(differences, "slots", shortList(mine.slotNumbers), shortList(theirs.slotNumbers));
    compare(differences, "atoms", floatBits(mine.atoms), floatBits(theirs.atoms));
    compare(differences, "atomic %", floatBits(mine.atomicPercent), floatBits(theirs.atomicPercent));
    compare(differences, "weight %", floatBits(mine.weightPercent), floatBits(theirs.weightPercent));
    compare(differences, "molar mass", floatBits({mine.molarMass}), floatBits({theirs.molarMass}));
    compare(differences, "error", QString::number(mine.error), QString::number(theirs.error));
    compare(differences, "elements count", QString::number(mine.elements.size()),
            QString::number(theirs.elements.size()));
    compare(differences, "report", m_engine.reportText(), m_reference.reportText());
    return differenceOf(QStringLiteral("SolveCompound(\"%1\", %2)").arg(formula).arg(basis), differences);
}

QString Comparison::convertDifference(const QString &input, const QString &value, const QString &output,
                                      qint16 digits)
{
    QString mine = QStringLiteral("kept");
    QString theirs = mine;
    qint16 myDigits = digits;
    qint16 theirDigits = digits;
    m_engine.Convert(input, value, output, mine, myDigits);
    m_reference.Convert(input, value, output, theirs, theirDigits);
    QStringList differences;
    compare(differences, "value", mine, theirs);
    compare(differences, "digits", QString::number(myDigits), QString::number(theirDigits));
    compare(differences, "report", m_engine.reportText(), m_reference.reportText());
    return differenceOf(QStringLiteral("Convert(\"%1\", \"%2\", \"%3\", %4)").arg(input, value, output).arg(digits),
                        differences);
}

QString Comparison::convert2Difference(const QString &input, const QString &value, const QString &output,
                                       qint16 digits)
{
    QString mine = QStringLiteral("kept");
    QString theirs = mine;
    qint16 myDigits = digits;
    qint16 theirDigits = digits;
    m_engine.Convert2(input, value, output, mine, myDigits);
    m_reference.Convert2(input, value, output, theirs, theirDigits);
    QStringList differences;
    compare(differences, "value", mine, theirs);
    compare(differences, "digits", QString::number(myDigits), QString::number(theirDigits));
    compare(differences, "report", m_engine.reportText(), m_reference.reportText());
    return differenceOf(QStringLiteral("Convert2(\"%1\", \"%2\", \"%3\", %4)").arg(input, value, output).arg(digits),
                        differences);
}

void Comparison::useWeights(const QString &table)
{
    m_engine.setAtomicWeightTable(table);
    m_reference.elements().useWeights(*weightTableNamed(table));
}

void Comparison::setOxide(const QString &symbol, const QString &oxide)
{
    m_engine.SetOxide(symbol, oxide);
    ElementData &elements = m_reference.elements();
    const int slot = elements.slotOf(symbol);
    elements.setOxide(slot, coreOf(m_engine).elements().oxide(slot));
}

void Comparison::setSeparator(const QString &separator)
{
    m_engine.setSeparator(separator);
    m_reference.setSeparator(separator);
}

} // namespace QelCnv::Reference
