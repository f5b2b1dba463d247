// Putting the console services back to their start-up state.
#pragma once

namespace qm {

void ResetConsoleState();

} // namespace qm
