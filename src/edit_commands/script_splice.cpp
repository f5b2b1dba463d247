// Replacing a run of the writer's script: with the automatic page breaks taken out the list
// holds the writer's script one element a record, so the run is found by counting.
#include "edit_commands/script_splice.h"

#include <string>

#include "display/display.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "names/character_names.h"
#include "pagination/element_linking.h"
#include "pagination/layout_groups.h"
#include "pagination/pagination_wrap.h"
#include "pagination/unpaginate.h"

namespace qm {

static Element* ElementAt(uint32_t index)
{
    Element* e = FirstElement;
    for (uint32_t i = 0; i < index && e; ++i)
        e = e->Next;
    return e;
}

// A new element holding record r, not yet linked; null when memory runs out. The element the
// cursor goes to keeps its text as it is, blanks and all, for the edit buffer; every other one
// holds it as committed.
static Element* ElementOf(const ScriptRecord& r, bool forCursor)
{
    Element* e = AllocElement();
    if (!e)
        return nullptr;
    std::string text = forCursor ? r.Text : CommittedText(r.Text, r.Format.Type);
    e->Text = AllocStr(text.empty() ? " " : text.c_str());
    if (!e->Text) {
        FreeElement(e);
        return nullptr;
    }
    e->Format = r.Format;
    e->NameSuffix = r.NameSuffix;
    e->DualDialogue = r.DualDialogue;
    e->LineCount = 1;
    return e;
}

static void LinkAfter(Element* before, Element* e)
{
    Element* after = before ? before->Next : FirstElement;
    e->Prev = before;
    e->Next = after;
    if (before)
        before->Next = e;
    else
        FirstElement = e;
    if (after)
        after->Prev = e;
    else
        LastElement = e;
    e->Group = before ? before->Group : (after ? after->Group : FirstGroup);
    WrapForPagination(*e);
    SetLineCount(*e);
}

static bool HoldsName(const std::vector<ScriptRecord>& records)
{
    for (const ScriptRecord& r : records)
        if (r.Format.Type == Type::CharacterName)
            return true;
    return false;
}

// The window row the changed run starts on (the blank lines before its first element included):
// under the element before it, or where the script's first element stands.
static int RunTopRow(const Element* before)
{
    int row = WindowRowOf(before ? before : FirstElement);
    return before && row != NotInScript ? row + before->LineCount : row;
}

// The window row of target, counted from the run's top, so that the elements above the run stay
// where they were on the window.
static int RowInRun(const Element* before, int runTop, const Element* target)
{
    if (runTop == NotInScript)
        return NotInScript;
    int row = runTop;
    for (const Element* x = before ? before->Next : FirstElement; x; x = x->Next) {
        if (x != FirstElement)
            row += SpacingTens(x->Format);
        if (x == target)
            return row;
        row += x->LineCount;
    }
    row = before ? runTop - before->LineCount : NotInScript;
    for (const Element* x = before; x; x = x->Prev) {
        if (x == target)
            return row;
        if (x->Prev)
            row -= SpacingTens(x->Format) + x->Prev->LineCount;
    }
    return NotInScript;
}

static void Release(Element* e)
{
    TraceCode = Trace::ScriptSplice;
    DisposeStr(e->Text);
    FreeElement(e);
}

bool ReplaceScriptRun(uint32_t index, uint32_t count, const std::vector<ScriptRecord>& records, ScriptCursor cursor)
{
    std::vector<Element*> fresh;
    for (const ScriptRecord& r : records) {
        Element* e = ElementOf(r, index + fresh.size() == cursor.Record);
        if (!e) {
            for (Element* f : fresh)
                Release(f);
            return false;
        }
        fresh.push_back(e);
    }
    // The writer's script never ends with a page break: records that end with one were read off a
    // list with a further break after it, which the script left out. The run may end the script so.
    Element* leftOut = nullptr;
    if (records.empty() || IsPageBreak(records.back().Format.Type)) {
        leftOut = ElementOf({gSettings.ForcedPageBreakFormat, PlainNameSuffix, false, " ", nullptr}, false);
        if (!leftOut) {
            for (Element* f : fresh)
                Release(f);
            return false;
        }
    }

    BlockActive = false;
    bool output = ScreenOutput;
    ScreenOutput = false;
    // Taking the breaks out loads the current element again, which would take a name's leading
    // blanks off; its text is kept as it was.
    CommitEditLine();
    const Element* edited = CurrentElement;
    std::string editedText = edited->Text ? edited->Text : "";
    Unpaginate();
    if (CurrentElement == edited && !editedText.empty() && editedText.size() < EditLineSize)
        TextCopy(EditLine, editedText.c_str());
    CommitEditLine();

    Element* at = ElementAt(index);
    bool namesChanged = HoldsName(records);
    Element* before = at ? at->Prev : LastElement;
    int runTop = RunTopRow(before);
    Element* tail = before;
    for (Element* e : fresh) {
        LinkAfter(tail, e);
        tail = e;
    }
    for (uint32_t k = 0; k < count && at; ++k) {
        Element* next = at->Next;
        namesChanged = namesChanged || at->Format.Type == Type::CharacterName;
        CurrentElement = at;
        TraceCode = Trace::ScriptSplice;
        UnlinkCurrentElement();
        at = next;
    }
    if (leftOut && LastElement->Prev && IsPageBreak(LastElement->Format.Type)) {
        leftOut->Format = LastElement->Format;
        LinkAfter(LastElement, leftOut);
    } else if (leftOut) {
        Release(leftOut);
    }

    RebuildGroups();
    if (namesChanged)
        RebuildNameList();
    Element* target = ElementAt(cursor.Record);
    CurrentElement = target ? target : LastElement;
    std::string kept = CurrentElement->Text ? CurrentElement->Text : "";
    TraceCode = Trace::ScriptSplice;
    LoadEditLine();
    if (!kept.empty() && kept.size() < EditLineSize && !IsPageBreak(CurrentElement->Format.Type))
        TextCopy(EditLine, kept.c_str());
    if (cursor.EmptyBuffer && kept == " ")
        ClearEditLine();
    uint16_t length = LengthOfText(EditLine);
    CursorPos = static_cast<uint16_t>(cursor.Pos < length ? cursor.Pos : length);
    CursorLine = 1;
    int row = RowInRun(before, runTop, CurrentElement);
    ElementTopRow = static_cast<int16_t>(row != NotInScript && WholeOnScreen(row, *CurrentElement) ? row : 1);
    ScreenOutput = output;
    DrawElement(false);
    // The CONT'D marks come back as they were recorded; they are not worked out again.
    PagesStale = GroupsStale = StructureChanged = ScreenStale = 1;
    return true;
}

} // namespace qm
