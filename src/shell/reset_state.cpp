// Putting the whole program back to its start-up state.
#include "shell/reset_state.h"

#include "console/console_state.h"
#include "dialogs/dialogs.h"
#include "display/display.h"
#include "editing/editor_state.h"
#include "editing/memory_guard.h"
#include "features/feature_calls.h"
#include "files/document.h"
#include "files/settings_file.h"
#include "input/input_events.h"
#include "interchange/script_exchange.h"
#include "menus/menus.h"
#include "model/format_codes.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/title_page.h"
#include "names/character_names.h"
#include "pagination/layout_groups.h"
#include "pagination/pagination.h"
#include "platform/heap.h"
#include "platform/platform_state.h"
#include "printing/printer_channel.h"
#include "shell/shell.h"
#include "spelling/spelling.h"

namespace qm {

// Every folder but the settings back to its start-up state, on a new heap of the settings' size.
static void ResetAllButSettings()
{
    ResetPlatformState();
    InitHeap(gSettings.HeapBudget);
    ResetProgramState();
    ResetShellState();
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
    ResetMenuState();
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
