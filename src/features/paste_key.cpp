// Ctrl-V: the clipboard pasted at the cursor.
#include "edit_commands/clipboard.h"
#include "features/feature_calls.h"

namespace qm {

void OnCtrlV() { PasteClipboard(); }

} // namespace qm
