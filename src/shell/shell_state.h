// The shell's own state: what start-up found and gives back at the end, and the signal ending the
// program, each field with its start-up value. ResetShellState assigns a fresh record.
#pragma once
#include "platform/runtime.h"

namespace qm {

struct ShellState {
    BreakHandler SavedBreakVector = nullptr;  // the Ctrl-Break vector found at start-up, given back at shut-down
    ExitRoutine SavedExitProc = nullptr;      // the exit routine found at start-up; the crash save chains to it
    int EndingSignal = 0;                     // the signal that is ending the program, 0 when none
};
extern ShellState gShellState;

// The fields by their own names, bound at compile time: a read is a read of the field itself.
inline constexpr BreakHandler& SavedBreakVector = gShellState.SavedBreakVector;
inline constexpr ExitRoutine& SavedExitProc = gShellState.SavedExitProc;
inline constexpr int& EndingSignal = gShellState.EndingSignal;

void ResetShellState();

} // namespace qm
