// The left margin of a transition, placed by the length of its text.
#include "pagination/transition_margin.h"

#include "model/settings.h"

namespace qm {

TransitionPlace PlaceTransition(const ElementFormat& f, uint16_t textLength)
{
    if (gSettings.TransitionsFlushRight) {
        uint8_t left = f.LeftMargin;
        // Empty text keeps the format's own margin; text as long as the right margin or longer
        // starts in column 1, since the subtraction would give 0 or less. With right margin 75, 10
        // characters start at 65.
        if (textLength > 0)
            left = textLength < f.RightMargin ? static_cast<uint8_t>(f.RightMargin - textLength) : 1;
        return {left, static_cast<uint8_t>(f.RightMargin - left + 1)};
    }
    const ElementFormat& tf = gSettings.TransitionFormat;
    TransitionPlace p = {tf.LeftMargin, static_cast<uint8_t>(tf.RightMargin - tf.LeftMargin - 1)};
    // Each step left widens the line by one, so margin 60 and width 14 become 53 and 21 for 20
    // characters; the test against 0 keeps the unsigned margin from wrapping.
    while (textLength >= p.ScreenWidth && p.LeftMargin >= gSettings.ActionFormat.LeftMargin && p.LeftMargin > 0) {
        --p.LeftMargin;
        ++p.ScreenWidth;
    }
    return p;
}

} // namespace qm
