// The Help menu: the keys a screenwriter needs, grouped under headings in the pick list.
// Choosing a key explains it in a message box and brings the list back at the same row, so that
// one visit can look up several keys; Escape leaves. Nothing in the script changes.
#include <string>

#include "dialogs/dialogs.h"
#include "features/feature_calls.h"
#include "files/document.h"
#include "pick_list/pick_list.h"

namespace qm {

namespace {

// One row of the menu. A heading has no explanation; its '@' makes the list pass over it.
struct HelpEntry {
    // Copied into the list row as it stands. On a heading this is the whole row, with its leading
    // '@', and on a key's row ExplainKey also hands it to the message box along with the
    // explanation.
    const char* Key;
    // Empty on a heading, but not null: FillHelpRows reads its first character to tell a heading
    // from a key, so a null pointer here would be dereferenced while the list is being built.
    const char* Summary;
    // Null marks a row that can't be explained. HelpMenu tests for this before it calls
    // ExplainKey, so a new row that is given a key and a summary but a null explanation would
    // close the menu when chosen.
    const char* Explanation;
};

// The first row is a key, not a heading: the list returns to its first row (after Backspace
// has emptied its search, for one), and a heading there would leave no row to stand on.
const HelpEntry HelpEntries[] = {
    {"F1, Ctrl+H", "This help", "Shows this list of keys. Press Enter on a key to read about it."},
    {"@-- Elements --", "", nullptr},
    {"Enter", "End the paragraph",
     "Ends the paragraph. The next element follows the script's flow: a name is followed by its "
     "speech, a speech by the next name or action."},
    {"Tab", "The next element type",
     "Changes the current element to the next type: Character Name, Transition, and so on."},
    {"Ctrl+Enter", "Start an Action",
     "Starts an Action paragraph. Where the terminal sends Ctrl+Enter as Enter, use Ctrl+J."},
    {"Ctrl+S", "Start a Scene Heading", "Starts a Scene Heading."},
    {"Ctrl+T", "Start a Transition", "Starts a Transition."},
    {"Ctrl+C", "Character names", "Shows the list of the script's character names to pick one from."},
    {"( in a speech", "A parenthetical",
     "Typed in a Dialogue, ( starts a parenthetical within the speech. Type ) at its end to close "
     "it."},
    {"( in a name", "A name extension",
     "Typed in a Character Name, ( offers the extensions a name may carry, such as V.O. and O.S.; "
     "\"(none)\" takes the extension away."},
    {"Shift+Enter", "Page break",
     "Inserts a page break at the cursor (a locked one while the page numbers are locked). Where "
     "the terminal cannot send Shift+Enter, use Alt+Enter."},
    {"Ctrl+R", "Repaginate now", "Breaks the script into pages now, without waiting for a pause."},
    {"@-- Moving --", "", nullptr},
    {"Arrow keys", "Move the cursor",
     "Left, Right, Up and Down move the cursor; Ctrl+Left and Ctrl+Right move a word at a time."},
    {"Home, End", "Line start, line end", "Home goes to the start of the line, End to its end."},
    {"PgUp, PgDn", "Page before, next page",
     "PgUp goes to the start of the page, or of the page before when already there. PgDn goes to "
     "the start of the next page."},
    {"Ctrl+PgUp/PgDn", "Script start, end", "Ctrl+PgUp goes to the start of the script, Ctrl+PgDn to its end."},
    {"Ctrl+G", "Goto menu",
     "The Goto menu: the top or the end of the script, a page by its number (\"12\", or \"12A\" on "
     "locked pages), or a scene from the list of scene headings."},
    {"Insert", "Typeover on or off",
     "Switches typeover on or off: with typeover on, typed characters replace those at the cursor."},
    {"@-- Deleting --", "", nullptr},
    {"Backspace", "Delete before the cursor",
     "Deletes the character before the cursor; with a marked block, deletes the block."},
    {"Delete", "Delete at the cursor",
     "Deletes the character at the cursor; with a marked block, deletes the block."},
    {"Ctrl+Backspace", "Delete the word at",
     "Deletes from the cursor to the end of its word (the word at the cursor, or the one after it "
     "when the cursor is on a blank), with the blank after it."},
    {"Ctrl+End", "Delete to the line end", "Deletes from the cursor to the end of the line."},
    {"@-- Blocks --", "", nullptr},
    {"Shift+arrows", "Mark a block",
     "Shift with a cursor key starts marking a block and extends it; a cursor key without Shift "
     "ends marking."},
    {"Shift+Delete", "Block to BLOCK.TXT", "Writes the marked block to BLOCK.TXT in the work directory."},
    {"@-- Styles --", "", nullptr},
    {"Ctrl+B, F6", "Bold", "Switches bold on or off at the cursor, or gives the marked block bold."},
    {"Ctrl+U, F8", "Underline",
     "Switches underline on or off at the cursor, or gives the marked block underline."},
    {"Ctrl+Y, F9", "Third style",
     "Switches the third style on or off at the cursor, or gives it to the marked block."},
    {"Alt+F3", "Show style codes", "Shows or hides the style codes in the text."},
    {"@-- Changing the text --", "", nullptr},
    {"Alt+Z", "Undo",
     "Undoes the last change to the script and puts the cursor where it was before it. A run of "
     "typing in one paragraph is one change."},
    {"Alt+Y", "Redo", "Makes again the change undone last."},
    {"Ctrl+D, F10", "Edit menu",
     "Opens the Edit menu: undo, redo, cut, copy, paste, find and replace. With a block marked, "
     "F7 and Ctrl+X open it too, on Cut."},
    {"Ctrl+X, F7", "Cut",
     "With a block marked, opens the Edit menu on Cut, so Ctrl+X Enter cuts the block; without "
     "one, cuts the current paragraph."},
    {"Ctrl+V", "Paste", "Pastes what was cut or copied last at the cursor."},
    {"F2", "Find next", "Finds the next match of the last find; the first time, asks what to find."},
    {"Alt+F2", "Replace", "Asks what to find and what to put in its place, and replaces it."},
    {"@-- Files --", "", nullptr},
    {"Ctrl+F, Shift+F10", "File menu",
     "Opens the File menu: N a new script, O open a script, S save, A save under another name, X "
     "leave Quillmark. Escape opens the same menu on the menu bar."},
    {"Ctrl+F then S", "Save the script",
     "Saves the script to its file; a new script asks for a file name first. A message says where "
     "the script was saved."},
    {"Ctrl+F then A", "Save under a name", "Asks for a file name and saves the script there."},
    {"Ctrl+F then O", "Open a script", "Asks for a file name and opens that script."},
    {"Ctrl+F then X", "Leave Quillmark",
     "Leaves the program. With unsaved changes it asks first whether to save them."},
    {"@-- Menus --", "", nullptr},
    {"Escape", "The main menu",
     "Opens the menu bar; in a menu or a list, Escape leaves it."},
    {"Alt+letter", "Open that menu",
     "Alt and a menu's letter opens the menu bar on that menu: F File, E Edit, G Goto, O Format, "
     "P Print, R Reports, S Spell, H Help."},
    {"Ctrl+P, Shift+F7", "Print menu",
     "Prints the script, some pages, the current page or scene to a PDF file, a text file, the "
     "printer or the printer port."},
    {"Alt+R", "Reports menu",
     "The scene, character and location reports and the script's statistics, in a list whose "
     "rows go to their place; saved as text or CSV, or printed."},
    {"Ctrl+L, Ctrl+F2", "Spell menu",
     "Checks the spelling of the whole script (Ctrl+L Enter), from the cursor, the scene, the "
     "element or the word at the cursor."},
    {"Ctrl+M, Shift+F8", "Format menu",
     "The Format menu: each kind of element's margins, blank lines, spacing and style; the options; "
     "the page layout; the title page; and saving them as your defaults."},
    {"@-- Element types --", "", nullptr},
    {"Ctrl+E", "Choose the type",
     "Shows the list of element types; the one chosen becomes the current element's type, with "
     "that type's format, and its text stays."},
    {"Ctrl+Tab", "The type before",
     "Gives the current element the type before its own in the list of Ctrl+E (from Action round "
     "to Transition). Where the terminal sends Ctrl+Tab as Tab, use Ctrl+I."},
    {"Alt+9", "Start a Parenthetical",
     "In a Character Name, starts a Parenthetical under the name; in a Dialogue, splits the speech "
     "at the cursor with a Parenthetical between."},
    {"Alt+D", "Dual dialogue",
     "In a speech that follows another speech directly, sets the two side by side, as spoken at "
     "once; in either speech of such a pair, sets them one after the other again."},
    {"Alt+minus, Alt+=", "Blank lines before",
     "Takes away or adds a blank line before the current element (0 to 9), then breaks the pages "
     "again."},
    {"Shift+F1", "About this type", "Explains the current element's type and the keys that go with it."},
    {"@-- Scenes and the script --", "", nullptr},
    {"Ctrl+N", "Next scene", "Goes to the next scene heading."},
    {"Ctrl+Alt+H", "Scene heading back",
     "Goes back to the heading of the scene the cursor is in; on a heading, to the heading before."},
    {"Ctrl+F8", "Statistics",
     "Shows the script's pages, scenes, speeches and words, and its running time at a page a minute."},
    {"Ctrl+Alt+U", "Pagination off, on",
     "Switches automatic pagination off or on. While it is off, the pages are broken only by "
     "Ctrl+R, and the bottom row shows Pg:? once they are out of date."},
    {"Ctrl+F4", "Close the script",
     "Closes the script, asking first about unsaved changes; an empty, untitled script takes its place."},
    {"Ctrl+W, Shift+F3", "The other document",
     "Goes to the second script open beside this one (a new, empty one the first time) and back; "
     "each keeps its cursor, file and undo steps. In an empty second document it closes it."},
    {"Shift+Insert", "Paste", "Pastes, as Ctrl+V does."},
};

constexpr int HelpEntryCount = static_cast<int>(sizeof HelpEntries / sizeof HelpEntries[0]);
// The width of the key column of a row.
constexpr size_t KeyColumn = 16;
// The rows the list shows at once, less one; the rest scroll.
constexpr uint8_t HelpRowsShown = 15;

void FillHelpRows()
{
    for (int i = 0; i < HelpEntryCount; ++i) {
        std::string row = HelpEntries[i].Key;
        // A heading skips this branch and stays as written, without padding, so that its '@' and
        // dashes reach the list unchanged. Keys get their second column here.
        if (*HelpEntries[i].Summary) {
            // The length is set to exactly KeyColumn, so that summaries start at the same column
            // whatever the key's length. "F1, Ctrl+H" has 10 characters and gets 6 blanks, after
            // which "This help" begins at offset 16.
            row.resize(KeyColumn, ' ');
            row += HelpEntries[i].Summary;
        }
        MessageLines[1 + i].Assign(row);
    }
    MessageLines[1 + HelpEntryCount].Clear();
}

void ExplainKey(const HelpEntry& entry)
{
    MessageLines[PutMessageText(1, entry.Explanation)].Clear();
    ShowMessage(MessageKind::Notice, entry.Key);
}

} // namespace

// The signature is the one the menu bar's table needs for its routines; the two numbers and the
// mode are not used here, and the title goes straight to the list. The routine runs its own loop
// of list, explanation and list again, and comes back to its caller only when an answer names no
// key that can be explained.
void HelpMenu(uint8_t, uint8_t, MenuMode, std::string_view title)
{
    // The row the list opens on, counted from 0. It is local, so a new visit to the menu starts at
    // the first key again, while within one visit it follows the key last explained.
    uint8_t initial = 0;
    for (;;) {
        FillHelpRows();  // the message box used the same lines
        uint16_t chosen = PickList(&MessageLines[1], MessageLineCount - 1, 0, 0, title, HelpRowsShown, initial);
        // The order of the tests matters: both range checks come before the table is read, so an
        // answer of 0 or one beyond the last row is never used as an index. The last test turns
        // away headings, whose null explanation must not reach ExplainKey.
        if (chosen < 1 || chosen > HelpEntryCount || !HelpEntries[chosen - 1].Explanation)
            return;
        // Answers count from 1 and both the table and the list's opening row count from 0.
        // Choosing "Enter", the third row, answers 3 and stores 2, which picks HelpEntries[2] now
        // and puts the list back on that row afterwards.
        initial = static_cast<uint8_t>(chosen - 1);
        ExplainKey(HelpEntries[initial]);
    }
}

} // namespace qm
