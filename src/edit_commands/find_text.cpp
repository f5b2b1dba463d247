// Finding: the last find, the walk from the cursor to the next match, and its showing; finding
// inside a marked block.
#include "edit_commands/find_text.h"

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "display/display.h"
#include "display/word_marks.h"
#include "features/feature_calls.h"
#include "model/editor_state.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"

namespace qm {

// Searches from the cursor or inside a marked block and brings the match into view. Accepted
// prompt answers are kept in LastFind, which finding next searches with again, or asks for when
// HaveLastFind is false. ShowMatch leaves the cursor and FoundMatch at the same place, and
// SearchStart compares the two to step past a match already shown.
FindState gFindState;

void SayNotFound(const FindOptions& o, const BlockSpan* within)
{
    ErrorBeep();
    ShowNote({"\"" + o.Text + (within ? "\" not found in the block." : "\" not found.")});
}

uint16_t SearchStart()
{
    bool onMatch = FoundMatch.At == CurrentElement && CursorPos == FoundMatch.From;
    // With the cursor on a match at 12 the search starts at 13; from 12 it would meet the same
    // match again.
    return onMatch ? uint16_t(CursorPos + 1) : CursorPos;
}

void ShowMatch(const ScriptMatch& m)
{
    if (m.At != CurrentElement) {
        PreviousElement = CurrentElement;
        TraceCode = Trace::Find;
        MoveToElement(m.At);
    }
    CursorPos = m.Range.From;
    FoundMatch = {m.At, m.Range.From, m.Range.To};
    FollowCursor();
    ScreenStale = 1;
    DrawElement(true);
    DrawStatusLines();
}

bool FindAndShow(const FindOptions& o, ScriptMatch& m)
{
    if (!FindInScript(CurrentElement, SearchStart(), o, m)) {
        SayNotFound(o, nullptr);
        return false;
    }
    ShowMatch(m);
    return true;
}

void FindFromPrompt()
{
    FindOptions o = LastFind;
    if (!AskFindOptions("Find", o, nullptr))
        return;
    LastFind = o;
    HaveLastFind = true;
    ScriptMatch m;
    FindAndShow(o, m);
}

void FindNextMatch()
{
    if (!HaveLastFind) {
        FindFromPrompt();
        return;
    }
    ScriptMatch m;
    FindAndShow(LastFind, m);
}

void LeaveBlockForItsStart(const BlockSpan& span)
{
    // This call toggles, so the block must still be marked on entry.
    ToggleBlockMarking();
    if (span.First != CurrentElement) {
        PreviousElement = CurrentElement;
        TraceCode = Trace::Find;
        MoveToElement(span.First);
    }
    CursorPos = span.FirstPos;
    // Forgets the match shown before, so that SearchStart does not step past the block's start on
    // its account.
    FoundMatch = {};
    ScreenStale = 1;
}

void FindInBlock()
{
    // Taken while the block is still marked, since the search needs the span after the marking has
    // ended.
    BlockSpan span = CurrentBlockSpan();
    FindOptions o = LastFind;
    if (!AskFindOptions("Find in the Block", o, nullptr))
        return;
    LastFind = o;
    HaveLastFind = true;
    LeaveBlockForItsStart(span);
    ScriptMatch m;
    // Starts at the block's first position rather than at SearchStart, so a match right there
    // counts.
    if (FindInScript(span.First, span.FirstPos, o, m, &span))
        ShowMatch(m);
    else
        SayNotFound(o, &span);
}

void ResetFindState() { gFindState = {}; }

// F2: finds the text given, or (given none) repeats the last find.
void OnF2(std::string_view text, uint8_t)
{
    if (text.empty()) {
        FindNextMatch();
        return;
    }
    // Only the text is replaced; case, whole words and scope stay as the last find had them.
    LastFind.Text = std::string(text);
    HaveLastFind = true;
    ScriptMatch m;
    FindAndShow(LastFind, m);
}

} // namespace qm
