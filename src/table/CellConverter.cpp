#include <QelCnv/CellConversion.h>

#include "../conversion/AmountText.h"
#include "PartValue.h"

#include "../common/FindingList.h"
#include "../common/NumberText.h"
#include "../conversion/Rounding.h"

#include <QelCnv/Engine.h>
#include <QelCnv/FindingCodes.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace QelCnv {

namespace {

using Kind = CellAmount::Kind;
using Outcome = ConvertedCell::Outcome;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One column of a source as the converter reads it.
struct Part {
    size_t slot = 0; // index into the row's cells
    qsizetype column = -1;
    QString sourceFormat;
    float factor = 0;
};

struct Target {
    QString format;
    std::vector<std::vector<Part>> sources; // each one part, or two for an iron sum (FeO, then Fe2O3)
};

// Why the last cell failed, for failure().
enum class Failure { None, NotANumber, TooLarge, NotRounded, MixedLimits };

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Convert2 and Round answer -999 for a value they cannot round; a product
// within half a unit of -999 rounds to it in earnest.
bool roundedToFailure(const QString &answer, double product)
{
    return answer == QString::number(RoundingFailed) && std::abs(product - RoundingFailed) > 0.5;
}

} // namespace

struct CellConverter::Private {
    Private(const TablePlan &plan, const CellSettings &settings)
        : settings(settings), reader(settings.locale, settings.negativeAsLimit), sourceColumns(plan.sourceColumns())
    {
        engine.setAtomicWeightTable(settings.weights);
        engine.setOxides(settings.oxides);
        for (const TargetPlan &targetPlan : plan.targets)
            targets.push_back(targetOf(targetPlan));
    }

    Target targetOf(const TargetPlan &plan);
    size_t slotOf(qsizetype column) const;

    ConvertedCell convert(const Target &target, const TableCell *cells, std::string *out);
    std::optional<ConvertedCell> plainNumber(const std::vector<Part> &source, const TableCell *cells,
                                             std::string *out) const;
    CellAmount read(const TableCell &cell, size_t part, std::string_view &text);
    bool convertPart(const Target &target, const Part &part, size_t index, PartValue &value);
    bool byEngine(const Target &target, const Part &part, size_t index, PartValue &value);
    bool combine(PartValue (&values)[2], PartValue &result);
    ConvertedCell write(const PartValue &value, qsizetype column, std::string *out);
    ConvertedCell failed(qsizetype column, Failure why, std::string_view text, std::string_view other = {});
    // Convert2 reads and writes numbers in the default locale's format, the table may have another decimal mark.
    QString inEngineFormat(std::string_view amountText) const;
    std::string inTableFormat(const QString &engineText) const;

    CellSettings settings;
    AmountReader reader;
    std::vector<qsizetype> sourceColumns; // the plan's, whose order the row's cells follow
    QString tableMark = reader.locale().decimalPoint();
    Engine engine;
    std::vector<Target> targets;

    std::string numberTexts[2]; // number cells written as text, for each part
    std::string limitTexts[2];  // limits and their halves written as text, for each part
    std::string answers[3];     // with digits: Convert2's answer for each part, and their sum
    QString answer;
    Failure lastFailure = Failure::None;
    qsizetype lastFailedColumn = -1;
    QString lastFailedText;
    QString lastOtherText;
};

Target CellConverter::Private::targetOf(const TargetPlan &plan)
{
    Target target{plan.label.format(), {}};
    for (const TargetSource &source : plan.sources) {
        std::vector<Part> parts;
        for (const SourceColumn &column : source.columns) {
            const QString format = column.label.format();
            parts.push_back(
                {slotOf(column.column), column.column, format, engine.ConversionFactor(format, target.format)});
        }
        target.sources.push_back(parts);
    }
    return target;
}

size_t CellConverter::Private::slotOf(qsizetype column) const
{
    return size_t(std::find(sourceColumns.begin(), sourceColumns.end(), column) - sourceColumns.begin());
}

// A number cell reads as the number written in its shortest form, NaN as an empty cell.
CellAmount CellConverter::Private::read(const TableCell &cell, size_t part, std::string_view &text)
{
    if (!cell.isNumber) {
        text = cell.text;
        return reader.read(cell.text);
    }
    std::string &written = numberTexts[part];
    written.clear();
    if (std::isnan(cell.number)) {
        text = {};
        return {Kind::NotAnalysed, 0, {}};
    }
    if (std::isinf(cell.number))
        written = cell.number < 0 ? "-inf" : "inf";
    else
        appendShortest(written, cell.number, reader.decimalMark());
    text = written;
    return reader.read(text);
}

