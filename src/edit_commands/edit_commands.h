// The edit commands as a whole, for the program's reset.
#pragma once

namespace qm {

void ResetEditCommandState();

} // namespace qm
