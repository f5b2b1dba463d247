// The script in memory: the doubly linked list of elements, the edit buffer that holds the
// current element's text while the writer works on it, and the primitive operations that load
// and commit text.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "model/element.h"
#include "model/pstring.h"

namespace qm {

// ---- the edit buffer's sizes ----
constexpr uint16_t EditLineSize = 2501;
constexpr int LineStartsSize = 77;  // entries 1..76 are used

// The list, the edit buffer and the stale flags, each field with its start-up value;
// ResetScriptList assigns a fresh record.
struct ScriptListState {
    // ---- the list ----
    Element* FirstElement = nullptr;    // the first element; its Prev is null
    Element* LastElement = nullptr;     // the last element; its Next is null
    Element* CurrentElement = nullptr;  // the element being edited; always in the list

    // ---- the edit buffer ----
    char EditLine[EditLineSize] = {};          // the current element's text, at most 2500 characters
    uint16_t CursorPos = 0;                    // cursor index in EditLine, 0 = before the first character
    uint16_t CursorLine = 1;                   // 1-based row of the current element that holds the cursor
    uint16_t LineStarts[LineStartsSize] = {};  // EditLine index of the first character of each row
    uint16_t TextLength = 0;                   // length of EditLine without trailing spaces
    PString<255> PlainText;                    // EditLine without markers and trailing spaces, in capitals
    char PriorText[EditLineSize] = {};         // the text of PriorTextElement when the cursor came to it
    Element* PriorTextElement = nullptr;       // the element PriorText belongs to
    ElementFormat NewElementFormat = {};       // the format the next InsertElementAfter gives

    // ---- editor state flags ----
    uint8_t PagesStale = 0;             // a change may have moved page breaks
    uint8_t GroupsStale = 0;            // the layout groups no longer match the script
    // With GroupsStale at GroupsChangedBetween, the script changed only from GroupsChangedFrom to
    // GroupsChangedTo (in script order), so the groups around them are all that need building.
    Element* GroupsChangedFrom = nullptr;
    Element* GroupsChangedTo = nullptr;
    uint8_t StructureChanged = 0;       // scenes and acts must be numbered again
    uint8_t ScreenStale = 0;            // the window must be redrawn
    bool ScreenOutput = true;           // on while editing normally; off during bulk work
    bool TypedSinceRepaginate = false;  // a character was typed since the last repagination
};
extern ScriptListState gScriptList;

// The fields by their own names, bound at compile time: a read is a read of the field itself.
inline constexpr Element*& FirstElement = gScriptList.FirstElement;
inline constexpr Element*& LastElement = gScriptList.LastElement;
inline constexpr Element*& CurrentElement = gScriptList.CurrentElement;
inline constexpr char (&EditLine)[EditLineSize] = gScriptList.EditLine;
inline constexpr uint16_t& CursorPos = gScriptList.CursorPos;
inline constexpr uint16_t& CursorLine = gScriptList.CursorLine;
inline constexpr uint16_t (&LineStarts)[LineStartsSize] = gScriptList.LineStarts;
inline constexpr uint16_t& TextLength = gScriptList.TextLength;
inline constexpr PString<255>& PlainText = gScriptList.PlainText;
inline constexpr char (&PriorText)[EditLineSize] = gScriptList.PriorText;
inline constexpr Element*& PriorTextElement = gScriptList.PriorTextElement;
inline constexpr ElementFormat& NewElementFormat = gScriptList.NewElementFormat;
inline constexpr uint8_t& PagesStale = gScriptList.PagesStale;
inline constexpr uint8_t& GroupsStale = gScriptList.GroupsStale;
inline constexpr Element*& GroupsChangedFrom = gScriptList.GroupsChangedFrom;
inline constexpr Element*& GroupsChangedTo = gScriptList.GroupsChangedTo;
inline constexpr uint8_t& StructureChanged = gScriptList.StructureChanged;
inline constexpr uint8_t& ScreenStale = gScriptList.ScreenStale;
inline constexpr bool& ScreenOutput = gScriptList.ScreenOutput;
inline constexpr bool& TypedSinceRepaginate = gScriptList.TypedSinceRepaginate;

// GroupsStale's value when only the run GroupsChangedFrom..GroupsChangedTo changed; 1 means the
// groups must be built again from the start.
constexpr uint8_t GroupsChangedBetween = 2;
// Records that the elements from `from` to `to` (the same, or `to` after `from`) were changed,
// inserted next to or took the place of removed ones. A second change before the groups are
// built again widens the run when it touches it, and otherwise leaves the whole script to them.
void MarkGroupsChanged(Element* from, Element* to);

// The rule line shown for a page-break element: two blanks and 74 rule characters.
constexpr int RuleLineLength = 76;
void RuleLineOf(ElementType type, char* dest);

void ClearEditLine();
// Takes the current element's text out into the edit buffer, after the memory check.
void LoadEditLine();
// The memory check with its warnings (the dialogs' MemoryCheck, wired at start-up).
extern void (*MemoryCheckHook)();
// Stores the edit buffer as the current element's text (see CommittedText) and empties the
// buffer; a Character Name is filed in the name lists. While the screen is drawn, the element is
// drawn again as stored and the CONT'D marks follow a renamed speaker.
void CommitEditLine();
// The services of the layers above that committing uses, wired at start-up: drawing the current
// element (the display's DrawElement), filing a name (AddCharacterName of the name lists) and
// refreshing the CONT'D marks after a speaker (the editor's RefreshContinuation).
extern void (*DrawElementHook)(bool draw);
extern void (*AddCharacterNameHook)(char letter, const PString<80>& name);
extern void (*RefreshContinuationHook)(bool reload);
// A text as an element of type t holds it once committed: without trailing blanks (one blank
// when nothing is left, and always for a page break), a Character Name in capitals.
std::string CommittedText(std::string_view text, ElementType t);
void RedirectElementReferences(const Element* removed);
// PriorText := EditLine for the current element, unless it is already the current element's.
void KeepPriorText();
// Whether the writer changed the current element's text since the cursor came to it (trailing
// blanks aside): recognition reads only text that was typed or changed, never one only visited.
bool TextChangedSinceArrival();
// A text as recognition and the name lists compare it: without markers other than '~' and
// without trailing blanks, in capitals, at most 254 characters. Without an argument, EditLine.
PString<255> PlainTextOf();
PString<255> PlainTextOf(const char* text);

// A new, unlinked element record from the heap, all fields zero; null when memory is out.
Element* AllocElement();
void FreeElement(Element* e);

// Counts the scripts started: a new value means the list is another script, not an edit of the last.
extern uint32_t ScriptGeneration;

void ResetScriptList();

} // namespace qm
