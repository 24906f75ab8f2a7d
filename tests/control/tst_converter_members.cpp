// The control's formula and conversion members, called as a host calls them.
#include <QelCnv/Qel_Converter.h>

#include <QLocale>
#include <QtTest>

using QelCnv::Qel_Converter;

class ConverterMembersTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void newInstanceDefaults()
    {
        Qel_Converter converter;
        QCOMPARE(converter.ShowOutput(), false);
        QCOMPARE(converter.Separator(), QStringLiteral("/"));
        QCOMPARE(converter.Mode(), qint16(1));
    }

    void propertiesKeepWhatIsWritten()
    {
        Qel_Converter converter;
        converter.setSeparator(QString());
        QCOMPARE(converter.Separator(), QString());
        converter.setShowOutput(true);
        QCOMPARE(converter.ShowOutput(), true);
        converter.setStandardFormat(QStringLiteral("Fe2O3"));
        QCOMPARE(converter.GetStandardFormat(QStringLiteral("Fe")), QString());
    }

    void reportFollowsShowOutput()
    {
        Qel_Converter converter;
        QList<QString> elements;
        QList<qint16> slotNumbers;
        QList<float> atoms, atomicPercent, weightPercent;
        float molarMass = 0;
        bool error = true;
        converter.SolveCompound(QStringLiteral("H2O"), elements, slotNumbers, atoms, atomicPercent, weightPercent, 0,
                                molarMass, error);
        QCOMPARE(converter.reportText(), QString());
        converter.setShowOutput(true);
        converter.SolveCompound(QStringLiteral("H2O"), elements, slotNumbers, atoms, atomicPercent, weightPercent, 0,
                                molarMass, error);
        QVERIFY(converter.reportText().startsWith(QStringLiteral("H2O\r\nNumber of atoms\r\nH=2\r\n")));
    }

    void stripFailureReachesTheHost()
    {
        Qel_Converter converter;
        QString elementPart, separator, unit, element;
        qint16 iElement = 0, form = 0, iUnit = 0;
        float molarMass = -1, atoms = -1;
        try {
            converter.Strip(QStringLiteral("Fe.%"), false, -1, elementPart, separator, unit, iElement, element, form,
                            iUnit, molarMass, atoms);
            QFAIL("Strip of \"Fe.%\" must fail");
        } catch (const QelCnv::Error &error) {
            QCOMPARE(error.code(), QelCnv::Error::Code::SubscriptOutOfRange);
        }
        QCOMPARE(elementPart, QStringLiteral("Fe."));
        QCOMPARE(form, qint16(1));
        QCOMPARE(molarMass, -1.0f);
    }

    void conversionsThroughTheControl()
    {
        Qel_Converter converter;
        QString value;
        qint16 digits = 0;
        converter.Convert2(QStringLiteral("Fe/%"), QStringLiteral("10"), QStringLiteral("Fe2O3/ppm"), value, digits);
        QCOMPARE(value, QStringLiteral("142974"));
        digits = 2;
        converter.Convert(QStringLiteral("Fe"), QStringLiteral("10"), QStringLiteral("Fe2O3"), value, digits);
        QCOMPARE(value, QStringLiteral("14.3"));
        QCOMPARE(converter.Round(2.5, 0), QVariant(3.0f));
        QVERIFY(converter.IsCompound(QStringLiteral("K3[Fe(CN)6]")));
        QVERIFY(converter.IsInCompound(QStringLiteral("SiO2"), QStringLiteral("CaO")));
    }
};

QTEST_MAIN(ConverterMembersTest)
#include "tst_converter_members.moc"
