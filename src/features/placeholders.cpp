// Feature routines that are not built yet. Each comment says what the routine will do.
#include "features/feature_calls.h"

#include "model/script_list.h"
#include "shell/program_state.h"

namespace qm {

uint16_t ScenePrefixInserted = 0;

// Returns to the spelling check after the menu bar.
void MenuReturnInSpell() {}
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
