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

// The document's identity and the screen's layout, each field with its start-up value;
// ResetProgramState assigns a fresh record.
struct ProgramState {
    uint8_t LayoutBottomRow = 24;   // screen row of the bottom status line
    uint8_t DocumentState = 3;      // 3 suppresses timed saving and the empty-script leave request
    PString<50> DocumentName;       // the open script's file name
    PString<255> WorkDirectory;     // directory of the work files, without a trailing separator
};
extern ProgramState gProgramState;

// The fields by their own names, bound at compile time: a read is a read of the field itself.
inline constexpr uint8_t& LayoutBottomRow = gProgramState.LayoutBottomRow;
inline constexpr uint8_t& DocumentState = gProgramState.DocumentState;
inline constexpr PString<50>& DocumentName = gProgramState.DocumentName;
inline constexpr PString<255>& WorkDirectory = gProgramState.WorkDirectory;

void ResetProgramState();

} // namespace qm
