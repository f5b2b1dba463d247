// Putting the console services back to their start-up state.
#include "console/console_state.h"

#include "console/file_closing.h"
#include "console/screen_services.h"

namespace qm {

void ResetConsoleState()
{
    ResetScreenServices();
    PendingIO = 0;
}

} // namespace qm
