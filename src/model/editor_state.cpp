// The editor's state between commands.
#include "model/editor_state.h"

namespace qm {

EditorState gEditorState;

void ResetEditorState() { gEditorState = {}; }

} // namespace qm
