#include "CellConverter.h"

#include "AmountText.h"

#include <cmath>

namespace QelCnv::Cli {

CellConverter::CellConverter(const std::vector<ColumnConversion> &plan, const TableChoice &tables,
                             std::optional<qint16> digits, std::string decimalMark)
    : m_digits(digits), m_decimalMark(std::move(decimalMark))
{
    tables.applyTo(m_engine);
    for (const ColumnConversion &conversion : plan) {
        m_sourceFormats.push_back(conversion.source.format());
        m_targetFormats.push_back(conversion.target.format());
        m_factors.push_back(m_engine.ConversionFactor(m_sourceFormats.back(), m_targetFormats.back()));
    }
}

bool CellConverter::convert(size_t target, std::string_view cell, std::string &out)
{
    const std::optional<double> amount = parseAmount(cell, m_decimalMark);
    if (!amount)
        return false;
    return m_digits ? convertByEngine(target, *amount, cell, out) : convertByFactor(target, *amount, out);
}

bool CellConverter::convertByFactor(size_t target, double amount, std::string &out) const
{
    const float value = float(amount * double(m_factors[target]));
    if (!std::isfinite(value))
        return false;
    appendShortest(out, value, m_decimalMark);
    return true;
}

bool CellConverter::convertByEngine(size_t target, double amount, std::string_view cell, std::string &out)
{
    // Convert2 answers "0" for a product beyond the double range; that is a failure.
    if (!std::isfinite(amount * double(m_factors[target])))
        return false;
    qint16 digits = *m_digits;
    m_engine.Convert2(m_sourceFormats[target], QString::fromUtf8(cell.data(), qsizetype(cell.size())),
                      m_targetFormats[target], m_converted, digits);
    out += m_converted.toStdString();
    return true;
}

QString CellConverter::failure(size_t target, std::string_view cell)
{
    const QString text = QString::fromUtf8(cell.data(), qsizetype(cell.size()));
    for (const Finding &finding : m_engine.CheckConversion(m_sourceFormats[target], text, m_targetFormats[target])) {
        if (finding.isError())
            return finding.message;
    }
    return QStringLiteral("\"%1\" converts to a value too large for single precision.").arg(text);
}

} // namespace QelCnv::Cli
