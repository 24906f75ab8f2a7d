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
        QCOMPARE(form.control("Frame3")->geometry(), toPixels(expected.frame3, dpiX, dpiY));
        QCOMPARE(form.control("cmdSolve1")->geometry(), toPixels(expected.cmdSolve1, dpiX, dpiY));
        QCOMPARE(form.control("txtCompIn")->geometry(), toPixels({600, 480, 1215, 375}, dpiX, dpiY));
        // The grid and the text box give up at their bottoms the rows of their panels' status lines.
        const QelCnv::ShownPlaces shown =
            QelCnv::fitStatusLines(expected,
                                   {pixelsToTwips(form.control("lblStatus2")->height(), dpiY),
                                    pixelsToTwips(form.control("lblStatus3")->height(), dpiY)});
        for (const auto &[name, place] : {std::pair{"F1R", expected.grid}, std::pair{"txtOtp", expected.txtOtp}}) {
            const QRect geometry = form.control(name)->geometry();
            const QRect specified = toPixels(place, dpiX, dpiY);
            QCOMPARE(geometry.topLeft(), specified.topLeft());
            QCOMPARE(geometry.width(), specified.width());
            QVERIFY(geometry.height() < specified.height());
        }
        QCOMPARE(form.control("F1R")->geometry(), toPixels(shown.grid, dpiX, dpiY));
        QCOMPARE(form.control("txtOtp")->geometry(), toPixels(shown.txtOtp, dpiX, dpiY));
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

    // The status lines: the text box and the grid give up the height of their
    // lines at the bottom; the converter's line takes the band under its rows.
    void fitStatusLines()
    {
        ResizablePlaces places = QelCnv::arrangedForSize(initialPlaces(), {6000, 4000});
        const QelCnv::ShownPlaces shown = QelCnv::fitStatusLines(places, {450, 225});
        QCOMPARE(shown.converterStatus, (TwipRect{120, 1815, 5760, 3590 - 45 - 1815}));
        // Frame2 is 3590 high: the line ends 60 above its bottom, the box 60 above the line.
        QCOMPARE(shown.textStatus, (TwipRect{60, 3590 - 60 - 450, 4895 + 855 - 60, 450}));
        QCOMPARE(shown.txtOtp, (TwipRect{0, 120, 4845, 3590 - 60 - 450 - 60 - 120}));
        // The grid's line ends where the grid ended; the grid keeps 60 above it.
        QCOMPARE(shown.gridStatus, (TwipRect{120, 720 + 2770 - 225, 5780, 225}));
        QCOMPARE(shown.grid, (TwipRect{120, 720, 5780, 2770 - 225 - 60}));
        // Nothing is ever taller than its specified place, nor below zero.
        const QelCnv::ShownPlaces tall = QelCnv::fitStatusLines(places, {9000, 9000});
        QCOMPARE(tall.txtOtp.height, 0);
        QCOMPARE(tall.grid.height, 0);
        const QelCnv::ShownPlaces none = QelCnv::fitStatusLines(places, {0, 0});
        QCOMPARE(none.grid.height, 2770 - 60);
        QCOMPARE(none.txtOtp.height, 3590 - 60 - 60 - 120);
    }

    void initialSizeIsTheDesignedOne()
    {
        Qel_Converter converter;
        QCOMPARE(converter.size(),
                 QSize(twipsToPixels(4095, converter.logicalDpiX()), twipsToPixels(2465, converter.logicalDpiY())));
    }
};

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
