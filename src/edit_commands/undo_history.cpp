// The undo steps: recorded between commands from the changed run of the writer's script, kept
// within the memory setting, and carried out on the list in either direction.
#include "edit_commands/undo_history.h"

#include <algorithm>
#include <deque>

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "edit_commands/script_shadow.h"
#include "edit_commands/script_splice.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "platform/clock.h"

namespace qm {

namespace {

struct UndoStep {
    ScriptChange Change;  // Before was replaced by After at Index
    ScriptCursor CursorBefore;
    ScriptCursor CursorAfter;
    UndoKind Kind;
    bool Open;            // typing or deleting may still go on in it
    bool PauseSeen;       // the writer paused while typing it: it ends at the next word boundary
    char LastTyped;       // the last character typed into it
    size_t Bytes;         // the memory it takes
};

// A writer who stops typing this long has finished a thought.
constexpr uint32_t TypingPauseMs = 1500;

// The history, each field with its start-up value; ResetUndoHistory assigns a fresh record.
struct UndoHistoryState {
    std::deque<UndoStep> Steps;   // oldest first
    size_t Done = 0;              // Steps[0, Done) can be undone, Steps[Done, end) redone
    size_t BytesUsed = 0;
    ScriptCursor LastCursor;      // where the cursor stood when the last step was looked for
    uint32_t LastLookMs = 0;      // when the last step was looked for
    uint32_t Generation = 0;      // the script the steps belong to
    bool Started = false;         // the fields above belong to the script of Generation
    bool JustCarriedOut = false;  // the last command undid or redid a step
};
UndoHistoryState gUndoHistory;

constexpr std::deque<UndoStep>& Steps = gUndoHistory.Steps;
constexpr size_t& Done = gUndoHistory.Done;
constexpr size_t& BytesUsed = gUndoHistory.BytesUsed;
constexpr ScriptCursor& LastCursor = gUndoHistory.LastCursor;
constexpr uint32_t& LastLookMs = gUndoHistory.LastLookMs;
constexpr uint32_t& Generation = gUndoHistory.Generation;
constexpr bool& Started = gUndoHistory.Started;
constexpr bool& JustCarriedOut = gUndoHistory.JustCarriedOut;

size_t RecordsBytes(const std::vector<ScriptRecord>& records)
{
    size_t n = 0;
    for (const ScriptRecord& r : records)
        n += sizeof(ScriptRecord) + r.Text.capacity();
    return n;
}

size_t StepBytes(const UndoStep& s)
{
    return sizeof(UndoStep) + RecordsBytes(s.Change.Before) + RecordsBytes(s.Change.After);
}

bool IsWordBoundary(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    return u == ' ' || (u < 128 && !((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                                     u == '\''));
}

void ForgetRedoSteps()
{
    while (Steps.size() > Done) {
        BytesUsed -= Steps.back().Bytes;
        Steps.pop_back();
    }
}

void KeepWithinBudget()
{
    while (BytesUsed > gSettings.UndoMemory && Steps.size() > 1 && Done > 0) {
        BytesUsed -= Steps.front().Bytes;
        Steps.pop_front();
        --Done;
    }
}

// The open step of this kind that the change can join, or null.
UndoStep* GroupFor(const ScriptChange& change, UndoKind kind, bool paused)
{
    if (kind == UndoKind::Other || Done == 0 || Done != Steps.size())
        return nullptr;
    UndoStep& top = Steps[Done - 1];
    if (!top.Open || top.Kind != kind)
        return nullptr;
    const ScriptChange& g = top.Change;
    bool inside = change.Index >= g.Index && change.Index + change.Before.size() <= g.Index + g.After.size();
    if (!inside)
        return nullptr;
    if (kind == UndoKind::Deleting && paused)
        return nullptr;
    if (kind == UndoKind::Typing && (paused || top.PauseSeen) && IsWordBoundary(top.LastTyped))
        return nullptr;
    return &top;
}

// Counts a step's memory again after its change changed.
void Remeasure(UndoStep& step)
{
    BytesUsed -= step.Bytes;
    step.Bytes = StepBytes(step);
    BytesUsed += step.Bytes;
}

// Adds change, which lies inside the group's new run, to the group.
void JoinGroup(UndoStep& group, ScriptChange& change)
{
    std::vector<ScriptRecord>& after = group.Change.After;
    size_t at = change.Index - group.Change.Index;
    after.erase(after.begin() + at, after.begin() + at + change.Before.size());
    after.insert(after.begin() + at, std::make_move_iterator(change.After.begin()),
                 std::make_move_iterator(change.After.end()));
    Remeasure(group);
}

// The one step that does what `first` and then `then` did, read off `now`, the script after both.
ScriptChange Compose(const ScriptChange& first, const ScriptChange& then, const GapVector<ScriptRecord>& now)
{
    auto append = [&now](std::vector<ScriptRecord>& to, size_t from, size_t end) {
        for (size_t i = from; i < end; ++i)
            to.push_back(now[i]);
    };
    size_t lo = std::min(first.Index, then.Index);
    // The stretch [lo, hi) of the script between the two that either change touched.
    size_t hi = std::max(first.Index + first.After.size(), then.Index + then.Before.size());
    size_t hiNow = hi - then.Before.size() + then.After.size();
    std::vector<ScriptRecord> between;
    append(between, lo, then.Index);
    between.insert(between.end(), then.Before.begin(), then.Before.end());
    append(between, then.Index + then.After.size(), hiNow);
    ScriptChange c;
    c.Index = uint32_t(lo);
    c.Before.assign(between.begin(), between.begin() + (first.Index - lo));
    c.Before.insert(c.Before.end(), first.Before.begin(), first.Before.end());
    c.Before.insert(c.Before.end(), between.begin() + (first.Index - lo) + first.After.size(), between.end());
    append(c.After, lo, hiNow);
    return c;
}

// The change that takes the script back.
ScriptChange Reversed(const ScriptChange& c) { return {c.Index, c.After, c.Before}; }

// Where a cursor in the script before change stands in the script after it: one inside the
// changed run stays inside the new one.
ScriptCursor CursorAcross(ScriptCursor cursor, const ScriptChange& c)
{
    if (cursor.Record >= c.Index + c.Before.size()) {
        cursor.Record = uint32_t(cursor.Record - c.Before.size() + c.After.size());
    } else if (cursor.Record >= c.Index) {
        size_t last = c.After.empty() ? 0 : c.After.size() - 1;
        cursor.Record = c.Index + uint32_t(std::min<size_t>(cursor.Record - c.Index, last));
    }
    return cursor;
}

// The history belongs to the script open now, as it stands.
void BelongToOpenScript()
{
    Started = true;
    Generation = ScriptGeneration;
    LastCursor = TakeScriptShadow();
    LastLookMs = MillisecondsOfDay();
}

bool StartIfNewScript()
{
    if (Started && Generation == ScriptGeneration)
        return false;
    ResetUndoHistory();
    BelongToOpenScript();
    return true;
}

} // namespace

void RecordUndoStep(UndoKind kind, bool nearCursor)
{
    if (StartIfNewScript())
        return;
    uint32_t now = MillisecondsOfDay();
    bool paused = MillisecondsBetween(LastLookMs, now) >= TypingPauseMs;
    LastLookMs = now;
    ScriptCursor cursor;
    // After a pause the whole script is read: whatever a command changed away from the cursor
    // is found there at the latest.
    ScriptChange change = UpdateScriptShadow(cursor, nearCursor && !paused);
    char typed = kind == UndoKind::Typing && CursorPos > 0 ? EditLine[CursorPos - 1] : ' ';
    if (JustCarriedOut) {
        // What the cycle made of the script just restored (recognition of the text the cursor
        // came back to, CONT'D marks worked out again) belongs to the step that now ends there:
        // taking it as a step of its own would end the redoing, and undoing it would only make
        // the cycle do it again. The step after it then starts from the script as the cycle
        // left it.
        if (!change.Empty() && Done > 0) {
            UndoStep& last = Steps[Done - 1];
            last.Change = Compose(last.Change, change, ShadowRecords());
            last.CursorAfter = cursor;
            Remeasure(last);
        }
        if (!change.Empty() && Done < Steps.size()) {
            UndoStep& next = Steps[Done];
            next.Change = Reversed(Compose(Reversed(next.Change), change, ShadowRecords()));
            next.CursorBefore = CursorAcross(next.CursorBefore, change);
            Remeasure(next);
        }
        LastCursor = cursor;
        return;
    }
    UndoStep* group = change.Empty() ? nullptr : GroupFor(change, kind, paused);
    bool started = false;  // the change starts a step: a pause before it belongs to no step
    if (group) {
        JoinGroup(*group, change);
        group->CursorAfter = cursor;
    } else if (!change.Empty()) {
        CloseUndoStep();
        ForgetRedoSteps();
        UndoStep step{std::move(change), LastCursor, cursor, kind, kind != UndoKind::Other, false, typed, 0};
        step.Bytes = StepBytes(step);
        BytesUsed += step.Bytes;
        Steps.push_back(std::move(step));
        Done = Steps.size();
        group = &Steps.back();
        started = true;
    } else if (kind == UndoKind::Other) {
        CloseUndoStep();
    } else if (Done > 0 && Done == Steps.size() && Steps[Done - 1].Open && Steps[Done - 1].Kind == kind) {
        // A key that changed nothing the file keeps (a blank at the end of a text) still counts.
        group = &Steps[Done - 1];
    }
    if (group && group->Open) {
        if (paused && !started)
            group->PauseSeen = true;
        if (kind == UndoKind::Typing) {
            group->LastTyped = typed;
            if (group->PauseSeen && IsWordBoundary(typed))
                group->Open = false;
        }
    }
    LastCursor = cursor;
    KeepWithinBudget();
}

void SettleUndoStep() { JustCarriedOut = false; }

void TakeChangesAsTheyAre()
{
    if (StartIfNewScript())
        return;
    ScriptCursor cursor;
    UpdateScriptShadow(cursor, false);
    LastCursor = cursor;
}

void CloseUndoStep()
{
    if (Done > 0)
        Steps[Done - 1].Open = false;
}

// Carries out a step in one direction: `from` is in the script now, `to` takes its place.
static bool CarryOut(const UndoStep& step, bool undo)
{
    const ScriptChange& c = step.Change;
    const std::vector<ScriptRecord>& now = undo ? c.After : c.Before;
    const std::vector<ScriptRecord>& then = undo ? c.Before : c.After;
    if (!ReplaceScriptRun(c.Index, uint32_t(now.size()), then, undo ? step.CursorBefore : step.CursorAfter)) {
        SetMessage({undo ? "There is not enough memory to undo that change."
                         : "There is not enough memory to redo that change."});
        ShowMessage(MessageKind::Notice, "");
        return false;
    }
    LastCursor = TakeScriptShadow();
    return true;
}

bool UndoLastStep()
{
    RecordUndoStep(UndoKind::Other);
    CloseUndoStep();
    if (Done == 0) {
        ErrorBeep();
        return false;
    }
    if (!CarryOut(Steps[Done - 1], true))
        return false;
    --Done;
    JustCarriedOut = true;
    return true;
}

bool RedoLastStep()
{
    RecordUndoStep(UndoKind::Other);
    if (Done == Steps.size()) {
        ErrorBeep();
        return false;
    }
    if (!CarryOut(Steps[Done], false))
        return false;
    ++Done;
    JustCarriedOut = true;
    return true;
}

struct UndoSteps {
    std::deque<UndoStep> Steps;
    size_t Done;
    size_t BytesUsed;
};

void UndoStepsDeleter::operator()(UndoSteps* steps) const { delete steps; }

KeptUndoSteps SetUndoStepsAside()
{
    RecordUndoStep(UndoKind::Other);
    CloseUndoStep();
    KeptUndoSteps kept(new UndoSteps{std::move(Steps), Done, BytesUsed});
    ResetUndoHistory();
    return kept;
}

void BringUndoStepsBack(KeptUndoSteps kept)
{
    ResetUndoHistory();
    if (kept) {
        Steps = std::move(kept->Steps);
        Done = kept->Done;
        BytesUsed = kept->BytesUsed;
    }
    BelongToOpenScript();
    KeepWithinBudget();
}

size_t UndoStepCount() { return Done; }
size_t RedoStepCount() { return Steps.size() - Done; }
size_t UndoMemoryUsed() { return BytesUsed; }

void ResetUndoHistory()
{
    gUndoHistory = {};
    ResetScriptShadow();
}

} // namespace qm
