#pragma once

#include <QRect>

#include <cmath>

namespace QelCnv {

// Lengths in twips, 1440 to the logical inch.
constexpr double kTwipsPerInch = 1440.0;

// A place inside the parent, in twips: left, top, width, height.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const TwipRect &, const TwipRect &) = default;
};

struct TwipSize {
    int width = 0;
    int height = 0;
};

// px = round(twips * dpi / 1440).
inline int twipsToPixels(int twips, double dpi) { return int(std::lround(twips * dpi / kTwipsPerInch)); }

inline int pixelsToTwips(int pixels, double dpi) { return int(std::lround(pixels * kTwipsPerInch / dpi)); }

inline QRect toPixels(const TwipRect &place, double dpiX, double dpiY)
{
    return {twipsToPixels(place.left, dpiX), twipsToPixels(place.top, dpiY), twipsToPixels(place.width, dpiX),
            twipsToPixels(place.height, dpiY)};
}

} // namespace QelCnv
