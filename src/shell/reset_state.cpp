// Putting the whole program back to its start-up state.
#include "shell/reset_state.h"

#include "files/settings_file.h"
#include "interchange/script_exchange.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/title_page.h"
#include "platform/heap.h"
#include "spelling/spelling.h"

namespace qm {

void ResetSettings() { gSettings = Settings(); }

// Every folder but the settings back to its start-up state, on a new heap of the settings' size.
static void ResetAllButSettings()
{
    ResetPlatformState();
    InitHeap(gSettings.HeapBudget);
    ResetProgramState();
    ResetScriptList();
    ResetTitlePage();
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
    ResetSpellingState();
    ResetInterchangeState();
    NewScriptList();
}

void ResetAllState()
{
    ResetSettings();
    ResetAllButSettings();
}

void ResetWithWriterSettings()
{
    ResetAllState();
    ReadWriterSettings();
    if (gSettings.HeapBudget == HeapBudget())
        return;
    // The settings file is read again at start-up, where its problems are shown.
    ResetAllButSettings();
}

} // namespace qm
