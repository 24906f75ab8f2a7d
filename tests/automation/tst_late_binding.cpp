// All 20 members called late-bound, by dispatch id and by name, against the direct calls.
#include <QelCnv/Constants.h>
#include <QelCnv/Qel_Converter.h>

#include <QtTest>

using QelCnv::AutomaticDigits;
using QelCnv::CallKind;
using QelCnv::Error;
using QelCnv::Qel_Converter;

Q_DECLARE_METATYPE(QelCnv::CallKind)

namespace {

struct Call {
    QVariant result;
    QVariantList args;
    bool operator==(const Call &other) const { return result == other.result && args == other.args; }
};

template <typename T>
QVariant listVariant(const QList<T> &list)
{
    QVariantList result;
    for (const T &element : list)
        result.append(QVariant::fromValue(element));
    return result;
}

// The same member called directly, its by-reference arguments gathered as a host sees them.
Call direct(Qel_Converter &c, const QString &member, CallKind kind, const QVariantList &in)
{
    auto s = [&](int i) { return in[i].toString(); };
    auto i16 = [&](int i) { return in[i].value<qint16>(); };
    Call out{QVariant(), in};
    if (member == "SolveComplex") {
        QString text = s(0), simple = s(3);
        qint16 count = i16(1), number = i16(2);
        c.SolveComplex(text, count, number, simple);
        out.args = {text, QVariant::fromValue(count), QVariant::fromValue(number), simple};
    } else if (member == "IsCompound") {
        out.result = c.IsCompound(s(0));
    } else if (member == "SolveCompound") {
        QList<QString> elements;
        QList<qint16> slotNumbers;
        QList<float> atoms, atomic, weight;
        float mass = in[7].toFloat();
        bool error = in[8].toBool();
        c.SolveCompound(s(0), elements, slotNumbers, atoms, atomic, weight, i16(6), mass, error);
        out.args = {s(0),
                    listVariant(elements),
                    listVariant(slotNumbers),
                    listVariant(atoms),
                    listVariant(atomic),
                    listVariant(weight),
                    in[6],
                    QVariant::fromValue(mass),
                    error};
    } else if (member == "Convert" || member == "Convert2") {
        QString value = s(3);
        qint16 digits = i16(4);
        if (member == "Convert")
            c.Convert(s(0), s(1), s(2), value, digits);
        else
            c.Convert2(s(0), s(1), s(2), value, digits);
        out.args = {s(0), s(1), s(2), value, QVariant::fromValue(digits)};
    } else if (member == "Strip") {
        QString part = s(3), separator = s(4), unit = s(5), element = s(7);
        qint16 iElement = i16(6), form = i16(8), iUnit = i16(9);
        float mass = in[10].toFloat(), atoms = in[11].toFloat();
        c.Strip(s(0), in[1].toBool(), i16(2), part, separator, unit, iElement, element, form, iUnit, mass, atoms);
        out.args = {s(0),
                    in[1],
                    in[2],
                    part,
                    separator,
                    unit,
                    QVariant::fromValue(iElement),
                    element,
                    QVariant::fromValue(form),
                    QVariant::fromValue(iUnit),
                    QVariant::fromValue(mass),
                    QVariant::fromValue(atoms)};
    } else if (member == "GetStandardFormat") {
        out.result = c.GetStandardFormat(s(0));
    } else if (member == "StandardFormat") {
        c.setStandardFormat(s(0));
    } else if (member == "ShowOutput") {
        kind == CallKind::PropertyGet ? void(out.result = c.ShowOutput()) : c.setShowOutput(in[0].toBool());
    } else if (member == "Separator") {
        kind == CallKind::PropertyGet ? void(out.result = c.Separator()) : c.setSeparator(s(0));
    } else if (member == "GetElementArray") {
        c.GetElementArray();
    } else if (member == "Mode") {
        kind == CallKind::PropertyGet ? void(out.result = QVariant::fromValue(c.Mode())) : c.setMode(i16(0));
    } else if (member == "Round") {
        out.result = c.Round(in[0], i16(1));
    } else if (member == "Copy") {
        c.Copy();
    } else if (member == "Calculate") {
        c.Calculate();
    } else if (member == "SetData") {
        c.SetData(s(0));
    } else if (member == "IsInCompound") {
        out.result = c.IsInCompound(s(0), s(1));
    }
    return out;
}

QVariant i16(int value) { return QVariant::fromValue<qint16>(qint16(value)); }

// A value with the types of its entries, so that an empty value, an empty
// list and a list of other entry types all read differently.
QString shape(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("invalid");
    if (value.typeId() == QMetaType::QStringList)
        return "QStringList(" + value.toStringList().join(", ") + ")";
    if (value.typeId() == QMetaType::QVariantList) {
        QStringList entries;
        for (const QVariant &entry : value.toList())
            entries << shape(entry);
        return "[" + entries.join(", ") + "]";
    }
    return QString::fromLatin1(value.typeName()) + ":" + value.toString();
}

QString shapes(const QVariantList &values)
{
    QStringList result;
    for (const QVariant &value : values)
        result << shape(value);
    return result.join(" | ");
}

} // namespace

class LateBindingTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void everyMember_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<CallKind>("kind");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<qint32>("dispatchId");
        const QVariant none;
        QTest::newRow("SolveComplex") << "SolveComplex" << CallKind::Method
                                      << QVariantList{"(Mg,Fe)2SiO4", i16(0), i16(2), ""} << 0x6003000D;
        QTest::newRow("IsCompound") << "IsCompound" << CallKind::Method << QVariantList{"K3[Fe(CN)6]"} << 0x6003000E;
        QTest::newRow("SolveCompound oxide basis")
            << "SolveCompound" << CallKind::Method
            << QVariantList{"CuSO4*5H2O", none, none, none, none, none, i16(1), 0.0f, false} << 0x6003000F;
        const QVariant empty = QVariantList{};
        QTest::newRow("SolveCompound refused")
            << "SolveCompound" << CallKind::Method
            << QVariantList{"Na+", empty, empty, empty, empty, empty, i16(0), 0.0f, false} << 0x6003000F;
        QTest::newRow("Convert") << "Convert" << CallKind::Method
                                 << QVariantList{"Fe", "10", "Fe2O3", "", i16(AutomaticDigits)} << 0x60030011;
        QTest::newRow("Strip") << "Strip" << CallKind::Method
                               << QVariantList{"Fe2O3 %", true, i16(1), "",     "",   "",
                                               i16(0),    "",   i16(0), i16(0), 0.0f, 0.0f}
                               << 0x60030012;
        QTest::newRow("GetStandardFormat")
            << "GetStandardFormat" << CallKind::Method << QVariantList{"Fe"} << 0x60030013;
        QTest::newRow("StandardFormat") << "StandardFormat" << CallKind::PropertyPut << QVariantList{"Fe2O3"}
                                        << 0x68030003;
        QTest::newRow("ShowOutput read") << "ShowOutput" << CallKind::PropertyGet << QVariantList{} << 0x68030002;
        QTest::newRow("ShowOutput write") << "ShowOutput" << CallKind::PropertyPut << QVariantList{true} << 0x68030002;
        QTest::newRow("Convert2") << "Convert2" << CallKind::Method
                                  << QVariantList{"Fe/%", "10", "Fe2O3/ppm", "", i16(0)} << 0x60030014;
        QTest::newRow("Separator read") << "Separator" << CallKind::PropertyGet << QVariantList{} << 0x68030001;
        QTest::newRow("Separator write") << "Separator" << CallKind::PropertyPut << QVariantList{";"} << 0x68030001;
        QTest::newRow("GetElementArray") << "GetElementArray" << CallKind::Method << QVariantList{} << 0x60030015;
        QTest::newRow("Mode read") << "Mode" << CallKind::PropertyGet << QVariantList{} << 0x68030000;
        QTest::newRow("Mode write") << "Mode" << CallKind::PropertyPut << QVariantList{i16(3)} << 0x68030000;
        QTest::newRow("Round") << "Round" << CallKind::Method << QVariantList{14.2976, i16(2)} << 0x60030017;
        QTest::newRow("Copy") << "Copy" << CallKind::Method << QVariantList{} << 0x60030018;
        QTest::newRow("Calculate") << "Calculate" << CallKind::Method << QVariantList{} << 0x60030019;
        QTest::newRow("SetData") << "SetData" << CallKind::Method << QVariantList{"CaCO3"} << 0x6003001A;
        QTest::newRow("IsInCompound") << "IsInCompound" << CallKind::Method << QVariantList{"Ca", "CaCO3"}
                                      << 0x6003001B;
    }
    void everyMember()
    {
        QFETCH(QString, member);
        QFETCH(CallKind, kind);
        QFETCH(QVariantList, args);
        QFETCH(qint32, dispatchId);
        QCOMPARE(Qel_Converter::DispatchIdOf(member), dispatchId);
        QCOMPARE(Qel_Converter::DispatchIdOf(member.toUpper()), dispatchId);

        Qel_Converter byId, byName, directly;
        Call viaId{QVariant(), args};
        viaId.result = byId.Invoke(dispatchId, kind, viaId.args);
        Call viaName{QVariant(), args};
        viaName.result = byName.Invoke(Qel_Converter::DispatchIdOf(member.toLower()), kind, viaName.args);
        const Call expected = direct(directly, member, kind, args);
        QCOMPARE(viaId.result, expected.result);
        QCOMPARE(viaId.args, expected.args);
        QCOMPARE(viaName.result, expected.result);
        QCOMPARE(viaName.args, expected.args);
        QCOMPARE(byId.Mode(), directly.Mode());
        QCOMPARE(byId.Separator(), directly.Separator());
        QCOMPARE(byId.ShowOutput(), directly.ShowOutput());
    }

    void argumentsAreCoerced()
    {
        Qel_Converter converter;
        QVariantList args{"Fe", 10, "Fe2O3", QVariant(), "2"};
        converter.Invoke(Qel_Converter::DispatchIdOf("Convert"), CallKind::Method, args);
        QCOMPARE(args[1], QVariant("10"));
        QCOMPARE(args[3], QVariant("14.3"));
        QCOMPARE(args[4], i16(2));
    }

    // SolveCompound's five arrays: those the member leaves alone come back as
    // the host passed them, those it writes as lists of its own types.
    void arraysLeftAloneComeBackAsPassed_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QVariantList>("passed");
        QTest::addColumn<QVariantList>("back");
        const QVariant none;
        const QVariant empty = QVariantList{};
        const QVariantList oldValues{QStringList{"", "Fe"}, QVariantList{0, 26}, QVariantList{0.0, 1.5},
                                     QVariantList{"0", "100"}, QVariantList{0.0f, 100.0f}};
        const QVariant noText = QVariantList{QString()};
        const QVariant noSlot = QVariantList{i16(0)};
        const QVariant noAmount = QVariantList{0.0f};
        const QVariantList oneEntryEach{noText, noSlot, noAmount, noAmount, noAmount};
        QTest::newRow("refused, empty lists stay lists") << "Na+" << QVariantList{empty, empty, empty, empty, empty}
                                                         << QVariantList{empty, empty, empty, empty, empty};
        QTest::newRow("refused, empty values stay empty")
            << "Na+" << QVariantList{none, none, none, none, none} << QVariantList{none, none, none, none, none};
        QTest::newRow("refused, old values as passed") << "Na+" << oldValues << oldValues;
        QTest::newRow("no elements, from empty values")
            << "co" << QVariantList{none, none, none, none, none} << oneEntryEach;
        QTest::newRow("no elements, from empty lists")
            << "co" << QVariantList{empty, empty, empty, empty, empty} << oneEntryEach;
        QTest::newRow("no elements, over old values") << "co" << oldValues << oneEntryEach;
    }
    void arraysLeftAloneComeBackAsPassed()
    {
        QFETCH(QString, formula);
        QFETCH(QVariantList, passed);
        QFETCH(QVariantList, back);
        Qel_Converter converter;
        QVariantList args = QVariantList{formula} + passed + QVariantList{i16(0), 0.0f, false};
        converter.Invoke(Qel_Converter::DispatchIdOf("SolveCompound"), CallKind::Method, args);
        QCOMPARE(shapes(args.mid(1, 5)), shapes(back));
        QCOMPARE(args[8], QVariant(true));
    }

    void errors_data()
    {
        QTest::addColumn<qint32>("dispatchId");
        QTest::addColumn<CallKind>("kind");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<Error::Code>("code");
        QTest::newRow("unknown id") << 0x12345678 << CallKind::Method << QVariantList{} << Error::Code::UnknownMember;
        QTest::newRow("unknown name") << Qel_Converter::DispatchIdOf("Solve") << CallKind::Method << QVariantList{}
                                      << Error::Code::UnknownMember;
        QTest::newRow("too few arguments")
            << 0x6003000E << CallKind::Method << QVariantList{} << Error::Code::WrongArgumentCount;
        QTest::newRow("too many arguments")
            << 0x68030000 << CallKind::PropertyGet << QVariantList{1} << Error::Code::WrongArgumentCount;
        QTest::newRow("property called as method")
            << 0x68030000 << CallKind::Method << QVariantList{} << Error::Code::WrongCallKind;
        QTest::newRow("write-only property read")
            << 0x68030003 << CallKind::PropertyGet << QVariantList{} << Error::Code::WrongCallKind;
        QTest::newRow("type mismatch") << 0x68030000 << CallKind::PropertyPut << QVariantList{"three"}
                                       << Error::Code::TypeMismatch;
        QTest::newRow("Integer out of range")
            << 0x68030000 << CallKind::PropertyPut << QVariantList{70000} << Error::Code::TypeMismatch;
    }
    void errors()
    {
        QFETCH(qint32, dispatchId);
        QFETCH(CallKind, kind);
        QFETCH(QVariantList, args);
        QFETCH(Error::Code, code);
        Qel_Converter converter;
        try {
            converter.Invoke(dispatchId, kind, args);
            QFAIL("no error");
        } catch (const Error &error) {
            QCOMPARE(error.code(), code);
        }
        QCOMPARE(converter.Mode(), qint16(1));
    }

    // A member's own failure reaches the host after the outputs it wrote.
    void memberFailureKeepsWrittenOutputs()
    {
        Qel_Converter converter;
        QVariantList args{"Fe.%", false, i16(-1), "", "", "", i16(0), "", i16(0), i16(0), 0.0f, 0.0f};
        try {
            converter.Invoke(Qel_Converter::DispatchIdOf("Strip"), CallKind::Method, args);
            QFAIL("no error");
        } catch (const Error &error) {
            QCOMPARE(error.code(), Error::Code::SubscriptOutOfRange);
        }
        QCOMPARE(args[3], QVariant("Fe."));
        QCOMPARE(args[6], i16(26));
        QCOMPARE(args[8], i16(1));
    }
};

QTEST_MAIN(LateBindingTest)
#include "tst_late_binding.moc"
