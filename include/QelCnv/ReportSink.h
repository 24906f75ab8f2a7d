#pragma once

#include <QelCnv/CoreExport.h>

#include <QString>

namespace QelCnv {

// Receives the text report of each analysis made while an engine's ShowOutput is true.
class QELCNV_CORE_EXPORT ReportSink {
public:
    virtual ~ReportSink();
    virtual void setReportText(const QString &text) = 0;
};

} // namespace QelCnv
