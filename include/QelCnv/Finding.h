#pragma once

#include <QelCnv/CoreExport.h>

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace QelCnv {

/*!
 * Why an answer failed or is doubtful: one thing a formula or conversion check
 * found, with the stretch of input it is about and one plain sentence.
 *
 * `position` is the 0-based UTF-16 index into the checked text (as
 * QString::mid() takes it) and `length` its number of UTF-16 code units; a
 * finding about the whole input has position -1 and length 0. `field` names
 * the argument the span lies in ("formula", "inputFormat", "inputValue",
 * "outputFormat"), or is "" for the whole request. An Error is what makes the
 * answer fail (ErrorInFormula true, "0", "Can not be solved"); a Warning is
 * something the analysis went on without.
 * Example: "Na+" -> Error "refused-character" at 2, length 1.
 */
struct QELCNV_CORE_EXPORT Finding {
    Q_GADGET
    Q_PROPERTY(QelCnv::Finding::Severity severity MEMBER severity)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(qsizetype position MEMBER position)
    Q_PROPERTY(qsizetype length MEMBER length)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString field MEMBER field)
public:
    enum class Severity { Error, Warning };
    Q_ENUM(Severity)

    Severity severity = Severity::Error;
    QString code;
    qsizetype position = -1;
    qsizetype length = 0;
    QString message;
    QString field;

    bool isError() const { return severity == Severity::Error; }
    bool wholeInput() const { return position < 0; }

    friend bool operator==(const Finding &, const Finding &) = default;
};

} // namespace QelCnv

// Its texts may be moved in memory as they are: lists of findings grow by reallocation.
Q_DECLARE_TYPEINFO(QelCnv::Finding, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(QelCnv::Finding)
