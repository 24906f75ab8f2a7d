#pragma once

#include "Twips.h"

namespace QelCnv {

// The places that follow the control's size.
struct ResizablePlaces {
    TwipRect frame1;
    TwipRect frame2;
    TwipRect frame3;
    TwipRect txtOtp;
    TwipRect cmdSolve1;
    TwipRect grid;

    friend bool operator==(const ResizablePlaces &, const ResizablePlaces &) = default;
};

/*!
 * The places for a control of `size` (W by H twips): the frames take the
 * width W and reach to 50 above the bottom, the grid fills its frame to 100
 * from the right and bottom edges, the text panel's button keeps 250 from the
 * right edge of its frame, and its text box is W minus the button's width
 * minus 300 wide and H minus 500 high. Each step reads what the steps before
 * it set; a step that gives a negative width or height leaves that length as
 * it was (a left edge may be negative). Lefts and tops stay, apart from the
 * button's left. Example: frames at top 360, W 6000, H 4000 -> frames
 * 6000 x 3590, grid 5780 x 2770, button left 4895, text box 4845 x 3500.
 */
ResizablePlaces arrangedForSize(ResizablePlaces places, TwipSize size);

// The panels' status lines, which follow their panels and take nothing of
// their places: the converter's in the band under its rows, the text panel's
// under its button and as wide, the grid panel's in the band above its formula box.
struct StatusPlaces {
    TwipRect converter;
    TwipRect text;
    TwipRect grid;
};
StatusPlaces statusPlacesFor(const ResizablePlaces &places);

} // namespace QelCnv
