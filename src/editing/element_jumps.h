// Bringing another element up, as the page keys, the scene keys and the Goto menu do.
#pragma once
#include <cstdint>

#include "model/element.h"

namespace qm {

// The nearest element from e on (forward) or back (backward) that is not a page break; null
// when there is none.
Element* TextElementFrom(Element* e, bool forward);

// Makes target current with the cursor at its start and shows it, after remembering the element
// the writer leaves in PreviousElement. atTop keeps it on the window's first row.
void JumpToElement(Element* target, bool atTop, uint8_t traceCode);

// Puts the cursor at the end of the current element and scrolls the window so that its last
// line shows.
void CursorToElementEnd();

} // namespace qm
