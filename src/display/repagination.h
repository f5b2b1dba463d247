// Repaginating while the writer works, so that the edit buffer, the cursor and the window row
// stay on the same character.
#pragma once

namespace qm {

void Repaginate(bool redraw);
void RepaginateNow(bool redraw);

} // namespace qm
