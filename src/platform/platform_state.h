// Putting the virtual PC back to its power-on state.
#pragma once

namespace qm {

void ResetPlatformState();

} // namespace qm
