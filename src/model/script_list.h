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

// ---- the list ----
extern Element* FirstElement;    // the first element; its Prev is null
extern Element* LastElement;     // the last element; its Next is null
extern Element* CurrentElement;  // the element being edited; always in the list

// ---- the edit buffer ----
constexpr uint16_t EditLineSize = 2501;
constexpr int LineStartsSize = 77;  // entries 1..76 are used
extern char EditLine[EditLineSize];       // the current element's text, at most 2500 characters
extern uint16_t CursorPos;                // cursor index in EditLine, 0 = before the first character
extern uint16_t CursorLine;               // 1-based row of the current element that holds the cursor
extern uint16_t LineStarts[LineStartsSize];  // EditLine index of the first character of each row
extern uint16_t TextLength;               // length of EditLine without trailing spaces
extern PString<255> PlainText;            // EditLine without markers and trailing spaces, in capitals
extern char PriorText[EditLineSize];      // the text of PriorTextElement when the cursor came to it
extern Element* PriorTextElement;         // the element PriorText belongs to
extern ElementFormat NewElementFormat;    // the format the next InsertElementAfter gives

// ---- editor state flags ----
extern uint8_t PagesStale;        // a change may have moved page breaks
extern uint8_t GroupsStale;       // the layout groups no longer match the script
extern uint8_t StructureChanged;  // scenes and acts must be numbered again
extern uint8_t ScreenStale;       // the window must be redrawn
extern bool ScreenOutput;         // on while editing normally; off during bulk work
extern bool TypedSinceRepaginate; // a character was typed since the last repagination

// The rule line shown for a page-break element: two blanks and 74 rule characters.
constexpr int RuleLineLength = 76;
void RuleLineOf(ElementType type, char* dest);

void ClearEditLine();
// Takes the current element's text out into the edit buffer, after the memory check.
void LoadEditLine();
// The memory check with its warnings (the dialogs' MemoryCheck, wired at start-up).
extern void (*MemoryCheckHook)();
void CommitEditLine();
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
