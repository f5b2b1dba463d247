// The exit routine: after a fatal error it saves the script as ExitSave and reports; after a
// normal end it removes the work files. A closed terminal (SIGHUP) or a request to terminate
// (SIGTERM) saves the script as ExitSave too, and the program then ends cleanly.
#pragma once
#include "model/program_state.h"
#include "shell/shell_state.h"

namespace qm {

void CrashSave();

// Called by the host, outside its signal handler, when SIGHUP or SIGTERM has arrived: saves the
// open script under ExitSave and ends the program with exit code 128 + signalNumber. The exit
// routine then keeps EXITSAVE.SCR and shows no crash report.
[[noreturn]] void SaveAndEndOnSignal(int signalNumber);

} // namespace qm
