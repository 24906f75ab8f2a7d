#include "FuzzRun.h"

#include "Invariants.h"

#include <QelCnv/Engine.h>

FuzzRun::FuzzRun(FuzzInput &input)
    : m_engine(sharedEngine()), m_settings(input.settings()), m_checksReferences(input.inSample(kReferenceSample)),
      m_longText(input.inSample(kLongTextSample, kLongTextSalt))
{
    m_engine.setShowOutput(m_settings.showOutput);
    useDecimalComma(m_settings.decimalComma);
    m_before = EngineState::of(m_engine);
}

QString FuzzRun::repeated(const QString &text) const
{
    if (m_longText)
        return ::repeated(text, m_settings.repeat, kMaxRepeatedLength);
    return ::repeated(text.left(kShortTextLength), m_settings.repeat, kShortTextLength);
}

void FuzzRun::writeSeparator(const QString &separator)
{
    m_engine.setSeparator(separator);
    m_before.separator = separator;
}

void FuzzRun::requireStateKept() const { ::requireStateKept(m_engine, m_before); }

void FuzzRun::finish()
{
    if (m_checksReferences)
        requireReferencesIntact(m_engine);
}
