// The File menu: a new script, opening a file by its path, saving, saving under another name,
// and leaving the program. Every command that would drop unsaved changes asks first. The ending
// of a file's name chooses its format: .scr, Fountain (.fountain, .spmd, .txt) or FDX (.fdx).
#include <string>

#include "dialogs/dialogs.h"
#include "features/feature_calls.h"
#include "files/document.h"
#include "files/path_prompt.h"
#include "interchange/script_exchange.h"
#include "menus/menus.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "pick_list/pick_list.h"
#include "platform/file_store.h"

namespace qm {

enum FileCommand : uint16_t { NewCommand = 1, OpenCommand, SaveCommand, SaveAsCommand, ExitCommand };

static void FillFileItems()
{
    SetMessage({"~New", "~Open...", "~Save", "Save ~As...", "E~xit"});
}

static bool AskSaveAs()
{
    std::string path = ScriptPath;
    if (!AskPath("Save As", path))
        return false;
    return SaveScriptInAnyFormatAs(path.c_str());
}

static bool SaveCurrent() { return ScriptPath[0] ? SaveDocument() : AskSaveAs(); }

// The Save and Save As commands say where the script went; a save on the way out does not hold
// the writer up.
static void TellSaved()
{
    ShowNote({"The script was saved to", ShownPath(AbsolutePath(ScriptPath), NoteRoom)});
}

bool ConfirmLeavingScript()
{
    if (!ScriptChanged())
        return true;
    int line = PutMessageText(1, "Save the changes to " + std::string(DocumentName.View()) + "?");
    MessageLines[line].Clear();
    if (AskYesNo(MessageKind::Alert))
        return SaveCurrent();
    line = PutMessageText(1, "Leave " + std::string(DocumentName.View()) + " without saving?");
    line = PutMessageText(line, "The changes since the last save will be lost.");
    MessageLines[line].Clear();
    return AskYesNo(MessageKind::Alert);
}

void SaveScriptCommand()
{
    if (SaveCurrent())
        TellSaved();
}

void NewScriptCommand()
{
    if (!ConfirmLeavingScript())
        return;
    StartNewScript();
    ControlCode = NewEditingCycle;
}

static void OpenCommandChosen()
{
    if (!ConfirmLeavingScript())
        return;
    std::string path;
    if (!AskPath("Open", path) || OpenedInOtherDocument(path.c_str()))
        return;
    if (OpenScriptInAnyFormat(path.c_str()))
        ControlCode = NewEditingCycle;
}

static void CarryOut(uint16_t command)
{
    switch (command) {
    case NewCommand:
        NewScriptCommand();
        break;
    case OpenCommand:
        OpenCommandChosen();
        break;
    case SaveCommand:
        SaveScriptCommand();
        break;
    case SaveAsCommand:
        if (AskSaveAs())
            TellSaved();
        break;
    case ExitCommand:
        ControlCode = LeaveDispatcher;
        break;
    }
}

uint16_t RunFileMenu(std::string_view title, uint8_t col, uint8_t row)
{
    FillFileItems();
    uint16_t result = PickList(&MessageLines[1], 349, col, row, title, 0, 0);
    if (result >= NewCommand && result <= ExitCommand) {
        ScreenStale = 1;
        CarryOut(result);
    }
    return result;
}

void FileMenu(uint8_t, uint8_t, MenuMode, std::string_view title) { RunFileMenu(title, 0, 0); }

} // namespace qm
