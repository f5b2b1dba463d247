// Feature routines that are not built yet. Each comment says what the routine will do; a key or
// a menu row that reaches one of the commands here tells the writer, in one line, that the
// command is not there yet.
#include "features/feature_calls.h"

#include <string>

#include "dialogs/dialogs.h"

#include "model/program_state.h"
#include "model/script_list.h"

namespace qm {

static void SayNotThereYet(std::string_view command)
{
    std::string line(command);
    line += " is not there yet.";
    ShowNote({line});
}

// Ctrl-W.
void OnCtrlW() { SayNotThereYet("Ctrl+W"); }

void ResetFeatureState() { ScenePrefixInserted = 0; }

} // namespace qm
