// The program's outermost state.
#include "shell/program_state.h"

#include "platform/end_signals.h"
#include "shell/crash_save.h"

namespace qm {

// Holds the document's identity and the saved hooks with their start-up values. ResetProgramState
// repeats those values, so a changed default must be changed in both places.
uint8_t LayoutBottomRow = 24;
uint8_t DocumentState = 3;
PString<50> DocumentName;
PString<255> WorkDirectory;
BreakHandler SavedBreakVector = nullptr;
ExitRoutine SavedExitProc = nullptr;

void ResetProgramState()
{
    // ControlCode is another name for ExitCode, so this clears the exit code too.
    ControlCode = 0;
    LayoutBottomRow = 24;
    DocumentState = 3;
    DocumentName.Clear();
    WorkDirectory.Clear();
    SavedBreakVector = nullptr;
    EndingSignal = 0;
    OnEndSignal = nullptr;
    SavedExitProc = nullptr;
}

} // namespace qm
