#include "AnalyseCommand.h"

#include "Diagnostic.h"
#include "FormulaReader.h"
#include "OutputWriter.h"

#include <QelCnv/Engine.h>

#include <QLocale>

#include <unistd.h>

namespace QelCnv::Cli {

namespace {

// One line per finding: "FILE:LINE:COLUMN: message" for an error, "FILE:LINE:COLUMN: warning: message"
// for a warning; column 1 for the whole formula.
bool reportFindings(const Composition &composition, const QString &file, int64_t line)
{
    std::string lines;
    for (const Finding &finding : composition.findings) {
        const QString message = finding.isError() ? finding.message : QStringLiteral("warning: ") + finding.message;
        lines += diagnosticLine(file, line, finding.wholeInput() ? 1 : finding.position + 1, message);
    }
    writeError(lines);
    return !lines.empty();
}

// What the formulas of a run came to, for its summary line.
struct AnalysisTally {
    int64_t formulas = 0;
    int64_t withWarnings = 0;
    int64_t failed = 0;

    void add(const Composition &composition)
    {
        ++formulas;
        if (!composition.solved())
            ++failed;
        else if (!composition.findings.isEmpty())
            ++withWarnings;
    }
    std::string summary() const
    {
        return QStringLiteral("%1 formulas: %2 solved, %3 with warnings, %4 failed\n")
            .arg(formulas)
            .arg(formulas - failed)
            .arg(withWarnings)
            .arg(failed)
            .toStdString();
    }
};

class Analysis {
public:
    Analysis(const AnalyseOptions &options, OutputWriter &out)
        : m_options(options), m_writer(makeAnalysisWriter(options.format, options.oxides)), m_out(out)
    {
        options.tables.applyTo(m_engine);
    }

    int run()
    {
        std::string header;
        m_writer->appendHeader(header);
        m_out.write(header);
        const QStringList files = m_options.files.isEmpty() ? QStringList{QStringLiteral("-")} : m_options.files;
        int status = 0;
        for (const QString &file : files) {
            status = std::max(status, analyseFile(file));
            if (m_out.failed())
                break;
        }
        // The last flush comes first: a failed write decides the status.
        if (!m_out.finish())
            status = 2;
        if (!m_options.quiet)
            writeError(m_tally.summary());
        return status;
    }

private:
    int analyseFile(const QString &file)
    {
        InputFile input;
        if (!input.open(file)) {
            writeError(toolLine(QStringLiteral("%1: %2").arg(file, input.errorString())));
            return 2;
        }
        FormulaReader formulas(input, m_options.column);
        int status = 0;
        FormulaReader::Status read = FormulaReader::Status::End;
        while (!m_out.failed() && (read = formulas.next()) == FormulaReader::Status::Formula) {
            const Composition composition = m_engine.Analyse(formulas.formula(), basis());
            m_text.clear();
            m_writer->append(composition, m_text);
            m_out.write(m_text);
            m_tally.add(composition);
            if (!composition.findings.isEmpty()) {
                m_out.flush();
                if (reportFindings(composition, file, formulas.line()))
                    status = 1;
            }
        }
        if (read == FormulaReader::Status::Failed) {
            writeError(toolLine(QStringLiteral("%1: %2").arg(file, formulas.error())));
            return 2;
        }
        return status;
    }

    Basis basis() const { return m_options.oxides ? Basis::Oxide : Basis::Element; }

    const AnalyseOptions &m_options;
    std::unique_ptr<AnalysisWriter> m_writer;
    OutputWriter &m_out;
    Engine m_engine;
    std::string m_text;
    AnalysisTally m_tally;
};

} // namespace

int runAnalyse(const AnalyseOptions &options)
{
    // Messages and number texts of the engine never follow the desktop's locale.
    QLocale::setDefault(QLocale::c());
    OutputWriter out(STDOUT_FILENO);
    return Analysis(options, out).run();
}

} // namespace QelCnv::Cli
