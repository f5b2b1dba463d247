// Putting the whole program back to its start-up state.
#include "shell/reset_state.h"

#include "console/console_state.h"
#include "dialogs/dialogs.h"
#include "dialogs/memory_guard.h"
#include "display/display.h"
#include "edit_commands/edit_commands.h"
#include "editing/cursor_movement.h"
#include "editing/dispatcher.h"
#include "features/feature_calls.h"
#include "files/document.h"
#include "files/settings_file.h"
#include "input/input_events.h"
#include "menus/menus.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/title_page.h"
#include "names/character_names.h"
#include "pagination/element_linking.h"
#include "pagination/layout_groups.h"
#include "pagination/pagination.h"
#include "pick_list/pick_list.h"
#include "platform/heap.h"
#include "platform/platform_state.h"
#include "printing/printer_channel.h"
#include "shell/shell.h"
#include "spelling/spelling.h"

namespace qm {

// Every folder but the settings back to its start-up state, on a new heap of the settings' size.
static void ResetAllButSettings()
{
    InstallLayerHooks();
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
    ResetCursorMovement();
    ResetDispatcher();
    ResetMemoryGuard();
    ResetInputState();
    ResetConsoleState();
    ResetPickList();
    ResetCharacterNames();
    ResetPrinterChannel();
    ResetDialogState();
    ResetFeatureState();
    ResetFileState();
    ResetMenuState();
    ResetEditCommandState();
    ResetSpellingState();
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
    if (gSettings.HeapBudget != HeapBudget()) {
        // A heap of the writer's size; the file is read once more so that its problems are still
        // there to be shown at start-up.
        ResetAllButSettings();
        ReadWriterSettings();
    }
    // The new script was made before the settings were read: its one element takes the writer's
    // Action format, as every Action typed after it does.
    FirstElement->Format = gSettings.ActionFormat;
}

} // namespace qm
