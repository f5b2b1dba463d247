// The Edit menu: with a block marked, what applies to the block (Cut first and Copy second, so
// that Ctrl-X Enter cuts; the styles and letter case over it; find and replace inside it);
// without one, undo and redo, paste, find and replace, cutting the current element, block
// marking, Select All and Goto. Each row shows its key.
#include <string>

#include "dialogs/dialogs.h"
#include "edit_commands/block_styles.h"
#include "edit_commands/clipboard.h"
#include "edit_commands/find_text.h"
#include "edit_commands/undo_history.h"
#include "features/feature_calls.h"
#include "model/editor_state.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "pick_list/pick_list.h"

namespace qm {

namespace {

struct EditCommand {
    const char* Label;  // with '~' before its hot letter
    const char* Key;    // the key that gives the command without the menu
    void (*Run)();
};

void CopyAndEndMarking()
{
    if (CopyBlock())
        ToggleBlockMarking();
}

void GotoFromMenu()
{
    GotoMenu(1, 0, MenuByKey, "Goto Menu");
    AfterGotoMenu(0);
}

// The whole script marked, from the start of the first element to the end of the last.
void SelectAll()
{
    if (BlockActive)
        ToggleBlockMarking();
    OnCtrlPgUp();
    CursorPos = 0;
    ToggleBlockMarking();
    OnCtrlPgDn();
    CursorPos = LengthOfText(EditLine);
    BlockForward = true;
    BlockMovingEnd = CurrentElement;
    BlockEndPos = CursorPos;
    ScreenStale = 1;
}

const EditCommand BlockCommands[] = {
    {"Cu~t", "Ctrl-X", [] { CutBlock(); }},
    {"~Copy", "", CopyAndEndMarking},
    {"~Delete", "Del", BlockDelete},
    {"~Bold", "F6", [] { StyleMarkedBlock(1); }},
    {"~Underline", "F8", [] { StyleMarkedBlock(2); }},
    {"~Italics", "F9", [] { StyleMarkedBlock(3); }},
    {"Ca~pitals", "", [] { ChangeBlockCase(BlockCase::Upper); }},
    {"~Small letters", "", [] { ChangeBlockCase(BlockCase::Lower); }},
    {"~Word capitals", "", [] { ChangeBlockCase(BlockCase::WordCapitals); }},
    {"~Find...", "", FindInBlock},
    {"~Replace...", "", ReplaceInBlock},
    {"~End marking", "an arrow key", ToggleBlockMarking},
};

const EditCommand PlainCommands[] = {
    {"~Undo", "Alt+Z", [] { UndoLastStep(); }},
    {"~Redo", "Alt+Y", [] { RedoLastStep(); }},
    {"~Paste", "Ctrl-V", [] { PasteClipboard(); }},
    {"~Find...", "", FindFromPrompt},
    {"Find ~next", "F2", FindNextMatch},
    {"R~eplace...", "Alt+F2", OnAltF2},
    {"Cut ~line", "Ctrl-X", CutCurrentElement},
    {"~Mark a block", "Shift+arrow", ToggleBlockMarking},
    {"Select ~all", "", SelectAll},
    {"~Goto...", "Ctrl-G", GotoFromMenu},
};

// The label and, at a column of its own, the key.
PString<65> Row(const EditCommand& c)
{
    std::string row = c.Label;
    size_t shown = row.size() - (row.find('~') != std::string::npos ? 1 : 0);
    row.append(shown < 16 ? 16 - shown : 1, ' ').append(c.Key);
    return PString<65>(row);
}

template <size_t N>
void RunCommands(const EditCommand (&commands)[N], std::string_view title)
{
    for (size_t i = 0; i < N; ++i)
        MessageLines[i + 1] = Row(commands[i]);
    MessageLines[N + 1].Clear();
    uint16_t chosen = PickList(&MessageLines[1], 349, 0, 0, title, 0, 0);
    ScreenStale = 1;
    if (chosen >= 1 && chosen <= N)
        commands[chosen - 1].Run();
}

} // namespace

void EditMenu(uint8_t, uint8_t, MenuMode, std::string_view title)
{
    if (BlockActive)
        RunCommands(BlockCommands, title);
    else
        RunCommands(PlainCommands, title);
}

// F10 without a block opens the Edit menu; F7 and Ctrl-X without a block cut the current element.
void EditKey(EditKeyMode mode)
{
    if (mode == EditKeyCuts)
        CutCurrentElement();
    else
        EditMenu(1, 0, MenuByKey, "Edit Menu");
}

} // namespace qm
