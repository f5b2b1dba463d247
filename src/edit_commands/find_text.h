// Find and replace: the prompt for what to find, the last find (which F2 repeats), showing a
// match in the window with the cursor on it, and finding and replacing inside a marked block.
#pragma once
#include <string>
#include <string_view>

#include "edit_commands/text_search.h"

namespace qm {

// What the replace prompt asks beyond the find's own options.
struct ReplaceAnswers {
    std::string With;
    bool AskEach = true;
};

// The last find and replace, each field with its start-up value; ResetFindState assigns a fresh
// record.
struct FindState {
    FindOptions LastFind;         // the find F2 repeats
    bool HaveLastFind = false;    // LastFind holds one
    ReplaceAnswers LastReplace;   // the last replace prompt's answers, offered again
};
extern FindState gFindState;

// The fields by their own names, bound at compile time: a read is a read of the field itself.
inline constexpr FindOptions& LastFind = gFindState.LastFind;
inline constexpr bool& HaveLastFind = gFindState.HaveLastFind;
inline constexpr ReplaceAnswers& LastReplace = gFindState.LastReplace;

// The prompt: the text, case sensitive or not, whole words or not, and which elements (all,
// scene headings, action, or the dialogue of one character). With `replace`, also the
// replacement and whether to ask at each match. False when the writer cancels.
bool AskFindOptions(std::string_view title, FindOptions& o, ReplaceAnswers* replace);
// Where a search from the cursor starts: just past the start of the match the cursor stands on,
// so that the next one is found; else at the cursor.
uint16_t SearchStart();
// Brings the match into view, marked, with the cursor at its start.
void ShowMatch(const ScriptMatch& m);
// The next match after the cursor (after the match the cursor stands on), brought into view,
// marked, with the cursor at its start; false, with a one-line note, when there is none.
bool FindAndShow(const FindOptions& o, ScriptMatch& m);
// The Edit menu's Find... and Find next.
void FindFromPrompt();
void FindNextMatch();
// With a block marked, the Edit menu's Find... and Replace...: they look only inside the block,
// which stops being marked once the prompt is answered.
void FindInBlock();
void ReplaceInBlock();
// Ends the marking of the block and puts the cursor at the block's start.
void LeaveBlockForItsStart(const BlockSpan& span);
// Every match in the script (or only those inside `within`), each element rewritten once; the
// number replaced. tooLong tells of an element left as it was because it would grow too long.
unsigned ReplaceAll(const FindOptions& o, const std::string& with, bool& tooLong, const BlockSpan* within = nullptr);
// The beep and the note of a find that found nothing.
void SayNotFound(const FindOptions& o, const BlockSpan* within);
void ResetFindState();

} // namespace qm
