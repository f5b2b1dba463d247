// Putting the console services back to their start-up state.
#include "shell/reset_state.h"

#include "console/screen_services.h"

namespace qm {

void ResetConsoleState() { ResetScreenServices(); }

} // namespace qm
