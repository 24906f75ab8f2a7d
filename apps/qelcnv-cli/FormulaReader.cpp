#include "FormulaReader.h"

namespace QelCnv::Cli {

namespace {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

} // namespace

FormulaReader::FormulaReader(InputFile &input, std::optional<QString> column)
    : m_input(input), m_column(std::move(column))
{
    if (m_column)
        m_table = std::make_unique<CsvRecordReader>(input);
    else
        m_lines = std::make_unique<LineReader>(input);
}

FormulaReader::Status FormulaReader::fail(const QString &message)
{
    m_error = message;
    return Status::Failed;
}

FormulaReader::Status FormulaReader::next() { return m_table ? nextCell() : nextLine(); }

FormulaReader::Status FormulaReader::nextLine()
{
    for (;;) {
        const LineReader::Status status = m_lines->next();
        if (status == LineReader::Status::End)
            return Status::End;
        if (status == LineReader::Status::ReadFailed)
            return fail(m_input.errorString());
        m_formula = fromUtf8(m_lines->line());
        m_line = m_lines->lineNumber();
        if (!m_formula.trimmed().isEmpty())
            return Status::Formula;
    }
}

bool FormulaReader::findColumn()
{
    for (size_t i = 0; i < m_table->fieldCount(); ++i) {
        if (fromUtf8(m_table->field(i)).trimmed() == m_column->trimmed()) {
            m_columnIndex = qsizetype(i);
            return true;
        }
    }
    return false;
}

FormulaReader::Status FormulaReader::nextCell()
{
    for (;;) {
        const CsvRecordReader::Status status = m_table->next();
        if (m_columnIndex < 0 && m_table->unreadableReason())
            return fail(*m_table->unreadableReason());
        if (status == CsvRecordReader::Status::BlankLine)
            continue;
        if (status == CsvRecordReader::Status::End)
            return m_columnIndex < 0 ? fail(QStringLiteral("holds no header line")) : Status::End;
        if (status == CsvRecordReader::Status::ReadFailed)
            return fail(m_input.errorString());
        if (status == CsvRecordReader::Status::UnterminatedQuote && m_table->quoteTooLong())
            return fail(QStringLiteral("the quote that opens on line %1 is not closed within %2 MiB")
                            .arg(m_table->unterminatedQuote().first)
                            .arg(CsvRecordReader::kMaxRecordBytes >> 20));
        if (status == CsvRecordReader::Status::UnterminatedQuote)
            return fail(QStringLiteral("the quote that opens on line %1 is never closed")
                            .arg(m_table->unterminatedQuote().first));
        if (status == CsvRecordReader::Status::RecordTooLong)
            return fail(QStringLiteral("the record on line %1 is longer than %2 MiB")
                            .arg(m_table->unterminatedQuote().first)
                            .arg(CsvRecordReader::kMaxRecordBytes >> 20));
        if (m_columnIndex < 0) {
            if (!findColumn())
                return fail(QStringLiteral("no column is headed \"%1\"").arg(*m_column));
            continue;
        }
        m_formula = fromUtf8(m_table->field(size_t(m_columnIndex)));
        m_line = m_table->record().line;
        if (!m_formula.trimmed().isEmpty())
            return Status::Formula;
    }
}

} // namespace QelCnv::Cli
