// The program's outermost state: the request word the editor and the features use to ask the
// main loop to act, and the document's identity.
#pragma once
#include <cstdint>

#include "model/pstring.h"
#include "platform/runtime.h"

namespace qm {

// Requests to the main loop: 0 none, 19 withdrawn, 60 (pick list), 100 leave the dispatcher,
// 1000 start a new editing cycle, other values end the program. It is the run time's exit code.
inline int16_t& ControlCode = ExitCode;

extern uint8_t LayoutBottomRow;       // screen row of the bottom status line
extern uint8_t DocumentState;         // 3 suppresses timed saving and the empty-script leave request
extern PString<50> DocumentName;      // the open script's file name
extern PString<255> WorkDirectory;    // directory of the work files, without a trailing separator
extern BreakHandler SavedBreakVector; // the Ctrl-Break vector found at start-up, given back at shut-down
extern ExitRoutine SavedExitProc;     // the exit routine found at start-up; the crash save chains to it

void ResetProgramState();

} // namespace qm
