// Feature routines that are not built yet. Each comment says what the routine will do.
#include "features/feature_calls.h"

#include "model/program_state.h"
#include "model/script_list.h"

namespace qm {


// The Edit menu: block and search commands.
void EditMenu(uint8_t, uint8_t, uint8_t, std::string_view) {}
// The edit commands of F10, F7 and Ctrl-X.
void EditKey(uint8_t) {}

// Switches a style on or off over a block inside one element.
void StyleBlock(uint8_t) {}
// Switches a style over a block that spans elements.
void StyleBlockAcross() {}

// Keeps the style switches paired before one is deleted.
void BeforeStyleCodeDeleted() {}
// The revision marks of the current element, on every full cycle while marking is on.
void RevisionPass() {}


// Ctrl-W.
void OnCtrlW() {}
// F2.
void OnF2(std::string_view, uint8_t) {}
// Alt-F2.
void OnAltF2() {}
// Ctrl-V.
void OnCtrlV() {}

void ResetFeatureState() { ScenePrefixInserted = 0; }

} // namespace qm
