// Finding: the last find, the walk from the cursor to the next match, and its showing.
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

FindOptions LastFind;
bool HaveLastFind = false;
ReplaceAnswers LastReplace;

uint16_t SearchStart()
{
    bool onMatch = FoundMatch.At == CurrentElement && CursorPos == FoundMatch.From;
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
        ErrorBeep();
        ShowNote({"\"" + o.Text + "\" not found."});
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

void ResetFindState()
{
    LastFind = {};
    HaveLastFind = false;
    LastReplace = {};
}

// F2: finds the text given, or (given none) repeats the last find.
void OnF2(std::string_view text, uint8_t)
{
    if (text.empty()) {
        FindNextMatch();
        return;
    }
    LastFind.Text = std::string(text);
    HaveLastFind = true;
    ScriptMatch m;
    FindAndShow(LastFind, m);
}

} // namespace qm
