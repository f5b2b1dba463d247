// Shut-down: the features' last work, the screen and the Ctrl-Break vector given back, and a
// normal stop (the exit routine then finds no error and removes the work files).
#include "shell/shell.h"

#include "features/feature_calls.h"
#include "model/program_state.h"
#include "platform/runtime.h"
#include "platform/text_console.h"

namespace qm {

void ShutDown()
{
    EndEditing();
    NormalVideo();
    SelectTextMode(LastTextMode);
    SetBreakVector(SavedBreakVector);
    Halt(0);
}

} // namespace qm
