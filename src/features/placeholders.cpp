// Feature routines that are not built yet. Each comment says what the routine will do.
#include "features/feature_calls.h"

#include "model/program_state.h"
#include "model/script_list.h"

namespace qm {


// The Print menu.
void PrintMenu(uint8_t, uint8_t, uint8_t, std::string_view) {}


// The revision marks of the current element, on every full cycle while marking is on.
void RevisionPass() {}


// Ctrl-W.
void OnCtrlW() {}
// F2.
void OnF2(std::string_view, uint8_t) {}
// Alt-F2.
void OnAltF2() {}

void ResetFeatureState() { ScenePrefixInserted = 0; }

} // namespace qm
