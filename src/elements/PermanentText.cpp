#include "PermanentText.h"

#include <QHash>
#include <QMutex>

namespace QelCnv {

QString permanentText(QStringView text)
{
    if (text.isEmpty())
        return {};
    static QMutex mutex;
    // Never destroyed: the texts handed out point into its keys.
    static auto *const stored = new QHash<QString, QString>;
    const QMutexLocker lock(&mutex);
    auto entry = stored->constFind(text.toString());
    if (entry == stored->cend()) {
        const QString key = text.toString();
        entry = stored->insert(key, QString::fromRawData(key.constData(), key.size()));
    }
    return entry.value();
}

} // namespace QelCnv
