#include "TableConversion.h"

#include "BlockConverter.h"
#include "CsvCell.h"
#include "Diagnostic.h"

#include <algorithm>
#include <memory>

namespace QelCnv::Cli {

namespace {

constexpr size_t kBlockBytes = size_t(1) << 20;
constexpr size_t kBlockRows = 16384;
// What a block's budget counts for each new cell of a row besides the delimiter.
constexpr size_t kTargetCellBytes = 16;

using Status = CsvRecordReader::Status;

} // namespace

bool TableConversion::readHeader(QStringList &header, const QString &fileName)
{
    for (;;) {
        const Status status = m_reader.next();
        if (status == Status::BlankLine) {
            m_leadingBlankLines += m_reader.record().raw;
            continue;
        }
        if (status == Status::End)
            writeError(toolLine(QStringLiteral("%1: holds no header line").arg(fileName)));
        if (const std::optional<QString> reason = m_reader.unreadableReason()) {
            writeError(toolLine(QStringLiteral("%1: %2").arg(fileName, *reason)));
            return false;
        }
        if (status != Status::Record) {
            reportBrokenInput(status, fileName);
            return false;
        }
        if (m_reader.fieldCount() > kMaxHeaderColumns) {
            writeError(toolLine(QStringLiteral("%1: the header has %2 cells; at most %3 columns are read")
                                    .arg(fileName)
                                    .arg(m_reader.fieldCount())
                                    .arg(kMaxHeaderColumns)));
            return false;
        }
        for (size_t i = 0; i < m_reader.fieldCount(); ++i) {
            const std::string_view cell = m_reader.field(i);
            header.append(QString::fromUtf8(cell.data(), qsizetype(cell.size())));
        }
        return true;
    }
}

void TableConversion::writeHeader(const ConversionJob &job)
{
    const CsvRecordReader::Record &record = m_reader.record();
    std::string line = m_leadingBlankLines;
    line += record.raw.substr(0, record.contentLength);
    for (const QString &column : job.appended) {
        line += job.delimiter;
        appendCell(line, column.toStdString(), job.delimiter);
    }
    line += record.terminator();
    m_out.write(line);
}

void TableConversion::addRow(RowBlock &block, const ConversionJob &job, bool blank)
{
    const CsvRecordReader::Record &record = m_reader.record();
    RowBlock::Row row;
    row.rawOffset = block.raw.size();
    row.contentLength = uint32_t(record.contentLength);
    row.terminatorLength = uint32_t(record.raw.size() - record.contentLength);
    row.line = record.line;
    row.endLine = record.endLine;
    row.fieldCount = blank ? 0 : uint32_t(m_reader.fieldCount());
    block.raw += record.raw;
    block.rows.push_back(row);
    for (const qsizetype column : job.sourceColumns) {
        const std::string_view cell = blank ? std::string_view() : m_reader.field(size_t(column));
        block.cells.push_back({uint32_t(block.cellText.size()), uint32_t(cell.size())});
        block.cellText += cell;
    }
}

// A block closes when the output it will write reaches the budget: its rows'
// bytes, the empty cells that pad short rows to the header's width and the new cells.
Status TableConversion::fillBlock(RowBlock &block, const ConversionJob &job)
{
    const size_t targetBytes = size_t(job.appended.size()) * (1 + kTargetCellBytes);
    size_t addedBytes = 0;
    while (block.raw.size() + addedBytes < kBlockBytes && block.rows.size() < kBlockRows) {
        const Status status = m_reader.next();
        if (status != Status::Record && status != Status::BlankLine)
            return status;
        addRow(block, job, status == Status::BlankLine);
        const size_t fields = m_reader.fieldCount();
        if (status == Status::Record)
            addedBytes += targetBytes + (job.headerWidth > fields ? job.headerWidth - fields : 0);
    }
    return Status::Record;
}

bool TableConversion::writeBlock(std::unique_ptr<RowBlock> block, BlockPipeline &pipeline)
{
    if (!block->messages.empty()) {
        m_progress.clear();
        m_out.flush();
        writeError(messagesOf(*block, *m_job));
    }
    m_out.write(block->output);
    m_anyReported = m_anyReported || block->anyReported;
    for (size_t i = 0; i < block->tallies.size(); ++i)
        m_tallies[i] += block->tallies[i];
    const bool goOn = !block->stopped;
    pipeline.recycle(std::move(block));
    return goOn;
}

std::string TableConversion::messagesOf(const RowBlock &block, const ConversionJob &job)
{
    std::string lines;
    for (const RowBlock::Message &message : block.messages) {
        lines += message.text;
        const qsizetype column = message.hintColumn;
        if (column >= 0 && std::find(m_hintedColumns.begin(), m_hintedColumns.end(), column) == m_hintedColumns.end()) {
            m_hintedColumns.push_back(column);
            lines += ' ';
            lines += job.decimalHint.toStdString();
        }
        lines += '\n';
    }
    return lines;
}

void TableConversion::writeSummary(const ConversionJob &job)
{
    std::string lines;
    for (qsizetype i = 0; i < job.tallied.size(); ++i) {
        const TargetTally &tally = m_tallies[size_t(i)];
        const QString line = job.rowsDone.isEmpty() ? tally.summary(job.tallied[i])
                                                    : tally.rowSummary(job.tallied[i], job.rowsDone, job.rowsUndone);
        lines += line.toStdString() + '\n';
    }
    writeError(lines);
}

int TableConversion::run(ConversionJob &job, int jobs, bool quiet)
{
    m_job = &job;
    m_tallies.assign(size_t(job.tallied.size()), TargetTally());
    job.headerWidth = m_reader.fieldCount();
    job.delimiter = m_reader.delimiter();
    writeHeader(job);

    const int workers = jobs > 1 ? jobs : 0;
    BlockPipeline pipeline(workers, size_t(2 * jobs + 2), [&job] {
        auto converter = std::make_shared<BlockConverter>(job);
        return [converter](RowBlock &block) { converter->convert(block); };
    });
    Status status = Status::Record;
    bool stopped = false;
    while (status == Status::Record && !stopped && !m_out.failed()) {
        std::unique_ptr<RowBlock> block = pipeline.emptyBlock();
        status = fillBlock(*block, job);
        m_rows += int64_t(block->rows.size());
        if (pipeline.full())
            stopped = !writeBlock(pipeline.takeNext(true), pipeline);
        if (!block->rows.empty() && !stopped)
            pipeline.submit(std::move(block));
        while (!stopped) {
            std::unique_ptr<RowBlock> done = pipeline.takeNext(false);
            if (!done)
                break;
            stopped = !writeBlock(std::move(done), pipeline);
        }
        m_progress.update(m_reader.bytesRead(), m_rows);
    }
    while (!stopped && !m_out.failed()) {
        std::unique_ptr<RowBlock> done = pipeline.takeNext(true);
        if (!done)
            break;
        stopped = !writeBlock(std::move(done), pipeline);
    }
    const int exitStatus = finalStatus(status, stopped, job);
    if (!quiet)
        writeSummary(job);
    return exitStatus;
}

// The last flush comes first: a failed write decides the status.
int TableConversion::finalStatus(Status status, bool stopped, const ConversionJob &job)
{
    m_progress.clear();
    if (!m_out.finish())
        return 2;
    if (stopped)
        return 1;
    if (status == Status::UnterminatedQuote || status == Status::RecordTooLong || status == Status::ReadFailed) {
        reportBrokenInput(status, job.fileName);
        return 2;
    }
    return m_anyReported ? 1 : 0;
}

void TableConversion::reportBrokenInput(Status status, const QString &fileName)
{
    const auto [line, field] = m_reader.unterminatedQuote();
    if (status == Status::UnterminatedQuote && m_reader.quoteTooLong()) {
        writeError(diagnosticLine(fileName, line, field,
                                  QStringLiteral("The quote that opens field %1 is not closed within %2 MiB; the "
                                                 "table ends before this record.")
                                      .arg(field)
                                      .arg(CsvRecordReader::kMaxRecordBytes >> 20)));
    } else if (status == Status::UnterminatedQuote) {
        writeError(diagnosticLine(fileName, line, field,
                                  QStringLiteral("The quote that opens field %1 is never closed; the table ends "
                                                 "before this record.")
                                      .arg(field)));
    } else if (status == Status::RecordTooLong) {
        writeError(diagnosticLine(fileName, line, field,
                                  QStringLiteral("This record is longer than %1 MiB; the table ends before it.")
                                      .arg(CsvRecordReader::kMaxRecordBytes >> 20)));
    } else if (status == Status::ReadFailed) {
        writeError(toolLine(QStringLiteral("%1: %2").arg(fileName, m_reader.errorString())));
    }
}

} // namespace QelCnv::Cli
