// The program's outermost state: the request word the editor and the features use to ask the
// main loop to act, and the document's identity.
#pragma once
#include <cstdint>

#include "model/pstring.h"
#include "platform/runtime.h"

namespace qm {

// What the editor and the features ask of the main loop, in ControlCode. Any other value ends the
// program, with that value as its exit code.
enum ControlRequest : int16_t {
    NoRequest = 0,
    RequestWithdrawn = 19,           // the request was taken back; the dispatcher goes on
    BackspaceOutOfPickList = 60,     // Backspace left the name list; the typing carries it out
    LeaveDispatcher = 100,           // the cycle ends; the main loop resolves what was asked
    NewEditingCycle = 1000,          // the script changed as a whole; a new editing cycle starts
};

// The request word. It is the run time's exit code, so that a request to end carries the code.
inline int16_t& ControlCode = ExitCode;

extern uint8_t LayoutBottomRow;       // screen row of the bottom status line
extern uint8_t DocumentState;         // 3 suppresses timed saving and the empty-script leave request
extern PString<50> DocumentName;      // the open script's file name
extern PString<255> WorkDirectory;    // directory of the work files, without a trailing separator

void ResetProgramState();

} // namespace qm
