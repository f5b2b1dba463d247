// The routines the editor's core calls into the features: files, menus, setup, spelling, help,
// print formatting, block commands and the keys bound to single commands. The core fixes only
// the calls and what it reads afterwards; each routine lives in a file of its own here.
#pragma once
#include <cstdint>
#include <string_view>

#include "model/pstring.h"

namespace qm {

// ---- program frame ----
void OverlayStartUp();
void BeginEditing();
void ResolveControlCode();
void EndEditing();
void EnterEditor();
// Between commands, before the next key is read: what the last command changed becomes an undo step.
void AfterCommand();
// Around a repagination: the changes before it are the commands', those it makes are not.
void BeforeRepagination();
void AfterRepagination();

// ---- files ----
// Saves the open script to the file named by DocumentName (ExitSave lands in the work directory).
void SaveScript(uint8_t mode);
// Opens a script file at start-up; a missing file starts a new script to be saved there.
bool OpenScriptFile(const char* path);
// Saves the open script to path; false (with the writer told why) on failure.
bool SaveScriptAs(const char* path);
void ReportFileError(std::string_view text);
// Whether path is the file of the document put aside: one file is never open in both documents,
// so that neither saves over what the other holds.
bool OtherDocumentHolds(const char* path);
// Opening the file of the document put aside brings that document back instead of reading the
// file a second time: true when path is its file (the writer has been taken there, or told why
// not), false when path is another file.
bool OpenedInOtherDocument(const char* path);
void IdleAction(uint8_t mode);

// ---- menus ----
// How a menu is opened, handed to the menu routines: by its key or from the menu bar, as the Edit
// menu by Ctrl+D, or as the Format menu by its keys.
enum MenuMode : uint8_t { FormatMenuByKey = 0, EditMenuByCtrlD = 3, MenuByKey = 4 };
// What the Edit menu key asks when no block is marked: the menu (F10), or the cut of the current
// element (F7, Ctrl+X).
enum EditKeyMode : uint8_t { EditKeyOpensMenu = 0, EditKeyCuts = 2 };

void MainMenu();
void MenuReturnInSpell();
void FileMenu(uint8_t a, uint8_t b, MenuMode mode, std::string_view title);
void EditMenu(uint8_t a, uint8_t b, MenuMode mode, std::string_view title);
void GotoMenu(uint8_t a, uint8_t b, MenuMode mode, std::string_view title);
void HelpMenu(uint8_t a, uint8_t b, MenuMode mode, std::string_view title);
void SpellMenu(uint8_t a, uint8_t b, MenuMode mode, std::string_view title);
void PrintMenu(uint8_t a, uint8_t b, MenuMode mode, std::string_view title);
void FormatMenu(uint8_t a, uint8_t b, MenuMode mode, std::string_view title);
void AfterGotoMenu(uint8_t mode);
void EditKey(EditKeyMode mode);
void AltLetter(char letter);

// ---- blocks ----
void ToggleBlockMarking();
void WriteBlockToFile(uint8_t mode);
void BlockDelete();
void StyleBlock(uint8_t which);
void StyleBlockAcross();
void ShiftInsertPressed();
void CtrlAltUPressed();

// ---- text changes and revision marks ----
void AfterTextChange(uint8_t flag);
void BeforeStyleCodeDeleted();
void RevisionPass();
void TextTooLongWarning();
void StarTyped();

// ---- spelling ----
// The words of the current element to be shown marked (WordMarks), before its lines are drawn.
void FindWordMarks();
// Words were drawn before their spelling was known (live marking): a pause should look them up.
bool LiveMarkingPending();
// At a pause: looks the words up and has the window drawn again where their marks changed.
void LiveMarkingPass();

// ---- screenplay helpers ----
// Characters ScenePrefixList inserted before the cursor (the dispatcher's shared loop counter).
extern uint16_t ScenePrefixInserted;
void ScenePrefixList();
void SceneHeadingDone();
void EmptySceneHeading();
void EndOfActDone();
void DialogueEnterAtStart();
void ParenInName();
void ResumeOperation(char mode);
void MarkSceneItem(PString<65>& item);
// Tells the writer where a list printed with Ctrl+P went (the printer on LPT1 may be a file), or
// that it did not reach the printer.
void TellListPrinted(bool printed);
// Index of the next whole-word occurrence of name in text; 0 or less when there is none.
int16_t FindText(const char* text, uint16_t from, const PString<65>& name);

// ---- keys bound to single commands ----
void OnCtrlE();
void OnCtrlTab();
void OnCtrlN();
void OnCtrlF8();
void OnCtrlF4();
void OnAlt9();
// Alt+D: the speech at the cursor is set beside the one before it, or the pair is taken apart.
void OnAltD();
void OnCtrlT();
void OnAltMinusEquals(uint8_t which);
void OnCtrlW();
void OnShiftF1();
void OnF2(std::string_view text, uint8_t mode);
void OnAltF2();
void OnCtrlO();
void OnCtrlV();
void OnCtrlAltH();
void OnPgUp();
void OnPgDn();
void OnCtrlPgUp();
void OnCtrlPgDn();

void ResetFeatureState();

} // namespace qm
