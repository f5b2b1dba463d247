// The main loop: editing cycles, one after another, until a request ends the program.
#include "shell/shell.h"

#include "editing/dispatcher.h"
#include "features/feature_calls.h"
#include "shell/program_state.h"

namespace qm {

// ControlCode values the main loop acts on.
static constexpr int16_t RequestWithdrawn = 19;
static constexpr int16_t NewEditingCycle = 1000;

void RunEditingCycles(const EditingCycle& cycle)
{
    for (;;) {
        cycle.Begin();
        for (;;) {
            cycle.Dispatch();
            if (ControlCode == 0)
                continue;
            cycle.Resolve();
            if (ControlCode != RequestWithdrawn)
                break;
            ControlCode = 0;
        }
        if (ControlCode != NewEditingCycle)
            return;
    }
}

void MainLoop() { RunEditingCycles({BeginEditing, RunDispatcher, ResolveControlCode}); }

} // namespace qm
