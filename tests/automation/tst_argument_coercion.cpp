// Arguments of late-bound calls converted between value kinds, and the member table.
#include "control/automation/ArgumentCoercion.h"
#include "control/automation/MemberTable.h"

#include <QelCnv/Error.h>

#include <QtTest>

using namespace QelCnv;
using namespace QelCnv::Automation;

Q_DECLARE_METATYPE(QelCnv::Automation::ValueType)

class ArgumentCoercionTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void coerces_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<ValueType>("type");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("C text to Integer")
            << "C" << QVariant("12") << ValueType::Integer << QVariant::fromValue<qint16>(12);
        QTest::newRow("C 2.5 to Integer, half to even")
            << "C" << QVariant(2.5) << ValueType::Integer << QVariant::fromValue<qint16>(2);
        QTest::newRow("C 3.5 to Integer, half to even")
            << "C" << QVariant(3.5) << ValueType::Integer << QVariant::fromValue<qint16>(4);
        QTest::newRow("C true to Integer")
            << "C" << QVariant(true) << ValueType::Integer << QVariant::fromValue<qint16>(-1);
        QTest::newRow("C empty to Integer")
            << "C" << QVariant() << ValueType::Integer << QVariant::fromValue<qint16>(0);
        QTest::newRow("C 32767 to Integer")
            << "C" << QVariant(32767) << ValueType::Integer << QVariant::fromValue<qint16>(32767);
        QTest::newRow("C text to Single") << "C" << QVariant("2.5") << ValueType::Single << QVariant::fromValue(2.5f);
        QTest::newRow("de text to Single")
            << "de_DE" << QVariant("2,5") << ValueType::Single << QVariant::fromValue(2.5f);
        QTest::newRow("C double to String") << "C" << QVariant(0.1) << ValueType::String << QVariant("0.1");
        QTest::newRow("de float to String") << "de_DE" << QVariant(2.5f) << ValueType::String << QVariant("2,5");
        QTest::newRow("C Boolean to String") << "C" << QVariant(true) << ValueType::String << QVariant("True");
        QTest::newRow("C integer to String") << "C" << QVariant(-7) << ValueType::String << QVariant("-7");
        QTest::newRow("C empty to String") << "C" << QVariant() << ValueType::String << QVariant(QString());
        QTest::newRow("C char to String")
            << "C" << QVariant::fromValue(char(49)) << ValueType::String << QVariant("49");
        QTest::newRow("C signed char to String")
            << "C" << QVariant::fromValue<signed char>(-5) << ValueType::String << QVariant("-5");
        QTest::newRow("C unsigned char to String")
            << "C" << QVariant::fromValue<unsigned char>(200) << ValueType::String << QVariant("200");
        QTest::newRow("C char to Integer")
            << "C" << QVariant::fromValue(char(49)) << ValueType::Integer << QVariant::fromValue<qint16>(49);
        QTest::newRow("C signed char to Single")
            << "C" << QVariant::fromValue<signed char>(-5) << ValueType::Single << QVariant::fromValue(-5.0f);
        QTest::newRow("C unsigned char to Integer")
            << "C" << QVariant::fromValue<unsigned char>(200) << ValueType::Integer << QVariant::fromValue<qint16>(200);
        QTest::newRow("C -1 to Boolean") << "C" << QVariant(-1) << ValueType::Boolean << QVariant(true);
        QTest::newRow("C 0 to Boolean") << "C" << QVariant(0) << ValueType::Boolean << QVariant(false);
        QTest::newRow("C text False to Boolean") << "C" << QVariant("false") << ValueType::Boolean << QVariant(false);
        QTest::newRow("C Variant as it is") << "C" << QVariant("abc") << ValueType::Variant << QVariant("abc");
        QTest::newRow("C list to Integer array")
            << "C" << QVariant(QVariantList{1, "2"}) << ValueType::IntegerArray
            << QVariant(QVariantList{QVariant::fromValue<qint16>(1), QVariant::fromValue<qint16>(2)});
        QTest::newRow("C empty to array") << "C" << QVariant() << ValueType::StringArray << QVariant(QVariantList{});
    }
    void coerces()
    {
        QFETCH(QString, locale);
        QFETCH(QVariant, argument);
        QFETCH(ValueType, type);
        QFETCH(QVariant, expected);
        QLocale::setDefault(QLocale(locale));
        const QVariant actual = coerce(argument, type);
        QCOMPARE(actual.typeId(), expected.typeId());
        QCOMPARE(actual, expected);
    }

    void mismatches_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<ValueType>("type");
        QTest::newRow("letters to Integer") << QVariant("abc") << ValueType::Integer;
        QTest::newRow("40000 to Integer") << QVariant(40000) << ValueType::Integer;
        QTest::newRow("-32769 to Integer") << QVariant(-32769) << ValueType::Integer;
        QTest::newRow("1E39 to Single") << QVariant(1e39) << ValueType::Single;
        QTest::newRow("letters to Boolean") << QVariant("yes") << ValueType::Boolean;
        QTest::newRow("list to String") << QVariant(QVariantList{1}) << ValueType::String;
        QTest::newRow("text to array") << QVariant("H2O") << ValueType::SingleArray;
        QTest::newRow("bad element") << QVariant(QVariantList{"x"}) << ValueType::SingleArray;
    }
    void mismatches()
    {
        QFETCH(QVariant, argument);
        QFETCH(ValueType, type);
        try {
            coerce(argument, type);
            QFAIL("no type mismatch");
        } catch (const Error &error) {
            QCOMPARE(error.code(), Error::Code::TypeMismatch);
        }
    }

    void memberOrderAndIds()
    {
        const QList<Member> &table = memberTable();
        QCOMPARE(table.size(), 20);
        QCOMPARE(table.first().name, QStringLiteral("SolveComplex"));
        QCOMPARE(table.first().dispatchId, 0x6003000D);
        QCOMPARE(table[7].name, QStringLiteral("ShowOutput"));
        QCOMPARE(table[7].kind, MemberKind::PropertyRead);
        QCOMPARE(table[8].kind, MemberKind::PropertyWrite);
        QCOMPARE(table.last().name, QStringLiteral("IsInCompound"));
        QCOMPARE(table.last().dispatchId, 0x6003001B);
        QCOMPARE(table[2].parameters.size(), 9);
        QCOMPARE(table[4].parameters.size(), 12);
        QCOMPARE(table[6].parameters.first().byReference, false);
    }

    void lookUps()
    {
        QCOMPARE(dispatchIdOf(u"convert2"), 0x60030014);
        QCOMPARE(dispatchIdOf(u"MODE"), 0x68030000);
        QCOMPARE(dispatchIdOf(u"Nothing"), -1);
        QCOMPARE(memberFor(0x68030000, CallKind::PropertyPut).kind, MemberKind::PropertyWrite);
        QCOMPARE(memberFor(0x6003000E, CallKind::Method).name, QStringLiteral("IsCompound"));
    }

    void lookUpErrors_data()
    {
        QTest::addColumn<qint32>("id");
        QTest::addColumn<CallKind>("kind");
        QTest::addColumn<Error::Code>("code");
        QTest::newRow("unknown id") << 0x60030016 << CallKind::Method << Error::Code::UnknownMember;
        QTest::newRow("method read as property") << 0x6003000E << CallKind::PropertyGet << Error::Code::WrongCallKind;
        QTest::newRow("property called as method") << 0x68030001 << CallKind::Method << Error::Code::WrongCallKind;
        QTest::newRow("write-only property read") << 0x68030003 << CallKind::PropertyGet << Error::Code::WrongCallKind;
    }
    void lookUpErrors()
    {
        QFETCH(qint32, id);
        QFETCH(CallKind, kind);
        QFETCH(Error::Code, code);
        try {
            memberFor(id, kind);
            QFAIL("no error");
        } catch (const Error &error) {
            QCOMPARE(error.code(), code);
        }
    }
};

QTEST_APPLESS_MAIN(ArgumentCoercionTest)
#include "tst_argument_coercion.moc"
