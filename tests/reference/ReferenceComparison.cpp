#include "ReferenceComparison.h"

#include "../../src/conversion/EngineParts.h"
#include "../../src/elements/WeightTable.h"

#include <QStringList>

#include <algorithm>
#include <bit>

namespace QelCnv::Reference {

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
        differences.append(
            QStringLiteral("%1: \"%2\" but the reference \"%3\"").arg(QLatin1String(what), mine, theirs));
}

// Values compare as they are; their texts are written only for a difference,
// since most comparisons find none (the fuzz target makes millions).
bool sameBits(const QList<float> &mine, const QList<float> &theirs)
{
    return std::equal(mine.cbegin(), mine.cend(), theirs.cbegin(), theirs.cend(),
                      [](float a, float b) { return std::bit_cast<quint32>(a) == std::bit_cast<quint32>(b); });
}

void compare(QStringList &differences, const char *what, const QList<float> &mine, const QList<float> &theirs)
{
    if (!sameBits(mine, theirs))
        compare(differences, what, floatBits(mine), floatBits(theirs));
}

void compare(QStringList &differences, const char *what, const QList<qint16> &mine, const QList<qint16> &theirs)
{
    if (mine != theirs)
        compare(differences, what, shortList(mine), shortList(theirs));
}

void compare(QStringList &differences, const char *what, const QList<QString> &mine, const QList<QString> &theirs)
{
    if (mine != theirs)
        compare(differences, what, mine.join(QLatin1Char('|')), theirs.join(QLatin1Char('|')));
}

void compare(QStringList &differences, const char *what, qint64 mine, qint64 theirs)
{
    if (mine != theirs)
        compare(differences, what, QString::number(mine), QString::number(theirs));
}

// The question is written only when there is a difference to name.
template <typename Question>
QString differenceOf(Question question, const QStringList &differences)
{
    return differences.isEmpty() ? QString()
                                 : question() + QStringLiteral(": ") + differences.join(QStringLiteral("; "));
}

} // namespace

Comparison::Comparison() : m_reusedLists(std::make_unique<SolveAnswer>(), std::make_unique<SolveAnswer>())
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
    compare(differences, "elements", mine.elements, theirs.elements);
    compare(differences, "slots", mine.slotNumbers, theirs.slotNumbers);
    compare(differences, "atoms", mine.atoms, theirs.atoms);
    compare(differences, "atomic %", mine.atomicPercent, theirs.atomicPercent);
    compare(differences, "weight %", mine.weightPercent, theirs.weightPercent);
    compare(differences, "molar mass", QList<float>{mine.molarMass}, QList<float>{theirs.molarMass});
    compare(differences, "error", mine.error, theirs.error);
    compare(differences, "elements count", mine.elements.size(), theirs.elements.size());
    compare(differences, "report", m_engine.reportText(), m_reference.reportText());
    return differenceOf([&] { return QStringLiteral("SolveCompound(\"%1\", %2)").arg(formula).arg(basis); },
                        differences);
}

QString Comparison::convertDifference(const QString &input, const QString &value, const QString &output, qint16 digits)
{
    QString mine = QStringLiteral("kept");
    QString theirs = mine;
    qint16 myDigits = digits;
    qint16 theirDigits = digits;
    m_engine.Convert(input, value, output, mine, myDigits);
    m_reference.Convert(input, value, output, theirs, theirDigits);
    QStringList differences;
    compare(differences, "value", mine, theirs);
    compare(differences, "digits", myDigits, theirDigits);
    compare(differences, "report", m_engine.reportText(), m_reference.reportText());
    return differenceOf(
        [&] { return QStringLiteral("Convert(\"%1\", \"%2\", \"%3\", %4)").arg(input, value, output).arg(digits); },
        differences);
}

QString Comparison::convert2Difference(const QString &input, const QString &value, const QString &output, qint16 digits)
{
    QString mine = QStringLiteral("kept");
    QString theirs = mine;
    qint16 myDigits = digits;
    qint16 theirDigits = digits;
    m_engine.Convert2(input, value, output, mine, myDigits);
    m_reference.Convert2(input, value, output, theirs, theirDigits);
    QStringList differences;
    compare(differences, "value", mine, theirs);
    compare(differences, "digits", myDigits, theirDigits);
    compare(differences, "report", m_engine.reportText(), m_reference.reportText());
    return differenceOf(
        [&] { return QStringLiteral("Convert2(\"%1\", \"%2\", \"%3\", %4)").arg(input, value, output).arg(digits); },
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
    elements.setOxide(slot, partsOf(m_engine).elements.oxide(slot));
}

void Comparison::setSeparator(const QString &separator)
{
    m_engine.setSeparator(separator);
    m_reference.setSeparator(separator);
}

} // namespace QelCnv::Reference
