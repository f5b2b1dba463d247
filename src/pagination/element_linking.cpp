// Linking elements into the script and its layout groups, and starting a script afresh.
#include "pagination/element_linking.h"

#include "dialogs/memory_guard.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "pagination/group_numbers.h"
#include "pagination/layout_groups.h"

namespace qm {

// A new element starts empty (a committed text is never empty, an empty one is " "): whatever it
// holds later was put there.
static void StartsEmpty(Element* e)
{
    PriorTextElement = e;
    PriorText[0] = '\0';
}

// Needs a current element, and the new one becomes current right after it. If no element can be
// allocated, the text has been committed but the list and the current element stay as they were.
void InsertElementAfter()
{
    // The commit comes first because CurrentElement moves below, and the edit line still belongs
    // to the old element.
    CommitEditLine();
    LayoutGroup* group = CurrentElement->Group;
    Element* successor = CurrentElement->Next;
    Element* e = AllocElement();
    if (!e)
        return;
    CurrentElement->Next = e;
    e->Prev = CurrentElement;
    if (successor) {
        e->Next = successor;
        successor->Prev = e;
    } else {
        e->Next = nullptr;
        LastElement = e;
    }
    e->Text = nullptr;
    e->NameSuffix = PlainNameSuffix;
    e->Format = NewElementFormat;
    // The new element joins the group of the element it follows, even when it is scene-like.
    e->Group = group;
    e->LineCount = 1;
    CurrentElement = e;
    StartsEmpty(e);
    FitNewElement();
    if (IsSceneLike(e->Format.Type) && e->Group)
        SetGroupNumber(*e->Group, 0);
    PagesStale = 1;
    MemoryCheck();
}

// Callers set TraceCode first, since a refused release of the text is reported under it. They also
// read the element's links beforehand, because the record is freed here.
static void ReleaseUnlinked(Element* removed)
{
    DisposeStr(removed->Text);
    if (IsStructural(removed->Format.Type))
        StructureChanged = 1;
    DropGroupMember(removed);
    FreeElement(removed);
}

// The predecessor becomes current, or the successor when the first element goes: with A, B, C,
// removing B or C moves to the element before it, removing A moves to B. A sole element is left in
// place, so the list never becomes empty here.
void UnlinkCurrentElement()
{
    Element* removed = CurrentElement;
    // Read now, because the element is freed before the answer is used.
    bool headedGroup = removed->Group && removed->Group->FirstElement == removed;
    bool unlinked = false;
    if (removed->Prev) {
        Element* predecessor = removed->Prev;
        Element* successor = removed->Next;
        CurrentElement = predecessor;
        RedirectElementReferences(removed);
        TraceCode = Trace::UnlinkToPredecessor;
        ReleaseUnlinked(removed);
        predecessor->Next = successor;
        if (successor)
            successor->Prev = predecessor;
        else
            LastElement = predecessor;
        unlinked = true;
    } else if (removed->Next) {
        Element* successor = removed->Next;
        CurrentElement = successor;
        RedirectElementReferences(removed);
        TraceCode = Trace::UnlinkFirst;
        ReleaseUnlinked(removed);
        successor->Prev = nullptr;
        FirstElement = successor;
        unlinked = true;
    }
    MemoryCheck();
    if (unlinked && headedGroup) {
        // CurrentElement is already the surviving neighbour; when nothing follows it, it serves as
        // both ends of the range.
        MarkGroupsChanged(CurrentElement, CurrentElement->Next ? CurrentElement->Next : CurrentElement);
        PagesStale = 1;
    }
}

static void ReleaseAllElements()
{
    Element* e = FirstElement;
    while (e) {
        // The link is read before its record is freed.
        Element* next = e->Next;
        DisposeStr(e->Text);
        FreeElement(e);
        e = next;
    }
    FirstElement = LastElement = CurrentElement = nullptr;
}

void NewScriptList()
{
    ++ScriptGeneration;
    ReleaseAllElements();
    Element* e = AllocElement();
    e->Format = gSettings.ActionFormat;
    e->NameSuffix = PlainNameSuffix;
    e->LineCount = 1;
    e->PageLine = 1;
    FirstElement = LastElement = CurrentElement = e;
    ClearEditLine();
    CursorPos = 0;
    CursorLine = 1;
    LineStarts[1] = 0;
    LineStarts[2] = 1;
    TextLength = 0;
    PlainText.Clear();
    // The element it pointed to may have just been freed.
    PriorTextElement = nullptr;
    EnsureFirstGroup();
    GroupsStale = 1;
    RebuildGroups();
}

} // namespace qm
