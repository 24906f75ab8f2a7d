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
    const QString key = text.toString();
    auto entry = stored->constFind(key);
    if (entry == stored->cend())
        entry = stored->insert(key, QString::fromRawData(key.constData(), key.size()));
    return entry.value();
}

} // namespace QelCnv
