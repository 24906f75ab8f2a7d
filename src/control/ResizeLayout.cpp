#include "ResizeLayout.h"

#include <QtGlobal>

namespace QelCnv {

namespace {

// A platform refuses negative sizes; the length then stays as it was.
void setLength(int &length, int value)
{
    if (value >= 0)
        length = value;
}

} // namespace

ResizablePlaces arrangedForSize(ResizablePlaces places, TwipSize size)
{
    const int w = size.width;
    const int h = size.height;
    setLength(places.frame1.width, w);
    setLength(places.frame2.width, w);
    setLength(places.frame1.height, h - places.frame1.top - 50);
    setLength(places.frame2.height, h - places.frame2.top - 50);
    setLength(places.frame3.height, h - places.frame3.top - 50);
    setLength(places.frame3.width, w);
    setLength(places.grid.height, places.frame3.height - places.grid.top - 100);
    setLength(places.grid.width, places.frame3.width - places.grid.left - 100);
    places.cmdSolve1.left = places.frame2.width - places.cmdSolve1.width - 250;
    setLength(places.txtOtp.width, w - places.cmdSolve1.width - 300);
    setLength(places.txtOtp.height, h - 500);
    return places;
}

StatusPlaces statusPlacesFor(const ResizablePlaces &places)
{
    constexpr int kMargin = 120;
    constexpr int kConverterTop = 1830; // under the digits row
    constexpr int kGap = 60;
    const TwipRect &button = places.cmdSolve1;
    const int textTop = button.top + button.height + kGap;
    return {
        {kMargin, kConverterTop, qMax(places.frame1.width - 2 * kMargin, 0), 210},
        {button.left, textTop, button.width, qMax(places.frame2.height - textTop - kGap, 0)},
        {kMargin, 10, qMax(places.frame3.width - 2 * kMargin, 0), 225},
    };
}

} // namespace QelCnv
