// Putting the edit commands back to their start-up state.
#include "edit_commands/clipboard.h"
#include "edit_commands/undo_history.h"
#include "edit_commands/edit_commands.h"

namespace qm {

void ResetEditCommandState()
{
    ResetUndoHistory();
    ResetClipboard();
}

} // namespace qm
