// The layout-group list: the full rebuild from the script, the rebuild of the groups around one
// change, the cheap fit of one new element, and the list primitives that page breaking uses.
#include "pagination/layout_groups.h"

#include <cstring>

#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "pagination/invariants.h"
#include "pagination/numbering.h"
#include "pagination/pagination_wrap.h"
#include "platform/heap.h"

namespace qm {

LayoutGroupState gLayoutGroups;

static LayoutGroup* AllocGroup()
{
    auto* g = static_cast<LayoutGroup*>(HeapAlloc(sizeof(LayoutGroup)));
    if (g) {
        std::memset(g, 0, sizeof(LayoutGroup));
        g->Number = 500;  // the plain number 0, without a letter
        g->NumberedAs = NotNumbered;
    }
    return g;
}

static void FreeGroup(LayoutGroup* g) { HeapFree(g, sizeof(LayoutGroup)); }

static uint16_t SaturatingAdd(uint16_t total, uint32_t n)
{
    uint32_t sum = total + n;
    return static_cast<uint16_t>(sum > 0xFFFF ? 0xFFFF : sum);
}

uint16_t MemberLines(const Element& e) { return static_cast<uint16_t>(SpacingTens(e.Format) + e.LineCount); }

// Adds e to GroupCursor as a further member.
static void JoinGroup(Element* e)
{
    e->Group = GroupCursor;
    GroupCursor->ElementCount = SaturatingAdd(GroupCursor->ElementCount, 1);
    GroupCursor->LineTotal = SaturatingAdd(GroupCursor->LineTotal, MemberLines(*e));
}

// Counts the members of g again from its first element, leaving out `skip`.
static void MeasureGroup(LayoutGroup* g, const Element* skip = nullptr)
{
    Element* e = g->FirstElement;
    g->ElementCount = 1;
    g->LineTotal = e->LineCount;
    for (e = e->Next; e && e->Group == g; e = e->Next) {
        if (e == skip)
            continue;
        g->ElementCount = SaturatingAdd(g->ElementCount, 1);
        g->LineTotal = SaturatingAdd(g->LineTotal, MemberLines(*e));
    }
}

// Links n into the group list between GroupCursor and successor.
static void LinkGroupAfterCursor(LayoutGroup* n, LayoutGroup* successor)
{
    GroupCursor->Next = n;
    n->Prev = GroupCursor;
    n->Next = successor;
    if (successor)
        successor->Prev = n;
    else
        LastGroup = n;  // keeps LastGroup on the real end between rebuilds
}

static void OpenNewGroup(LayoutGroup* successor)
{
    LayoutGroup* n = AllocGroup();
    if (!n)
        return;
    if (GroupCursor) {
        LinkGroupAfterCursor(n, successor);
    } else {
        // Before the first group: the new group becomes the first.
        n->Next = successor;
        if (successor)
            successor->Prev = n;
        FirstGroup = n;
    }
    n->FirstElement = ElementCursor;
    n->LineTotal = ElementCursor->LineCount;
    n->ElementCount = 1;
    ElementCursor->Group = n;
    GroupCursor = n;
}

void NewGroupAfter() { OpenNewGroup(GroupCursor->Next); }

void NewGroupBefore()
{
    LayoutGroup* successor = GroupCursor;
    GroupCursor = GroupCursor->Prev;
    OpenNewGroup(successor);
}

// Unlinks g from the group list and frees it; never the first group.
static void UnlinkGroup(LayoutGroup* g)
{
    LayoutGroup* before = g->Prev;
    before->Next = g->Next;
    if (g->Next)
        g->Next->Prev = before;
    else
        LastGroup = before;
    if (GroupCursor == g)
        GroupCursor = before;
    FreeGroup(g);
}

void RemoveNextGroup()
{
    if (GroupCursor->Next)
        UnlinkGroup(GroupCursor->Next);
}

void RemoveNextElement()
{
    Element* d = ElementCursor->Next;
    if (!d)
        return;
    bool textInEditLine = !d->Text;
    TraceCode = Trace::RemovedElementText;
    DisposeStr(d->Text);
    if (d == CurrentElement) {
        CurrentElement = ElementCursor;
        TraceCode = Trace::RemovedCurrentElement;
        DisposeStr(EditLineCopy);
        // The removed element was being edited: its successor in the edit buffer is the element
        // it is merged into, so that element's text is loaded and exactly one text stays out.
        if (textInEditLine && CurrentElement->Text) {
            LoadEditLine();
            CursorPos = 0;
            CursorLine = 1;
        }
    }
    ElementCursor->Next = d->Next;
    if (d->Next)
        d->Next->Prev = ElementCursor;
    else
        LastElement = ElementCursor;
    FreeElement(d);
}

void EnsureFirstGroup()
{
    if (!FirstGroup) {
        FirstGroup = LastGroup = AllocGroup();
    }
}

GroupRoom RoomOfOpening(ElementType t)
{
    if (IsSceneLike(t))
        return GroupRoom::KeptElement;
    return t == Type::CharacterName ? GroupRoom::Speech : GroupRoom::None;
}

bool JoinsGroup(GroupRoom& room, ElementType t)
{
    switch (room) {
    case GroupRoom::KeptElement:
        // A heading keeps neither another heading nor a page break: both stand on their own.
        if (IsSceneLike(t) || IsPageBreak(t))
            return false;
        room = t == Type::CharacterName ? GroupRoom::Speech : GroupRoom::None;
        return true;
    case GroupRoom::Speech:
        return t == Type::Dialogue || t == Type::Parenthetical;
    case GroupRoom::None:
        break;
    }
    return false;
}

// Records taken out of the list while the groups are built again, chained through Next; the
// groups opened later reuse them before new ones are allocated.
static LayoutGroup* SpareGroups = nullptr;

static void SpareGroup(LayoutGroup* g)
{
    g->FirstElement = nullptr;
    g->Next = SpareGroups;
    SpareGroups = g;
}

static void FreeSpareGroups()
{
    while (SpareGroups) {
        LayoutGroup* next = SpareGroups->Next;
        FreeGroup(SpareGroups);
        SpareGroups = next;
    }
}

// Whether x opens the group its record names, as it did when the groups were last built.
static bool HeadsOwnGroup(const Element* x) { return x->Group && x->Group->FirstElement == x; }

// Whether g still belongs to the page break that opened it at the last build: the break keeps
// it, and its page number, wherever its group comes to stand.
static bool HeldByPageBreak(const LayoutGroup* g)
{
    const Element* x = g->FirstElement;
    return x && IsPageBreak(x->Format.Type) && x->Group == g;
}

// Links n into the list after `before`, ahead of `successor`.
static void LinkBetween(LayoutGroup* before, LayoutGroup* n, LayoutGroup* successor)
{
    before->Next = n;
    n->Prev = before;
    n->Next = successor;
    if (successor)
        successor->Prev = n;
}

// The record for the group that x opens after `before`. The records are reused in list order,
// except that a page break takes back its own record (the records before it belong to groups
// that are gone) and a record a later page break holds is left to it.
static LayoutGroup* RecordAfter(LayoutGroup* before, Element* x)
{
    LayoutGroup* next = before->Next;
    if (next && next->FirstElement == x) {  // the group opens where it did
        next->Prev = before;
        return next;
    }
    if (IsPageBreak(x->Format.Type) && HeadsOwnGroup(x) && x->Group != before) {
        LayoutGroup* own = x->Group;
        LayoutGroup* g = next;
        while (g && g != own)
            g = g->Next;
        if (g) {
            while (next != own) {
                LayoutGroup* after = next->Next;
                SpareGroup(next);
                next = after;
            }
            LinkBetween(before, own, own->Next);
            return own;
        }
    }
    if (next && !HeldByPageBreak(next)) {
        next->Prev = before;
        return next;
    }
    LayoutGroup* n = SpareGroups;
    if (n)
        SpareGroups = n->Next;
    else
        n = AllocGroup();
    if (n)
        LinkBetween(before, n, next);
    return n;
}

// Opens group g with x and takes in the members the grouping rules give it, taking out the
// automatic page breaks that stand after a heading. Returns the element after the group's last
// member.
static Element* BuildGroup(LayoutGroup* g, Element* x)
{
    g->FirstElement = x;
    x->Group = g;
    g->ElementCount = 1;
    g->LineTotal = x->LineCount;
    GroupRoom room = RoomOfOpening(x->Format.Type);
    ElementCursor = x;
    if (room == GroupRoom::KeptElement) {
        while (x->Next && x->Next->Format.Type == Type::PageBreak) {
            if (HeadsOwnGroup(x->Next))
                x->Next->Group->FirstElement = nullptr;  // free for another group
            RemoveNextElement();
        }
    }
    Element* e = x->Next;
    for (; e && JoinsGroup(room, e->Format.Type); e = e->Next) {
        e->Group = g;
        g->ElementCount = SaturatingAdd(g->ElementCount, 1);
        g->LineTotal = SaturatingAdd(g->LineTotal, MemberLines(*e));
        ElementCursor = e;
    }
    return e;
}

// Puts x and every element after it into g when no record can be had for their groups; the
// groups are built again at the next chance.
static void KeepRestInGroup(Element* x, LayoutGroup* g)
{
    for (; x; x = x->Next)
        x->Group = g;
    GroupsStale = 1;
}

// Frees the records beyond `last`, the last group in use, and makes it the end of the list.
static void FreeGroupsAfter(LayoutGroup* last)
{
    LayoutGroup* g = last->Next;
    while (g) {
        LayoutGroup* next = g->Next;
        FreeGroup(g);
        g = next;
    }
    last->Next = nullptr;
}

// Where grouping can have changed when `from` was: the element that opens the group the element
// before it is in. An element's grouping depends on the elements before it only back to the
// nearest one that is no Dialogue or Parenthetical: after it, what a group can still take follows
// from that element's type alone (a heading the element it keeps, a name or a kept name its
// speech, anything else nothing), so the group it is in opens with it or with the heading that
// keeps it. Automatic page breaks right after a heading go when its group is built, so the
// heading before them is built again too.
static Element* RegroupStart(Element* from)
{
    Element* s = from->Prev ? from->Prev : from;
    while (s->Prev && (s->Format.Type == Type::Dialogue || s->Format.Type == Type::Parenthetical))
        s = s->Prev;
    ElementType t = s->Format.Type;
    if (s->Prev && IsSceneLike(s->Prev->Format.Type) && !IsSceneLike(t) && !IsPageBreak(t))
        return s->Prev;
    Element* h = s;
    while (h->Prev && h->Format.Type == Type::PageBreak)
        h = h->Prev;
    return h != s && IsSceneLike(h->Format.Type) ? h : s;
}

// Whether g still names the element that opens it: a record whose first element went into
// another group, or was taken out, is free.
static bool RecordInUse(const LayoutGroup* g) { return g->FirstElement && g->FirstElement->Group == g; }

// Builds the groups again from the element that opens the first group the change can reach up to
// the first group after the change that opens where it did; the groups beyond are as the last
// build left them. Returns false, leaving the groups untouched, when the change reaches the
// script's start (the first group's record is kept apart) or the groups around it are not whole.
static bool RegroupChanged(const Element*& first, const Element*& end)
{
    Element* s = RegroupStart(GroupsChangedFrom);
    if (!s->Prev || !s->Prev->Group || !HeadsOwnGroup(s->Prev->Group->FirstElement))
        return false;
    LayoutGroup* last = s->Prev->Group;
    first = s;
    bool numbered = StructureChanged;
    bool passed = false;  // the walk has gone beyond GroupsChangedTo
    Element* x = s;
    while (x) {
        LayoutGroup* next = last->Next;
        // Records of groups that are gone stand before the next one in use; they are freed.
        while (next && !RecordInUse(next)) {
            LayoutGroup* after = next->Next;
            numbered = numbered || TakesSceneNumber(next->NumberedAs);
            if (GroupCursor == next)
                GroupCursor = last;
            FreeGroup(next);
            next = after;
        }
        last->Next = next;
        if (next)
            next->Prev = last;
        else
            LastGroup = last;
        LayoutGroup* g;
        if (next && next->FirstElement == x) {
            if (passed)
                break;  // from here on the groups are those the last build made
            g = next;
        } else {
            g = AllocGroup();
            if (!g) {
                KeepRestInGroup(x, last);
                return true;
            }
            LinkBetween(last, g, next);
            if (!next)
                LastGroup = g;
        }
        Element* after = BuildGroup(g, x);
        // The scenes and acts are numbered again unless every group here that takes a number
        // kept its record, numbered for the same type: then none of their numbers changes.
        numbered = numbered || NumberedForAnotherType(*g, x->Format.Type);
        for (Element* e = x; e != after && !passed; e = e->Next)
            passed = e == GroupsChangedTo;
        last = g;
        x = after;
    }
    if (!x) {
        FreeGroupsAfter(last);
        LastGroup = last;
    }
    end = x;
    GroupsStale = 0;
    GroupCursor = LastGroup;
    ElementCursor = LastElement;
    if (numbered)
        NumberScenesAndActs();
    return true;
}

void UpdateGroups()
{
    if (!GroupsStale || !CurrentElement)
        return;
    const Element* first = nullptr;
    const Element* end = nullptr;
    if (GroupsStale == GroupsChangedBetween && RegroupChanged(first, end)) {
        if (InvariantsCheckedAfterCommands && !GroupsStale)
            CheckRegroupedAsBuilt(first, end);
        return;
    }
    RebuildGroups();
}

void RebuildGroups()
{
    if (!CurrentElement)
        return;
    GroupsStale = 0;
    EnsureFirstGroup();
    FirstGroup->Prev = nullptr;
    Element* x = FirstElement;
    x->PageLine = 1;
    // The first group is always FirstGroup; a record the first element held elsewhere is freed
    // for reuse, its number going with the element.
    if (x->Group != FirstGroup && HeadsOwnGroup(x)) {
        FirstGroup->Number = x->Group->Number;
        x->Group->FirstElement = nullptr;
    }
    // Each group is numbered as soon as it is made, in the same order a numbering pass over the
    // finished list would take, so the list is walked once.
    SceneCounters counters;
    LayoutGroup* last = FirstGroup;
    x = BuildGroup(FirstGroup, x);
    NumberGroup(*FirstGroup, counters);
    while (x) {
        LayoutGroup* g = RecordAfter(last, x);
        if (!g) {
            KeepRestInGroup(x, last);
            break;
        }
        x = BuildGroup(g, x);
        NumberGroup(*g, counters);
        last = g;
    }
    FreeGroupsAfter(last);
    LastGroup = GroupCursor = last;
    FreeSpareGroups();
    StructureChanged = 0;
}

void SplitGroupAt()
{
    Element* x = ElementCursor;
    LayoutGroup* g = x->Group;
    GroupCursor = g;
    NewGroupAfter();
    LayoutGroup* n = GroupCursor;
    // The members after X move with it, so membership stays one unbroken run per group.
    for (Element* e = x->Next; e && e->Group == g; e = e->Next)
        e->Group = n;
    MeasureGroup(n);
    ElementCursor = x->Prev;
    GroupCursor = g;
    MeasureGroup(g);
    if (IsStructural(g->FirstElement->Format.Type))
        NumberScenesAndActs();
}

// Opens a group after G for the new element E. When E was inserted inside G, the members after it
// cannot stay in G behind E's group: they move into a group of their own, and the next rebuild
// settles how they group.
static void OpenGroupForNewElement(Element* e, LayoutGroup* g)
{
    NewGroupAfter();
    LayoutGroup* opened = GroupCursor;
    if (e->Next && e->Next->Group == g) {
        ElementCursor = e->Next;
        NewGroupAfter();
        for (Element* rest = e->Next->Next; rest && rest->Group == g; rest = rest->Next)
            rest->Group = GroupCursor;
        MeasureGroup(GroupCursor);
        MeasureGroup(g);
        GroupsStale = 1;
        ElementCursor = e;
        GroupCursor = opened;
    }
}

void FitNewElement()
{
    Element* e = CurrentElement;
    LayoutGroup* g = e->Group;
    if (!g) {
        GroupsStale = 1;
        return;
    }
    ElementCursor = e;
    GroupCursor = g;
    bool groupIsHeading = IsSceneLike(g->FirstElement->Format.Type);
    ElementType t = e->Format.Type;
    if (t == Type::Dialogue || t == Type::Parenthetical) {
        JoinGroup(e);
    } else if (IsSceneLike(t)) {
        if (groupIsHeading)
            SplitGroupAt();
        else
            OpenGroupForNewElement(e, g);
    } else if (t == Type::Title || t == Type::PageBreak) {
        // Page breaks are grouped by pagination as it places them; a Title is left for the next
        // rebuild to put in a group of its own.
        if (t == Type::Title)
            GroupsStale = 1;
    } else if (groupIsHeading && e->Prev && IsSceneLike(e->Prev->Format.Type)) {
        // E becomes the element the heading keeps; what it kept before moves out on its own.
        if (e->Next && e->Next->Group == g && g->LineTotal > 1) {
            ElementCursor = e->Next;
            SplitGroupAt();  // counts E, already a member, with the heading
            ElementCursor = e;
        } else {
            JoinGroup(e);
        }
    } else {
        OpenGroupForNewElement(e, g);
    }
}

void DropGroupMember(Element* removed)
{
    LayoutGroup* g = removed->Group;
    if (!g)
        return;
    Element* next = removed->Next;
    if (g->FirstElement != removed) {
        MeasureGroup(g, removed);
        return;
    }
    if (next && next->Group == g) {
        g->FirstElement = next;
        MeasureGroup(g);
        return;
    }
    if (g != FirstGroup) {
        UnlinkGroup(g);
        return;
    }
    // The first group must stay: it takes over the group of the new first element.
    LayoutGroup* h = g->Next;
    if (!h || !next || next->Group != h)
        return;
    for (Element* e = next; e && e->Group == h; e = e->Next)
        e->Group = g;
    g->FirstElement = next;
    g->Number = h->Number;
    UnlinkGroup(h);
    MeasureGroup(g);
}

void ResetLayoutGroups()
{
    gLayoutGroups = {};  // the groups' heap records went with the heap
    ResetPaginationWrap();  // the wrap's tables belong to the same pass over the groups
}

} // namespace qm
