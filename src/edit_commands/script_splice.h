// Putting records of the writer's script in the place of a run of it, in the list itself.
#pragma once
#include <cstdint>
#include <vector>

#include "edit_commands/script_shadow.h"

namespace qm {

// Replaces the `count` records of the writer's script from `index` on with `records` and puts
// the cursor at `cursor`. The automatic pagination is taken out first; it comes back at the
// next pause, as after any edit. False, with the script unchanged, when memory runs out.
bool ReplaceScriptRun(uint32_t index, uint32_t count, const std::vector<ScriptRecord>& records, ScriptCursor cursor);

} // namespace qm
