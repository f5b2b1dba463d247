// The main loop: editing cycles, one after another, until a request ends the program.
#include "shell/shell.h"

#include "editing/dispatcher.h"
#include "features/feature_calls.h"
#include "model/program_state.h"

namespace qm {

void RunEditingCycles(const EditingCycle& cycle)
{
    for (;;) {
        cycle.Begin();
        for (;;) {
            cycle.Dispatch();
            if (ControlCode == NoRequest)
                continue;
            cycle.Resolve();
            if (ControlCode != RequestWithdrawn)
                break;
            ControlCode = NoRequest;
        }
        if (ControlCode != NewEditingCycle)
            return;
    }
}

void MainLoop() { RunEditingCycles({BeginEditing, RunDispatcher, ResolveControlCode}); }

} // namespace qm
