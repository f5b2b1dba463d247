// The console services' state and its start-up values.
#include "console/console_state.h"

namespace qm {

ConsoleState gConsoleState;

void ResetConsoleState() { gConsoleState = {}; }

} // namespace qm
