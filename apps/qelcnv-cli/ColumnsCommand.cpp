#include "ColumnsCommand.h"

#include "CsvCell.h"
#include "CsvRecordReader.h"
#include "Diagnostic.h"
#include "OutputWriter.h"

#include <QelCnv/ColumnLabel.h>

#include <QStringList>

#include <unistd.h>

namespace QelCnv::Cli {

namespace {

void appendRow(std::string &out, const QStringList &cells)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += ',';
        appendCell(out, cells[i].toStdString(), ',');
    }
    out += '\n';
}

} // namespace

int runColumns(const ColumnsOptions &options)
{
    InputFile input;
    if (!input.open(options.file))
        return failRun(QStringLiteral("%1: %2").arg(options.file, input.errorString()));
    CsvRecordReader reader(input, options.delimiter);
    CsvRecordReader::Status status;
    while ((status = reader.next()) == CsvRecordReader::Status::BlankLine) {
    }
    if (status != CsvRecordReader::Status::Record)
        return failRun(QStringLiteral("%1: holds no header line").arg(options.file));

    HeaderReader labels(options.defaultUnit);
    std::string out;
    appendRow(out,
              {QStringLiteral("column"), QStringLiteral("header"), QStringLiteral("formula"), QStringLiteral("unit"),
               QStringLiteral("total"), QStringLiteral("reason")});
    for (size_t i = 0; i < reader.fieldCount(); ++i) {
        const std::string_view cell = reader.field(i);
        const QString header = QString::fromUtf8(cell.data(), qsizetype(cell.size()));
        const HeaderReading reading = labels.read(header);
        const ColumnLabel label = reading.label.value_or(ColumnLabel());
        appendRow(out,
                  {QString::number(i + 1), header, label.formula, label.unit,
                   reading.label ? (label.total ? QStringLiteral("yes") : QStringLiteral("no")) : QString(),
                   reading.reason});
    }
    OutputWriter writer(STDOUT_FILENO);
    writer.write(out);
    writer.flush();
    return writer.failed() ? 2 : 0;
}

} // namespace QelCnv::Cli
