// Where a transition stands on its line, which its text decides: the screen draws it there and
// pagination wraps it there, so its line count never depends on when it was last drawn.
#pragma once
#include <cstdint>

#include "model/element.h"

namespace qm {

struct TransitionPlace {
    uint8_t LeftMargin;   // the column the text starts in
    uint8_t ScreenWidth;  // the columns of a line on the screen
};

// With TransitionsFlushRight a transition of `textLength` characters ends at its right margin;
// otherwise it starts at the transition format's margin and grows to the left when it is too long,
// at most to one column left of the action margin.
TransitionPlace PlaceTransition(const ElementFormat& f, uint16_t textLength);

} // namespace qm
