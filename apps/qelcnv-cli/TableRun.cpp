#include "TableRun.h"

#include "Diagnostic.h"

namespace QelCnv::Cli {

namespace {

std::optional<NumberLocale> numberLocaleOf(const TableRunOptions &options)
{
    if (options.localeName)
        return NumberLocale::named(*options.localeName);
    return options.decimalComma ? NumberLocale::comma() : NumberLocale::point();
}

// What to suggest for a number written with the other decimal separator.
QString decimalHint(const TableRunOptions &options)
{
    if (options.localeName)
        return QStringLiteral("The decimal separator is the one of --locale %1.").arg(*options.localeName);
    if (options.decimalComma)
        return QStringLiteral("Leave out --decimal-comma to read a decimal point.");
    return QStringLiteral("Use --decimal-comma to read a decimal comma.");
}

} // namespace

bool TableRun::start(QStringList &header)
{
    m_numbers = numberLocaleOf(m_options);
    if (!m_numbers) {
        failRun(QStringLiteral("--locale \"%1\" is no locale known here").arg(*m_options.localeName));
        return false;
    }
    // Number texts of the engine follow the default locale: set once, before any worker starts.
    QLocale::setDefault(m_numbers->locale);

    if (!m_input.open(m_options.file)) {
        failRun(QStringLiteral("%1: %2").arg(m_options.file, m_input.errorString()));
        return false;
    }
    m_reader.emplace(m_input, m_options.delimiter);
    const bool showProgress = !m_options.quiet && m_input.regularSize() && ProgressBar::standardErrorIsTerminal();
    m_progress.emplace(m_input.regularSize().value_or(0), showProgress);
    m_conversion.emplace(*m_reader, m_out, *m_progress);
    return m_conversion->readHeader(header, m_options.file);
}

int TableRun::run(ConversionJob &job)
{
    job.settings.locale = m_numbers->locale;
    job.fileName = m_options.file;
    job.strict = m_options.strict;
    job.decimalHint = decimalHint(m_options);
    return m_conversion->run(job, m_options.jobs, m_options.quiet);
}

} // namespace QelCnv::Cli
