// The shell's own state: what start-up found and gives back at the end.
#include "shell/shell.h"

#include "shell/crash_save.h"

namespace qm {

BreakHandler SavedBreakVector = nullptr;
ExitRoutine SavedExitProc = nullptr;

void ResetShellState()
{
    SavedBreakVector = nullptr;
    SavedExitProc = nullptr;
    EndingSignal = 0;
}

} // namespace qm
