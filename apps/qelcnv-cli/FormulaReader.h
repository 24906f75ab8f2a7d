#pragma once

#include "CsvRecordReader.h"
#include "InputFile.h"
#include "LineReader.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace QelCnv::Cli {

/*!
 * The formulas of one input: one per line of a text, or the cells of the
 * column whose header is `column` in a delimited table. Blank lines and empty
 * cells hold no formula and are passed over.
 */
class FormulaReader {
public:
    enum class Status { Formula, End, Failed };

    FormulaReader(InputFile &input, std::optional<QString> column);

    Status next();
    const QString &formula() const { return m_formula; }
    int64_t line() const { return m_line; }
    // Why reading failed: a missing column, an unterminated quote, a failed read.
    const QString &error() const { return m_error; }

private:
    Status nextLine();
    Status nextCell();
    bool findColumn();
    Status fail(const QString &message);

    InputFile &m_input;
    std::optional<QString> m_column;
    std::unique_ptr<LineReader> m_lines;
    std::unique_ptr<CsvRecordReader> m_table;
    qsizetype m_columnIndex = -1;
    QString m_formula;
    int64_t m_line = 0;
    QString m_error;
};

} // namespace QelCnv::Cli
