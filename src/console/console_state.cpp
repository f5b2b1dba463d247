// Putting the console services back to their start-up state.
#include "shell/reset_state.h"

namespace qm {

void ResetConsoleState() {}

} // namespace qm
