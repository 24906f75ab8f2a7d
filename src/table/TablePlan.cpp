#include <QelCnv/TablePlan.h>

#include "IronRole.h"
#include "SourceReasons.h"

#include "../common/FindingList.h"
#include "../elements/ElementData.h"

#include <QelCnv/Engine.h>
#include <QelCnv/FindingCodes.h>

#include <QHash>

#include <algorithm>
#include <cmath>

namespace QelCnv {

namespace {

// A label column with what the planner needs to know of it.
struct Candidate {
    SourceColumn source;
    IronRole role = IronRole::None;
};

class Planner {
public:
    Planner(const QStringList &header, const TableRequest &request, Engine &engine)
        : m_header(header), m_request(request), m_engine(engine), m_reader(request.defaultUnit)
    {
    }

    TablePlan run();

private:
    std::optional<ColumnLabel> readRequested(const QString &text, const char *what);
    std::optional<Candidate> fromColumn(const QString &from);
    TargetPlan planTarget(const QString &text, const ColumnLabel &label);
    TargetPlan planFrom(const QString &text, const ColumnLabel &label, const Candidate &from);
    void addSources(TargetPlan &plan, IronRole role, const QList<Candidate> &candidates) const;
    void leaveOutOtherIron(TargetPlan &plan, IronRole role, const QList<Candidate> &candidates) const;
    QList<Candidate> candidatesFor(const ColumnLabel &target);
    bool converts(const ColumnLabel &source, const ColumnLabel &target);
    bool sharesElementButOxygen(const ColumnLabel &source, const ColumnLabel &target);
    IronRole roleOf(const ColumnLabel &label) { return ironRoleOf(label, composition(label.formula)); }
    const Composition &composition(const QString &formula);
    QString noSource(const TargetPlan &plan);

