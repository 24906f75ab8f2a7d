// The layout on resize: a pure function on twips, and the form that follows it.
#include "FormFixture.h"

#include "control/ResizeLayout.h"

#include <QGroupBox>

using namespace QelCnv;

Q_DECLARE_METATYPE(QelCnv::TwipSize)
Q_DECLARE_METATYPE(QelCnv::ResizablePlaces)

namespace {

// The places after initialisation: design places with the frames at top 360.
ResizablePlaces initialPlaces()
{
    return {{0, 360, 3975, 1935}, {120, 360, 3975, 1815}, {0, 360, 4095, 2055},
            {0, 120, 2775, 1695}, {3000, 120, 855, 375},  {120, 720, 3855, 1215}};
}

} // namespace

namespace QTest {
template <>
char *toString(const TwipRect &place)
{
    return qstrdup(QByteArray::number(place.left) + ", " + QByteArray::number(place.top) + ", "
                   + QByteArray::number(place.width) + ", " + QByteArray::number(place.height));
}
} // namespace QTest

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void arrangedForSize_data()
    {
        QTest::addColumn<TwipSize>("size");
        QTest::addColumn<ResizablePlaces>("expected");
        ResizablePlaces worked = initialPlaces();
        worked.frame1 = worked.frame2 = worked.frame3 = {0, 360, 6000, 3590};
        worked.frame2.left = 120;
        worked.grid = {120, 720, 5780, 2770};
        worked.cmdSolve1.left = 4895;
        worked.txtOtp = {0, 120, 4845, 3500};
        QTest::newRow("worked example 6000 x 4000") << TwipSize{6000, 4000} << worked;

        // Heights below zero are refused; the grid's height uses the height Frame3 kept.
        ResizablePlaces low = initialPlaces();
        low.frame1.width = low.frame2.width = low.frame3.width = 6000;
        low.grid = {120, 720, 5780, 2055 - 720 - 100};
        low.cmdSolve1.left = 4895;
        low.txtOtp.width = 4845;
        QTest::newRow("H 300 keeps the heights") << TwipSize{6000, 300} << low;

        ResizablePlaces narrow = initialPlaces();
        narrow.frame1 = narrow.frame2 = narrow.frame3 = {0, 360, 1000, 3590};
        narrow.frame2.left = 120;
        narrow.grid = {120, 720, 780, 2770};
        narrow.cmdSolve1.left = -105;
        narrow.txtOtp.height = 3500;
        QTest::newRow("W 1000 keeps the text box width, button left negative") << TwipSize{1000, 4000} << narrow;
    }

    void arrangedForSize()
    {
        QFETCH(TwipSize, size);
        QFETCH(ResizablePlaces, expected);
        const ResizablePlaces arranged = QelCnv::arrangedForSize(initialPlaces(), size);
        QCOMPARE(arranged.frame1, expected.frame1);
        QCOMPARE(arranged.frame2, expected.frame2);
        QCOMPARE(arranged.frame3, expected.frame3);
        QCOMPARE(arranged.grid, expected.grid);
        QCOMPARE(arranged.cmdSolve1, expected.cmdSolve1);
        QCOMPARE(arranged.txtOtp, expected.txtOtp);
    }

    void formFollowsTheLayoutInPixels()
    {
        FormFixture form;
        const double dpiX = form.converter.logicalDpiX();
        const double dpiY = form.converter.logicalDpiY();
        form.converter.resize(400, 270);
        const ResizablePlaces expected =
            QelCnv::arrangedForSize(initialPlaces(), {pixelsToTwips(400, dpiX), pixelsToTwips(270, dpiY)});
        QCOMPARE(form.control("F1R")->geometry(), toPixels(expected.grid, dpiX, dpiY));
        QCOMPARE(form.control("Frame3")->geometry(), toPixels(expected.frame3, dpiX, dpiY));
        QCOMPARE(form.control("txtOtp")->geometry(), toPixels(expected.txtOtp, dpiX, dpiY));
        QCOMPARE(form.control("txtCompIn")->geometry(), toPixels({600, 480, 1215, 375}, dpiX, dpiY));
    }

    void growingThenShrinkingRestoresTheForm()
    {
        FormFixture form;
        const QSize before = form.converter.size();
        const QStringList names = {"Frame1", "Frame2", "Frame3", "txtOtp", "cmdSolve1", "F1R", "cmbUnitOut"};
        QList<QRect> geometry;
        for (const QString &name : names)
            geometry << form.control(qPrintable(name))->geometry();
        form.converter.resize(before * 3);
        form.converter.resize(10, 10);
        form.converter.resize(before);
        for (qsizetype i = 0; i < names.size(); ++i)
            QCOMPARE(form.control(qPrintable(names[i]))->geometry(), geometry[i]);
    }

    void initialSizeIsTheDesignedOne()
    {
        Qel_Converter converter;
        QCOMPARE(converter.size(), QSize(twipsToPixels(4095, converter.logicalDpiX()),
                                         twipsToPixels(2465, converter.logicalDpiY())));
    }
};

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
