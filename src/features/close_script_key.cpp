// Ctrl-F4: closes the script, asking first about unsaved changes; an empty, untitled script takes
// its place, as after File, New.
#include "features/document.h"
#include "features/feature_calls.h"
#include "features/menus.h"
#include "shell/program_state.h"

namespace qm {

void OnCtrlF4()
{
    if (!ConfirmLeavingScript())
        return;
    StartNewScript();
    ControlCode = 1000;
}

} // namespace qm
