// Putting the whole program back to its start-up state.
#include "shell/reset_state.h"

#include "model/script_list.h"
#include "model/settings.h"
#include "platform/heap.h"

namespace qm {

void ResetSettings() { gSettings = Settings(); }

void ResetAllState()
{
    ResetSettings();
    ResetPlatformState();
    InitHeap(gSettings.HeapBudget);
    ResetProgramState();
    ResetScriptList();
    ResetFormatCodes();
    ResetLayoutGroups();
    ResetPagination();
    ResetDisplayState();
    ResetEditorState();
    ResetMemoryGuard();
    ResetInputState();
    ResetConsoleState();
    ResetCharacterNames();
    ResetPrinterChannel();
    ResetDialogState();
    ResetFeatureState();
    ResetFileState();
    NewScriptList();
}

} // namespace qm
