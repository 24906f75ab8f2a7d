// Hydrate rewriting and bracket pairing, the two steps before the element scan.
#include "formula/BracketPairing.h"
#include "formula/Hydrate.h"

#include <QtTest>

using namespace QelCnv;

class NotationTest : public QObject {
    Q_OBJECT
private slots:
    // clang-format off
    void hydrates_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("working");
        QTest::newRow("CuSO4*5H2O") << "CuSO4*5H2O" << "CuSO4(H2O)5";
        QTest::newRow("fractional multiplier") << "CaSO4*0.5H2O" << "CaSO4(H2O)0.5";
        QTest::newRow("no multiplier") << "CaO*H2O" << "CaO(H2O)";
        QTest::newRow("two hydrates") << "A*2B*3C" << "A(B)2(C)3";
        QTest::newRow("bracketed water kept") << "A*2(H2O)" << "A(H2O)2";
        QTest::newRow("number only after the mark") << "CaO*2" << "CaO*2";
        QTest::newRow("mark at the end") << "CaO*" << "CaO*";
        QTest::newRow("empty part between marks") << "A*2*3B" << "A()2(B)3";
        QTest::newRow("blanks skipped") << "MgCl2 * 6 H2O" << "MgCl2 (H2O)6";
        QTest::newRow("middle dot") << QString::fromUtf8("CuSO4·5H2O") << "CuSO4(H2O)5";
        QTest::newRow("bullet") << QString::fromUtf8("CuSO4•5H2O") << "CuSO4(H2O)5";
        QTest::newRow("dot operator") << QString::fromUtf8("CuSO4⋅5H2O") << "CuSO4(H2O)5";
        QTest::newRow("subscript multiplier") << QString::fromUtf8("A*₂B") << QString::fromUtf8("A(B)₂");
        QTest::newRow("no mark") << "Fe2O3" << "Fe2O3";
    }
    // clang-format on
    void hydrates()
    {
        QFETCH(QString, formula);
        QFETCH(QString, working);
        QCOMPARE(rewriteHydrates(formula), working);
    }

    void pairing_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<bool>("paired");
        QTest::addColumn<QList<qsizetype>>("closings"); // closing position of each group, in opening order
        QTest::newRow("none") << "H2O" << true << QList<qsizetype>{};
        QTest::newRow("nested") << "K3[Fe(CN)6]" << true << QList<qsizetype>{10, 8};
        QTest::newRow("mixed kinds") << "(H2O]" << true << QList<qsizetype>{4};
        QTest::newRow("round first, then square") << "[(])" << true << QList<qsizetype>{2, 3};
        QTest::newRow("counts differ") << "Ca(OH" << false << QList<qsizetype>{};
        QTest::newRow("closing first") << ")(" << false << QList<qsizetype>{};
        QTest::newRow("square before its opening") << "](" << false << QList<qsizetype>{};
    }
    void pairing()
    {
        QFETCH(QString, formula);
        QFETCH(bool, paired);
        QFETCH(QList<qsizetype>, closings);
        BracketPairs pairs;
        QCOMPARE(pairBrackets(formula, pairs), paired);
        if (!paired)
            return;
        QList<qsizetype> actual;
        for (const BracketGroup &group : pairs.groups)
            actual << group.close;
        QCOMPARE(actual, closings);
        for (qsizetype i = 1; i < pairs.closeOrder.size(); ++i)
            QVERIFY(pairs.groups[pairs.closeOrder[i - 1]].close < pairs.groups[pairs.closeOrder[i]].close);
    }
};

QTEST_APPLESS_MAIN(NotationTest)
#include "tst_notation.moc"
