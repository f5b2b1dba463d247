// The shell's own state and its start-up values.
#include "shell/shell_state.h"

namespace qm {

ShellState gShellState;

void ResetShellState() { gShellState = {}; }

} // namespace qm
