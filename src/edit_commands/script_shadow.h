// The writer's script as the undo record last saw it, and what the commands since changed in it.
// The script is not read whole for that: an element whose text copy, format and name suffix are
// as they were is known to give the same record, so only the stretch around the change (with
// the automatic page breaks whose decisions it may move) is read again.
#pragma once
#include <cstdint>
#include <vector>

#include "edit_commands/gap_vector.h"
#include "files/script_file.h"

namespace qm {

// Where the cursor stands in the writer's script: a record and a position in its text.
struct ScriptCursor {
    uint32_t Record = 0;
    uint32_t Pos = 0;
    // The edit buffer held nothing, not even the blank an emptied element is kept as: the display
    // leaves such an element's laid-out margins as they were.
    bool EmptyBuffer = false;
};

// A run of the writer's script that changed: at Index the records Before became After.
struct ScriptChange {
    uint32_t Index = 0;
    std::vector<ScriptRecord> Before;
    std::vector<ScriptRecord> After;
    bool Empty() const { return Before.empty() && After.empty(); }
};

// Takes the whole script as it stands now; returns where the cursor stands in it.
ScriptCursor TakeScriptShadow();
// Finds what changed since the shadow was last taken or brought up to date, and brings it up to
// date; cursor receives where the cursor now stands. With nearCursor the change is looked for
// only round the cursor (for commands that change the script only there), when that can be done.
ScriptChange UpdateScriptShadow(ScriptCursor& cursor, bool nearCursor);
// The writer's script as last taken.
const GapVector<ScriptRecord>& ShadowRecords();

void ResetScriptShadow();

} // namespace qm
