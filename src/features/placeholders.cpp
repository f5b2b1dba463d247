// Feature routines that are not built yet. Each comment says what the routine will do.
#include "features/feature_calls.h"

#include "model/script_list.h"
#include "shell/program_state.h"

namespace qm {

uint16_t ScenePrefixInserted = 0;

// Prepares the features once at start-up (settings, work directory, dictionaries).
void OverlayStartUp() {}
// Leaves a script ready for editing at the start of each editing cycle.
void BeginEditing()
{
    if (!CurrentElement)
        NewScriptList();
}
// Decides what a request from the dispatcher means: go on (19), start again (1000), or end.
void ResolveControlCode() {}
// The last work of the features before the screen is restored.
void EndEditing() {}
// Called once when the dispatcher begins.
void EnterEditor() {}

// Writes the open script to its file, atomically.
void SaveScript(uint8_t) {}
// Opens a script file.
bool OpenScriptFile(const char*) { return false; }
// Saves the script under a new name.
bool SaveScriptAs(const char*) { return false; }
// Tells the writer about a failed file operation.
void ReportFileError(std::string_view) {}
// The work done when the writer has been idle for a while.
void IdleAction(uint8_t) {}

// The menu bar.
void MainMenu() {}
// Returns to the spelling check after the menu bar.
void MenuReturnInSpell() {}
// The File menu: new, open, save, save as, exit.
void FileMenu(uint8_t, uint8_t, uint8_t, std::string_view) {}
// The Edit menu: block and search commands.
void EditMenu(uint8_t, uint8_t, uint8_t, std::string_view) {}
// The Goto menu: scenes, pages, the start and the end.
void GotoMenu(uint8_t, uint8_t, uint8_t, std::string_view) {}
// The Help menu.
void HelpMenu(uint8_t, uint8_t, uint8_t, std::string_view) {}
// The Spell menu.
void SpellMenu(uint8_t, uint8_t, uint8_t, std::string_view) {}
// The Print menu.
void PrintMenu(uint8_t, uint8_t, uint8_t, std::string_view) {}
// The Format menu: element formats and options.
void FormatMenu(uint8_t, uint8_t, uint8_t, std::string_view) {}
// Brings the cursor to the place the Goto menu chose.
void AfterGotoMenu(uint8_t) {}
// The edit commands of F10, F7 and Ctrl-X.
void EditKey(uint8_t) {}
// The commands on Alt and a letter.
void AltLetter(char) {}

// Switches a style on or off over a block inside one element.
void StyleBlock(uint8_t) {}
// Switches a style over a block that spans elements.
void StyleBlockAcross() {}
// Shift+Insert, before typeover is flipped.
void ShiftInsertPressed() {}
// Ctrl+Alt+U.
void CtrlAltUPressed() {}

// Revision marking after a change of the element's text.
void AfterTextChange(uint8_t) {}
// Keeps the style switches paired before one is deleted.
void BeforeStyleCodeDeleted() {}
// The revision marks of the current element, on every full cycle while marking is on.
void RevisionPass() {}
// A '*' typed by the writer.
void StarTyped() {}

// Offers what a scene heading still lacks.
void ScenePrefixList() {}
// Ends a heading that holds only its opener.
void SceneHeadingDone() {}
// Offers the scene openers for an empty heading.
void EmptySceneHeading() {}
// Goes on after an End of Act.
void EndOfActDone() {}
// Enter at the start of a speech.
void DialogueEnterAtStart() {}
// The name-extension choice on '(' in a Character Name.
void ParenInName() {}
// Resumes a suspended operation.
void ResumeOperation(char) {}
// Marks or unmarks a scene of the scene list.
void MarkSceneItem(PString<65>&) {}

// Ctrl-E.
void OnCtrlE() {}
// Ctrl-Tab.
void OnCtrlTab() {}
// Ctrl-N.
void OnCtrlN() {}
// Ctrl-F8.
void OnCtrlF8() {}
// Ctrl-F4.
void OnCtrlF4() {}
// Alt-9.
void OnAlt9() {}
// Ctrl-T: the transitions.
void OnCtrlT() {}
// Alt-minus and Alt-equals.
void OnAltMinusEquals(uint8_t) {}
// Ctrl-W.
void OnCtrlW() {}
// Shift-F1.
void OnShiftF1() {}
// F2.
void OnF2(std::string_view, uint8_t) {}
// Alt-F2.
void OnAltF2() {}
// Ctrl-O.
void OnCtrlO() {}
// Ctrl-V.
void OnCtrlV() {}
// Ctrl-Alt-H.
void OnCtrlAltH() {}
// PgUp.
void OnPgUp() {}
// PgDn.
void OnPgDn() {}
// Ctrl-PgUp.
void OnCtrlPgUp() {}
// Ctrl-PgDn.
void OnCtrlPgDn() {}

void ResetFeatureState() { ScenePrefixInserted = 0; }

} // namespace qm