ConvertedCell CellConverter::Private::convert(const Target &target, const TableCell *cells, std::string *out)
{
    for (const std::vector<Part> &source : target.sources) {
        if (std::optional<ConvertedCell> plain = plainNumber(source, cells, out))
            return *plain;
        CellAmount amounts[2];
        std::string_view texts[2];
        bool holds = false;
        for (size_t i = 0; i < source.size(); ++i) {
            amounts[i] = read(cells[source[i].slot], i, texts[i]);
            if (amounts[i].kind == Kind::NotANumber)
                return failed(source[i].column, Failure::NotANumber, texts[i]);
            holds = holds || amounts[i].holdsAmount();
        }
        if (!holds)
            continue;
        PartValue values[2];
        size_t count = 0;
        for (size_t i = 0; i < source.size(); ++i) {
            if (!amounts[i].holdsAmount())
                continue;
            values[count] =
                PartValue::of(amounts[i], texts[i], settings.belowLimit, reader.decimalMark(), limitTexts[i]);
            if (!convertPart(target, source[i], count, values[count]))
                return failed(source[i].column, lastFailure, texts[i]);
            ++count;
        }
        PartValue result = values[0];
        if (count == 2 && !combine(values, result))
            return failed(source[0].column, lastFailure, texts[0], texts[1]);
        return write(result, source[0].column, out);
    }
    return {Outcome::NotAnalysed, false, false, kNaN, -1};
}

// Most cells of a table are numbers, or short plain decimals, in a column of their own:
// converted on the spot, as the general path below would convert them.
std::optional<ConvertedCell> CellConverter::Private::plainNumber(const std::vector<Part> &source,
                                                                 const TableCell *cells, std::string *out) const
{
    if (source.size() != 1 || settings.digits)
        return std::nullopt;
    const Part &part = source.front();
    const TableCell &cell = cells[part.slot];
    const std::optional<double> amount =
        cell.isNumber ? std::optional<double>(cell.number) : readShortDecimal(cell.text, reader.decimalMark());
    if (!amount || !std::isfinite(*amount) || (settings.negativeAsLimit && *amount < 0))
        return std::nullopt;
    const double product = *amount * double(part.factor);
    const float single = float(product);
    if (!std::isfinite(single))
        return std::nullopt;
    if (out)
        appendShortest(*out, single, reader.decimalMark());
    return ConvertedCell{Outcome::Converted, product < 0, false, product, part.column};
}

// The part's amount times the factor; with digits, what Convert2 answers for its text.
bool CellConverter::Private::convertPart(const Target &target, const Part &part, size_t index, PartValue &value)
{
    if (!value.hasNumber())
        return true;
    const double product = value.amount * double(part.factor);
    if (settings.digits)
        return byEngine(target, part, index, value);
    if (!std::isfinite(float(product))) {
        lastFailure = Failure::TooLarge;
        return false;
    }
    value.value = product;
    return true;
}

bool CellConverter::Private::byEngine(const Target &target, const Part &part, size_t index, PartValue &value)
{
    const double product = value.amount * double(part.factor);
    // Convert2 answers "0" for a product beyond the double range.
    if (!std::isfinite(product) || !std::isfinite(float(product))) {
        lastFailure = Failure::TooLarge;
        return false;
    }
    qint16 digits = *settings.digits;
    engine.Convert2(part.sourceFormat, inEngineFormat(value.amountText), target.format, answer, digits);
    if (roundedToFailure(answer, product)) {
        lastFailure = Failure::NotRounded;
        return false;
    }
    value.value = NumberText::parse(answer).value_or(kNaN);
    answers[index] = inTableFormat(answer);
    value.text = answers[index];
    value.digits = digits;
    return true;
}

