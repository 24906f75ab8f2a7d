#include "AnalyseCommand.h"

#include "Diagnostic.h"
#include "FormulaReader.h"
#include "OutputWriter.h"

#include <QelCnv/Engine.h>

#include <QLocale>

#include <unistd.h>

namespace QelCnv::Cli {

namespace {

// One line per error finding: "FILE:LINE:COLUMN: message"; column 1 for the whole formula.
bool reportErrors(const Composition &composition, const QString &file, int64_t line)
{
    std::string lines;
    for (const Finding &finding : composition.findings) {
        if (finding.isError())
            lines += diagnosticLine(file, line, finding.wholeInput() ? 1 : finding.position + 1, finding.message);
    }
    writeError(lines);
    return !lines.empty();
}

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
        for (const QString &file : files)
            status = std::max(status, analyseFile(file));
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
        FormulaReader::Status read;
        while ((read = formulas.next()) == FormulaReader::Status::Formula) {
            const Composition composition = m_engine.Analyse(formulas.formula(), basis());
            m_text.clear();
            m_writer->append(composition, m_text);
            m_out.write(m_text);
            if (reportErrors(composition, file, formulas.line()))
                status = 1;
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
