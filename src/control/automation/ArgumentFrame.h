#pragma once

#include "MemberTable.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace QelCnv::Automation {

/*!
 * The arguments of one late-bound call as typed values a member can take by
 * reference: each argument coerced to its parameter's type on the way in,
 * and the by-reference ones written back as QVariants on the way out. An
 * array goes back as a QVariantList ([] when empty) when the member changed
 * it; one it left alone keeps the very value the host passed (an empty value
 * stays empty, a QStringList stays one).
 */
class ArgumentFrame {
public:
    // Throws WrongArgumentCount, or TypeMismatch for an argument that does not convert.
    ArgumentFrame(const Member &member, const QVariantList &arguments);

    QString &string(int index) { return m_values[index].text; }
    qint16 &integer(int index) { return m_values[index].integer; }
    float &single(int index) { return m_values[index].single; }
    bool &boolean(int index) { return m_values[index].boolean; }
    QVariant &variant(int index) { return m_values[index].variant; }
    QList<QString> &strings(int index) { return m_values[index].texts; }
    QList<qint16> &integers(int index) { return m_values[index].integers; }
    QList<float> &singles(int index) { return m_values[index].singles; }

    // Writes every by-reference argument back into `arguments`.
    void writeBack(QVariantList &arguments) const;

private:
    struct Value {
        QString text;
        qint16 integer = 0;
        float single = 0;
        bool boolean = false;
        QVariant variant;
        QList<QString> texts;
        QList<qint16> integers;
        QList<float> singles;
        // The arrays as taken on the way in, to tell whether the member changed them.
        QList<QString> textsTaken;
        QList<qint16> integersTaken;
        QList<float> singlesTaken;
    };

    void take(Value &value, ValueType type, const QVariant &coerced);
    static QVariant give(const Value &value, ValueType type);
    // An array whose entries are still those taken on the way in; never true for other types.
    static bool leftAlone(const Value &value, ValueType type);

    const Member &m_member;
    QList<Value> m_values;
};

// A member's result as the QVariant a host receives.
QVariant resultVariant(ValueType type, const QVariant &value);

} // namespace QelCnv::Automation
