// Taking every automatic page break out of the script and undoing what was done at it: the
// repeated name goes, split texts are joined, a removed blank line comes back, and headings at
// the top of a page get their blank lines back. The writer's own breaks stay.
#include "pagination/unpaginate.h"

#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "pagination/break_undoing.h"
#include "pagination/page_breaking.h"
#include "pagination/pagination_wrap.h"
#include "platform/heap.h"

namespace qm {

static ElementType TypeOf(const Element* e) { return e->Format.Type; }
static bool OpensWithAutomaticBreak(const LayoutGroup* g)
{
    return g->FirstElement && TypeOf(g->FirstElement) == Type::PageBreak;
}

// A heading gets its format's blank lines before back.
static void RestoreSpacingOf(Element* h)
{
    ElementType t = TypeOf(h);
    if (t == Type::Shot)
        SetSpacingTens(h->Format, SpacingTens(gSettings.ShotFormat));
    else if (IsSceneLike(t))
        SetSpacingTens(h->Format, SpacingTens(gSettings.SceneHeadingFormat));
}

void RestoreHeadingSpacing(LayoutGroup& g)
{
    if (g.Next && g.Next->FirstElement)
        RestoreSpacingOf(g.Next->FirstElement);
}

// Counts g's members again from its first element.
static void RecountGroup(LayoutGroup* g)
{
    Element* e = g->FirstElement;
    g->LineTotal = e->LineCount;
    g->ElementCount = 1;
    for (e = e->Next; e && e->Group == g; e = e->Next) {
        g->LineTotal = static_cast<uint16_t>(g->LineTotal + MemberLines(*e));
        ++g->ElementCount;
    }
}

// Joins e and the element after it into e, the parts of a division undone as u says. Parts
// that no longer fit one text together stay as they are.
static void JoinTexts(Element* e, const BreakUndo& u)
{
    Element* f = e->Next;
    uint16_t firstLength = LengthOfText(e->Text);
    uint8_t separator = JoinSeparator(e->Text, u);
    if (!JoinedPartsFit(firstLength, separator, LengthOfText(f->Text)))
        return;
    char* first = static_cast<char*>(HeapAlloc(EditLineSize));
    char* second = static_cast<char*>(HeapAlloc(EditLineSize));
    if (!first || !second) {
        HeapFree(first, EditLineSize);
        HeapFree(second, EditLineSize);
        return;
    }
    TextCopy(first, e->Text);
    TraceCode = Trace::JoinFirstText;
    DisposeStr(e->Text);
    // F keeps its text until it is removed below: an element without text is taken there for the
    // one being edited.
    TextCopy(second, f->Text);
    TraceCode = Trace::JoinSecondText;

    for (uint8_t k = 0; k < separator; ++k)
        first[firstLength + k] = ' ';
    TextCopy(first + firstLength + separator, second);
    if (CurrentElement == f)
        CursorPos = static_cast<uint16_t>(CursorPos + firstLength + separator);

    e->Text = AllocStr(first);
    HeapFree(first, EditLineSize);
    HeapFree(second, EditLineSize);
    WrapForPagination(*e);
    SetLineCount(*e);
    LayoutGroup* g = e->Group;
    g->LineTotal = e->LineCount;
    Element* h = g->FirstElement;
    if (h != e && IsSceneLike(TypeOf(h)))
        g->LineTotal = static_cast<uint16_t>(g->LineTotal + h->LineCount + SpacingTens(e->Format));

    LayoutGroup* fGroup = f->Group;
    ElementCursor = e;
    RemoveNextElement();
    if (fGroup != g && g->Next == fGroup) {
        GroupCursor = g;
        RemoveNextGroup();
    }
}

// The repeated name r opened the continuation of the speech whose last part on the page before
// is e: the name goes, the continuation rejoins the speech, and the division is undone as u says.
static void RejoinSpeech(Element* e, Element* r, const BreakUndo& u)
{
    LayoutGroup* g = e->Group;
    LayoutGroup* continuation = r->Group;
    // A cursor on the name goes on to the start of the text the name led to.
    if (CurrentElement == r && r->Next) {
        CurrentElement = r->Next;
        CursorPos = 0;
        CursorLine = 1;
    }
    ElementCursor = e;
    RemoveNextElement();
    for (Element* x = e->Next; x && x->Group == continuation; x = x->Next)
        x->Group = g;
    if (u.RestoreBlankLine)
        SetSpacingTens(e->Next->Format, 1);
    else if (u.JoinParts)
        JoinTexts(e, u);
    if (continuation != g && g->Next == continuation) {
        GroupCursor = g;
        RemoveNextGroup();
    }
    GroupCursor = g;
    RecountGroup(g);
}

static bool GroupHolds(const LayoutGroup* g, const Element* e) { return e && (e->Group == g); }

// Undoes the division at the start of GroupCursor as u says.
static void UndoDivision(const BreakUndo& u)
{
    Element* f = GroupCursor->FirstElement;
    Element* e = f ? f->Prev : nullptr;
    if (!e || (!u.DropName && !u.JoinParts))
        return;
    LayoutGroup* before = GroupCursor->Prev;
    if (GroupHolds(GroupCursor, CurrentElement) || GroupHolds(before, CurrentElement) ||
        (CurrentElement->Next &&
         (GroupHolds(GroupCursor, CurrentElement->Next) || GroupHolds(before, CurrentElement->Next)))) {
        TraceCode = Trace::RejoinGroup;
        DisposeStr(EditLineCopy);
    }
    if (u.DropName) {
        RejoinSpeech(e, f, u);
    } else {
        GroupCursor = before;
        JoinTexts(e, u);
    }
}

static const char* CommittedText(const Element& e) { return e.Text; }

// Takes out the automatic break that opens GroupCursor and tells what to undo there, or returns
// false when the break stands at an end of the script.
static bool RemoveBreak(BreakUndo& u)
{
    Element* p = GroupCursor->FirstElement;
    RestoreHeadingSpacing(*GroupCursor);
    u = UndoAtBreak(*p, CommittedText);
    if (!p->Next || !p->Prev)
        return false;
    LayoutGroup* own = GroupCursor;
    ElementCursor = p->Prev;
    RemoveNextElement();
    GroupCursor = own->Prev;
    if (GroupCursor && GroupCursor->Next == own)
        RemoveNextGroup();
    return true;
}

// A script never ends with a page break.
static void RemoveFinalBreak()
{
    LayoutGroup* last = LastGroup;
    if (!last || !last->Prev || !last->FirstElement || !IsPageBreak(TypeOf(last->FirstElement)))
        return;
    Element* p = last->FirstElement;
    if (!p->Prev || p->Next)
        return;
    if (CurrentElement == p)
        CurrentElement = p->Prev;
    ElementCursor = p->Prev;
    RemoveNextElement();
    GroupCursor = last->Prev;
    RemoveNextGroup();
}

void Unpaginate()
{
    CommitEditLine();
    if (TypeOf(CurrentElement) == Type::PageBreak && CurrentElement->Prev)
        CurrentElement = CurrentElement->Prev;
    // The walk gives every heading after the second group its blank lines back; the script's
    // first heading opens the first page and was given one blank line there too.
    if (FirstGroup && FirstGroup->FirstElement) {
        RestoreSpacingOf(FirstGroup->FirstElement);
        RestoreHeadingSpacing(*FirstGroup);
    }
    GroupCursor = FirstGroup;
    while (GroupCursor) {
        BreakUndo u;
        if (OpensWithAutomaticBreak(GroupCursor) && !RemoveBreak(u)) {
            TraceCode = Trace::UnpaginateStopped;
            LoadEditLine();
            return;
        }
        if (GroupCursor->Next) {
            GroupCursor = GroupCursor->Next;
            RestoreHeadingSpacing(*GroupCursor);
        }
        UndoDivision(u);
        if (!GroupCursor->Next)
            break;
    }
    RemoveFinalBreak();
    TraceCode = Trace::UnpaginateDone;
    LoadEditLine();
}

} // namespace qm
