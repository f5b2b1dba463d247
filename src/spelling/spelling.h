// The spelling as a whole, for the program's reset.
#pragma once

namespace qm {

void ResetSpellingState();

} // namespace qm