    const QStringList &m_header;
    const TableRequest &m_request;
    Engine &m_engine;
    HeaderReader m_reader;
    TablePlan m_plan;
    QList<Candidate> m_labelColumns;
    QHash<QString, Composition> m_compositions;
};

bool sameFormula(const ColumnLabel &a, const ColumnLabel &b, IronRole roleA, IronRole roleB)
{
    const bool ironTotals = meansTotalIron(roleA) || meansTotalIron(roleB);
    return a.formula == b.formula && (!ironTotals || (roleA == IronRole::Total) == (roleB == IronRole::Total));
}

TablePlan Planner::run()
{
    for (qsizetype i = 0; i < m_header.size(); ++i) {
        m_plan.header.append(m_reader.read(m_header[i]));
        if (const std::optional<ColumnLabel> &label = m_plan.header.back().label)
            m_labelColumns.append({{i, m_header[i], *label}, roleOf(*label)});
    }
    std::optional<Candidate> from;
    if (m_request.from) {
        from = fromColumn(*m_request.from);
        if (!from)
            return m_plan;
    }
    for (const QString &text : m_request.targets) {
        const std::optional<ColumnLabel> label = readRequested(text, "target");
        if (!label)
            return m_plan;
        TargetPlan target = from ? planFrom(text, *label, *from) : planTarget(text, *label);
        if (target.sources.isEmpty()) {
            m_plan.failureCode = QLatin1String(FindingCode::NoSource);
            m_plan.failure = from ? QStringLiteral("%1 does not convert to %2: %3")
                                        .arg(quoted(from->source.header), quoted(text),
                                             conversionFailure(m_engine, from->source.label, *label))
                                  : noSource(target);
            return m_plan;
        }
        m_plan.targets.append(target);
    }
    return m_plan;
}

std::optional<ColumnLabel> Planner::readRequested(const QString &text, const char *what)
{
    HeaderReading reading = m_reader.read(text);
    if (!reading.label) {
        m_plan.failureCode = QLatin1String(FindingCode::NotALabel);
        m_plan.failure =
            QStringLiteral("The %1 %2 is no label: %3").arg(QLatin1String(what), quoted(text), reading.reason);
    }
    return reading.label;
}

// The header cell of the source: the same text first, else the same label.
std::optional<Candidate> Planner::fromColumn(const QString &from)
{
    const std::optional<ColumnLabel> label = readRequested(from, "source");
    if (!label)
        return std::nullopt;
    for (const Candidate &candidate : m_labelColumns) {
        if (candidate.source.header.trimmed() == from.trimmed())
            return candidate;
    }
    for (const Candidate &candidate : m_labelColumns) {
        if (candidate.source.label == *label)
            return candidate;
    }
    m_plan.failureCode = QLatin1String(FindingCode::NoSource);
    m_plan.failure = QStringLiteral("The source %1 names no column of the header.").arg(quoted(from));
    return std::nullopt;
}

TargetPlan Planner::planFrom(const QString &text, const ColumnLabel &label, const Candidate &from)
{
    TargetPlan plan{text, label, {}, {}};
    if (converts(from.source.label, label))
        plan.sources.append(TargetSource{{from.source}});
    return plan;
}

TargetPlan Planner::planTarget(const QString &text, const ColumnLabel &label)
{
    TargetPlan plan{text, label, {}, {}};
    const IronRole role = roleOf(label);
    const QList<Candidate> candidates = candidatesFor(label);
    addSources(plan, role, candidates);
    if (isIronPart(role))
        leaveOutOtherIron(plan, role, candidates);
    return plan;
}

// Same formula first, then totals, then (for total iron) the FeO and Fe2O3 columns together, then the rest.
void Planner::addSources(TargetPlan &plan, IronRole role, const QList<Candidate> &candidates) const
{
    QList<bool> taken(candidates.size(), false);
    const auto take = [&](qsizetype i) {
        taken[i] = true;
        plan.sources.append(TargetSource{{candidates[i].source}});
    };
    const auto excluded = [&](const Candidate &candidate) {
        if (isIronPart(role))
            return candidate.role != IronRole::None
                && !sameFormula(candidate.source.label, plan.label, candidate.role, role);
        return meansTotalIron(role) && isIronPart(candidate.role);
    };
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        if (!excluded(candidates[i]) && sameFormula(candidates[i].source.label, plan.label, candidates[i].role, role))
            take(i);
    }
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const bool total = candidates[i].source.label.total || candidates[i].role == IronRole::Total;
        if (!taken[i] && !excluded(candidates[i]) && total)
            take(i);
    }
    if (meansTotalIron(role)) {
        TargetSource parts;
        for (const IronRole part : {IronRole::Ferrous, IronRole::Ferric}) {
            for (const Candidate &candidate : candidates) {
                if (candidate.role == part) {
                    parts.columns.append(candidate.source);
                    break;
                }
            }
        }
        if (!parts.columns.isEmpty())
            plan.sources.append(parts);
    }
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        if (!taken[i] && !excluded(candidates[i]))
            take(i);
    }
}

// A ferrous or ferric target never comes from a total or from the other oxide: say which columns were passed over.
void Planner::leaveOutOtherIron(TargetPlan &plan, IronRole role, const QList<Candidate> &candidates) const
{
    QStringList passed;
    for (const Candidate &candidate : candidates) {
        if (candidate.role != IronRole::None && !sameFormula(candidate.source.label, plan.label, candidate.role, role))
            passed.append(candidate.source.describe());
    }
    if (!passed.isEmpty())
        plan.note = QStringLiteral("not from %1: %2 comes from total iron or from the other oxide only by an "
                                   "iron split, which a conversion does not make")
                        .arg(passed.join(QStringLiteral(", ")), plan.label.formula);
}

QList<Candidate> Planner::candidatesFor(const ColumnLabel &target)
{
    QList<Candidate> candidates;
    for (const Candidate &candidate : m_labelColumns) {
        if (sharesElementButOxygen(candidate.source.label, target) && converts(candidate.source.label, target))
            candidates.append(candidate);
    }
    return candidates;
}

