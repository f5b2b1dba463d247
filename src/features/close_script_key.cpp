// Ctrl-F4: closes the script as File, New does, asking first about unsaved changes; an empty,
// untitled script takes its place.
#include "features/feature_calls.h"
#include "menus/menus.h"

namespace qm {

void OnCtrlF4() { NewScriptCommand(); }

} // namespace qm
