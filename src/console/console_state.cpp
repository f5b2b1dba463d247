// Putting the console services back to their start-up state.
#include "shell/reset_state.h"

#include "console/file_closing.h"

namespace qm {

void ResetConsoleState() { PendingIO = 0; }

} // namespace qm