bool Planner::converts(const ColumnLabel &source, const ColumnLabel &target)
{
    return !std::isnan(m_engine.ConversionFactor(source.format(), target.format()));
}

bool Planner::sharesElementButOxygen(const ColumnLabel &source, const ColumnLabel &target)
{
    const Composition &from = composition(source.formula);
    const Composition &to = composition(target.formula);
    for (const Composition::Element &a : from.elements) {
        for (const Composition::Element &b : to.elements) {
            if (a.atomicNumber == b.atomicNumber && a.atomicNumber != ElementData::kOxygen)
                return true;
        }
    }
    return false;
}

const Composition &Planner::composition(const QString &formula)
{
    auto at = m_compositions.find(formula);
    if (at == m_compositions.end())
        at = m_compositions.insert(formula, m_engine.Analyse(formula));
    return *at;
}

// Why no column feeds a target: the label columns grouped by the reason each gives.
QString Planner::noSource(const TargetPlan &plan)
{
    QStringList reasons;
    QList<QStringList> columnsOfReason;
    const IronRole role = roleOf(plan.label);
    for (const Candidate &candidate : m_labelColumns) {
        const ColumnLabel &source = candidate.source.label;
        const QString reason = isIronPart(role) && candidate.role != IronRole::None
            ? ironPartReason(candidate.role, source, plan.label)
            : sourceReason(m_engine, source, plan.label, composition(source.formula), composition(plan.label.formula));
        qsizetype at = reasons.indexOf(reason);
        if (at < 0) {
            reasons.append(reason);
            columnsOfReason.append(QStringList());
            at = reasons.size() - 1;
        }
        columnsOfReason[at].append(candidate.source.describe());
    }
    QStringList lines{QStringLiteral("No column converts to %1.").arg(quoted(plan.text))};
    constexpr qsizetype kShown = 6;
    for (qsizetype i = 0; i < reasons.size(); ++i) {
        const QStringList &columns = columnsOfReason[i];
        QString named = columns.mid(0, kShown).join(QStringLiteral(", "));
        if (columns.size() > kShown)
            named += QStringLiteral(" and %1 more").arg(columns.size() - kShown);
        lines.append(QStringLiteral("  %1: %2").arg(named, reasons[i]));
    }
    const qsizetype others = m_header.size() - m_labelColumns.size();
    if (others == 1)
        lines.append(QStringLiteral("  1 other header cell is no label (a formula and a unit, such as \"Fe2O3 %\")."));
    else if (others > 1)
        lines.append(QStringLiteral("  %1 other header cells are no labels (a formula and a unit, such as "
                                    "\"Fe2O3 %\").")
                         .arg(others));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString SourceColumn::describe() const
{
    return QStringLiteral("%1 (column %2)").arg(header.trimmed(), QString::number(column + 1));
}

QString TargetSource::describe() const
{
    QStringList parts;
    for (const SourceColumn &column : columns)
        parts.append(column.describe());
    return parts.join(QStringLiteral(" + "));
}

QString TargetPlan::sourceLine() const
{
    QStringList alternatives;
    for (const TargetSource &source : sources)
        alternatives.append(source.describe());
    QString line = QStringLiteral("%1 <- %2").arg(text.trimmed(), alternatives.join(QStringLiteral(", else ")));
    if (!note.isEmpty())
        line += QStringLiteral("; ") + note;
    return line;
}

std::vector<qsizetype> TablePlan::sourceColumns() const
{
    std::vector<qsizetype> columns;
    for (const TargetPlan &target : targets) {
        for (const TargetSource &source : target.sources) {
            for (const SourceColumn &column : source.columns) {
                if (std::find(columns.begin(), columns.end(), column.column) == columns.end())
                    columns.push_back(column.column);
            }
        }
    }
    return columns;
}

TablePlan TablePlan::make(const QStringList &header, const TableRequest &request, Engine &engine)
{
    return Planner(header, request, engine).run();
}

} // namespace QelCnv
