// Placing the editing cursor at the mouse pointer, and settling which way a block runs.
#pragma once

namespace qm {

void PlaceCursorAtMouse();
// The part of PlaceCursorAtMouse after the walk: with the current element laid out, puts the
// cursor on the text line under the pointer's row, at its column or the line's last position.
void PlaceCursorOnPointerRow();
void FixBlockDirection();

} // namespace qm