// Two parts of an iron sum: a limit emptied by the choice empties the sum; a
// part not detected adds nothing; limits make the sum a limit.
bool CellConverter::Private::combine(PartValue (&values)[2], PartValue &result)
{
    for (const PartValue &value : values) {
        if (value.emptied()) {
            result = value;
            return true;
        }
    }
    if (!values[1].addsToSum()) {
        result = values[0];
        return true;
    }
    if (!values[0].addsToSum()) {
        result = values[1];
        return true;
    }
    const std::optional<PartValue> sum = PartValue::sum(values[0], values[1]);
    if (!sum) {
        lastFailure = Failure::MixedLimits;
        return false;
    }
    result = *sum;
    if (result.hasNumber() && !std::isfinite(float(result.value))) {
        lastFailure = Failure::TooLarge;
        return false;
    }
    if (settings.digits && result.hasNumber()) {
        const float rounded = roundedProduct(result.value, std::max(values[0].digits, values[1].digits));
        if (rounded == float(RoundingFailed) && std::abs(result.value - RoundingFailed) > 0.5) {
            lastFailure = Failure::NotRounded;
            return false;
        }
        answers[2] = inTableFormat(NumberText::fromSingle(rounded));
        result.text = answers[2];
        result.value = rounded;
    }
    return true;
}

ConvertedCell CellConverter::Private::write(const PartValue &value, qsizetype column, std::string *out)
{
    if (out)
        value.appendText(*out, settings.digits.has_value(), reader.decimalMark());
    if (!value.qualified)
        return {Outcome::Converted, value.value < 0, false, value.value, column};
    const bool marked = value.kind != Kind::Number && value.kind != Kind::NotAnalysed;
    return {Outcome::Qualified, false, marked, value.hasNumber() ? value.value : kNaN, column};
}

QString CellConverter::Private::inEngineFormat(std::string_view amountText) const
{
    QString text = fromUtf8(amountText);
    const QString &engineMark = NumberText::Format::regional().decimalSeparator();
    if (tableMark != engineMark)
        text.replace(tableMark, engineMark);
    return text;
}

std::string CellConverter::Private::inTableFormat(const QString &engineText) const
{
    const QString &engineMark = NumberText::Format::regional().decimalSeparator();
    if (tableMark == engineMark)
        return engineText.toStdString();
    return QString(engineText).replace(engineMark, tableMark).toStdString();
}

ConvertedCell CellConverter::Private::failed(qsizetype column, Failure why, std::string_view text,
                                             std::string_view other)
{
    lastFailure = why;
    lastFailedColumn = column;
    lastFailedText = fromUtf8(text);
    lastOtherText = fromUtf8(other);
    return {Outcome::Failed, false, false, kNaN, column};
}

CellConverter::CellConverter(const TablePlan &plan, const CellSettings &settings)
    : d(std::make_unique<Private>(plan, settings))
{
}

CellConverter::~CellConverter() = default;

const AmountReader &CellConverter::reader() const { return d->reader; }

ConvertedCell CellConverter::convert(qsizetype target, const TableCell *cells, std::string *out)
{
    return d->convert(d->targets[size_t(target)], cells, out);
}

std::optional<Finding> CellConverter::failure(qsizetype target, const TableCell *cells)
{
    if (convert(target, cells, nullptr).outcome != Outcome::Failed)
        return std::nullopt;
    const QString text = quoted(d->lastFailedText);
    // An iron sum names both its parts.
    const QString subject = d->lastOtherText.isEmpty()
        ? QStringLiteral("%1 converts to").arg(text)
        : QStringLiteral("%1 and %2 add up to").arg(text, quoted(d->lastOtherText));
    const auto finding = [&](const char *code, const QString &message) {
        return Finding{Finding::Severity::Error,    QLatin1String(code), 0, d->lastFailedText.size(), message,
                       QStringLiteral("inputValue")};
    };
    switch (d->lastFailure) {
    case Failure::NotANumber:
        return finding(FindingCode::NotANumber, d->reader.describe(d->lastFailedText.toStdString()));
    case Failure::TooLarge:
        return finding(FindingCode::OutOfRange,
                       QStringLiteral("%1 a value too large for single precision.").arg(subject));
    case Failure::NotRounded:
        return finding(FindingCode::OutOfRange,
                       QStringLiteral("%1 a value that single precision cannot round to %2 decimals.")
                           .arg(subject,
                                *d->settings.digits == AutomaticDigits ? QStringLiteral("the automatic")
                                                                       : QString::number(*d->settings.digits)));
    case Failure::MixedLimits:
    case Failure::None: break;
    }
    return finding(FindingCode::MixedLimits,
                   QStringLiteral("%1 and %2 are a limit below and a range above: their sum is neither.")
                       .arg(text, quoted(d->lastOtherText)));
}

} // namespace QelCnv
