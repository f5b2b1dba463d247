// Start-up, the main loop that runs editing cycles, shut-down, and the hooks the shell installs
// for memory exhaustion, Ctrl-Break and the lower layers.
#pragma once
#include <cstdint>

#include "platform/runtime.h"
#include "shell/shell_state.h"

namespace qm {

void StartUp();
void MainLoop();
[[noreturn]] void ShutDown();
int HeapErrorHandler(uint16_t size);
void CtrlBreakHandler();
// Points each hook declared in a lower layer at the routine of the higher layer that serves it.
// Every run and every reset of the program goes through it before anything else happens.
void InstallLayerHooks();

// The three routines an editing cycle is made of. MainLoop runs the program's own
// (BeginEditing, RunDispatcher, ResolveControlCode); a test may run others through the same loop.
struct EditingCycle {
    void (*Begin)();
    void (*Dispatch)();
    void (*Resolve)();
};
void RunEditingCycles(const EditingCycle& cycle);

} // namespace qm
