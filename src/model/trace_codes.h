// The numbers each operation puts into TraceCode before it moves to another element or releases
// a text, so that a refused release and the crash report name the place. They are what a writer
// reads out from a crash report, so each keeps its number for good; a few places share one.
#pragma once
#include <cstdint>

namespace qm::Trace {

// ---- the name lists ----
constexpr uint8_t EmptyNameListHead = 1;    // a list's first node loses its text
constexpr uint8_t EmptyNameListNode = 2;    // a later node goes
constexpr uint8_t FileScriptName = 3;       // the copy of a name filed from the script

// The one number under which DisposeStr releases a text without looking at its first byte.
constexpr uint8_t ReleaseUnchecked = 4;

// ---- the script list ----
constexpr uint8_t UnlinkToPredecessor = 8;  // the removed element had a predecessor
constexpr uint8_t UnlinkFirst = 9;          // the first element was removed

// ---- editing ----
constexpr uint8_t PriorText = 10;           // the line commands note the text the cursor came to
constexpr uint8_t InsertCharTail = 11;      // InsertChar's copy of the text after the cursor
constexpr uint8_t DeleteCharTail = 12;      // DeleteChar's copy of the text after the cursor
constexpr uint8_t CursorRight = 135;        // into the next element
constexpr uint8_t CursorLeft = 136;         // into the previous element
constexpr uint8_t PreviousElementEnd = 137; // to the end of the previous element
constexpr uint8_t DeleteElement = 138;
constexpr uint8_t NewElementBefore = 139;
constexpr uint8_t NewElementAfter = 140;
constexpr uint8_t ResumeSpeech = 141;
constexpr uint8_t JoinWithNext = 142;
constexpr uint8_t PageBreakInsert = 143;    // to the element after the new break
constexpr uint8_t ContinuationName = 144;   // RefreshContinuation to the name it examines
constexpr uint8_t ContinuationSpeech = 145; // on to the element after that name
constexpr uint8_t ContinuationHome = 146;   // back to where it started
constexpr uint8_t JoinWithPrevious = 159;
constexpr uint8_t MoveOffPageBreak = 160;
constexpr uint8_t Resume = 161;             // back to a suspended operation's element

// ---- pagination ----
constexpr uint8_t RestoreEditLine = 14;     // the copy of EditLine kept over a repagination
constexpr uint8_t RemovedElementText = 15;
constexpr uint8_t RemovedCurrentElement = 16;
constexpr uint8_t SplitEditLineCopy = 17;
constexpr uint8_t SplitElementText = 18;
constexpr uint8_t ContinuedName = 19;       // the name a divided speech repeats
constexpr uint8_t RejoinGroup = 20;
constexpr uint8_t JoinFirstText = 21;
constexpr uint8_t JoinSecondText = 22;      // also the window's copy of EditLine after a redraw
constexpr uint8_t PaginateDone = 230;
constexpr uint8_t UnpaginateStopped = 231;
constexpr uint8_t UnpaginateDone = 232;

// ---- the script window ----
constexpr uint8_t ShowElement = 195;
constexpr uint8_t RedrawWindowHome = 196;

// ---- the commands above the editor ----
constexpr uint8_t BlockCut = 60;            // the ends of a block being cut
constexpr uint8_t BlockCutInside = 61;      // the elements between them
constexpr uint8_t ScriptSplice = 62;        // undo and redo replacing a run of elements
constexpr uint8_t BlockStyles = 63;
constexpr uint8_t Find = 64;
constexpr uint8_t Replace = 65;
constexpr uint8_t SwitchDocument = 66;     // Ctrl+W to the other document
constexpr uint8_t PgUp = 170;
constexpr uint8_t PgDn = 171;
constexpr uint8_t CtrlPgUp = 172;
constexpr uint8_t CtrlPgDn = 173;
constexpr uint8_t Goto = 174;
constexpr uint8_t SceneKeys = 175;
constexpr uint8_t SpellCheck = 178;
constexpr uint8_t Printing = 180;
constexpr uint8_t Revisions = 181;
constexpr uint8_t ScriptLoader = 240;

} // namespace qm::Trace
