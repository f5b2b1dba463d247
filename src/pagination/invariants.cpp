// The consistency check of the script list, its texts and its layout groups.
#include "pagination/invariants.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>

#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "pagination/layout_groups.h"
#include "pagination/numbering.h"

namespace qm {

namespace {
// The first failure found, with where it was found.
struct Report {
    // Empty as long as nothing has failed, so it serves both as the result and as the sign that
    // the script is sound.
    PString<255> text;
    // Returns false in every case, so a check can report and leave in one statement. A later
    // failure does not overwrite the first, which is likelier to be the cause than a consequence.
    bool Fail(const char* what, long index)
    {
        if (text.Empty()) {
            text = what;
            text.Append(" (element ").Append(NumberText(static_cast<int32_t>(index))).Append(")");
        }
        return false;
    }
};
} // namespace

// A character counts as small when UpperCaseOf changes it, so digits, blanks and punctuation pass.
static bool HasSmallLetter(const char* s)
{
    for (; *s; ++s)
        if (UpperCaseOf(*s) != *s)
            return true;
    return false;
}

// A null text is allowed for the current element alone, whose words are then in EditLine; the
// remaining rules apply to committed texts.
static bool CheckText(const Element* e, long index, Report& r)
{
    if (!e->Text) {
        if (e != CurrentElement)
            return r.Fail("an element other than the current one has no text", index);
        if (LengthOfText(EditLine) > EditLineSize - 1)
            return r.Fail("the edit buffer is longer than it can hold", index);
        return true;
    }
    if (e == CurrentElement)
        return r.Fail("the current element still holds its text", index);
    uint16_t length = LengthOfText(e->Text);
    if (length == 0)
        return r.Fail("a committed text is empty", index);
    if (length > EditLineSize - 1)
        return r.Fail("a committed text is longer than the edit buffer", index);
    // A text of one blank is let through here because that is exactly what a page break must hold.
    if (length > 1 && e->Text[length - 1] == ' ')
        return r.Fail("a committed text ends in a blank", index);
    if (IsPageBreak(e->Format.Type) && (length != 1 || e->Text[0] != ' '))
        return r.Fail("a page break's text is not a single blank", index);
    if (e->Format.Type == Type::CharacterName && HasSmallLetter(e->Text))
        return r.Fail("a Character Name is not in capitals", index);
    if (e->LineCount < 1)
        return r.Fail("an element takes no row", index);
    return true;
}

static bool CheckElements(Report& r)
{
    if (!FirstElement || !LastElement || !CurrentElement)
        return r.Fail("the list has no first, last or current element", 0);
    if (FirstElement->Prev)
        return r.Fail("the first element has a predecessor", 0);
    bool currentSeen = false;
    long index = 0;
    const Element* last = nullptr;
    for (const Element* e = FirstElement; e; last = e, e = e->Next, ++index) {
        // This also ends the walk on a list that loops: the element entered a second time would
        // need two predecessors, or, if it is the first, has none.
        if (e->Next && e->Next->Prev != e)
            return r.Fail("the links do not agree both ways", index);
        if (e == CurrentElement)
            currentSeen = true;
        if (!CheckText(e, index, r))
            return false;
    }
    if (last != LastElement)
        return r.Fail("LastElement is not the end of the list", index);
    if (!currentSeen)
        return r.Fail("the current element is not in the list", index);
    return true;
}

// The opening element counts without its spacing and later members with it: a heading of 1 line
// followed by an element of 3 lines with spacing 1 gives 1 + 4 = 5. Needs a group whose
// FirstElement is set.
static bool CheckGroupTotals(const LayoutGroup* g, long index, Report& r)
{
    uint32_t count = 1, lines = g->FirstElement->LineCount;
    for (const Element* e = g->FirstElement->Next; e && e->Group == g; e = e->Next) {
        ++count;
        lines += MemberLines(*e);
    }
    // The stored totals stop at 65535 when they are added up, so the sums made here in 32 bits are
    // cut to the same limit before they are compared.
    if (count > 0xFFFF)
        count = 0xFFFF;
    if (lines > 0xFFFF)
        lines = 0xFFFF;
    if (g->ElementCount != count)
        return r.Fail("a group's element count does not match its members", index);
    if (g->LineTotal != lines)
        return r.Fail("a group's line total does not match its members", index);
    return true;
}

static bool CheckGroups(bool exactTotals, Report& r)
{
    if (!FirstGroup)
        return r.Fail("there is no first group", 0);
    if (FirstGroup->Prev)
        return r.Fail("the first group has a predecessor", 0);
    // Lets an element's group be looked up by address before it is followed, so a pointer to a
    // record no longer in the list, or a null one, is reported and not read through.
    std::unordered_set<const LayoutGroup*> groups;
    for (const LayoutGroup* g = FirstGroup; g; g = g->Next) {
        if (g->Next && g->Next->Prev != g)
            return r.Fail("the group links do not agree both ways", 0);
        if (!groups.insert(g).second)
            return r.Fail("the group list runs in a circle", 0);
        if (!g->Next && g != LastGroup)
            return r.Fail("LastGroup is not the end of the group list", 0);
    }
    // Walking the script, each element either continues the group of the element before it or
    // opens the next group of the list.
    const LayoutGroup* expected = FirstGroup;
    long index = 0;
    for (const Element* e = FirstElement; e; e = e->Next, ++index) {
        if (!groups.count(e->Group))
            return r.Fail("an element's group is not in the group list", index);
        if (e->Prev && e->Group == e->Prev->Group)
            continue;
        // With groups A, B, C and elements in A, A, B, A, the fourth is met when C is expected, so
        // a group split into two runs fails here.
        if (e->Group != expected)
            return r.Fail("the groups do not follow the script in order", index);
        if (e->Group->FirstElement != e)
            return r.Fail("a group's first element is not where its members begin", index);
        if (exactTotals && !CheckGroupTotals(e->Group, index, r))
            return false;
        expected = e->Group->Next;
    }
    if (expected)
        return r.Fail("a group beyond the last element is still in the list", index);
    return true;
}

// Whether the groups from `first` up to `end` (not included; null for the script's end) are
// those a build of all of them from the script would make (the same members, counts and line
// totals, and `end` opening a group of its own), and every scene and act number is the one the
// numbering gives. Outside that run the groups may be as pagination left them.
static bool CheckGroupsAsBuilt(const Element* first, const Element* end, Report& r)
{
    GroupRoom room = GroupRoom::None;
    long index = 0;
    const Element* e = FirstElement;
    // Only counts, so that failures name the position in the whole script. The element `first`
    // must be in the list, or the walk runs off its end.
    for (; e != first; e = e->Next)
        ++index;
    for (; e != end; e = e->Next, ++index) {
        ElementType t = e->Format.Type;
        // JoinsGroup also updates `room`, so it must be asked once for each element, in script
        // order. A heading, Character Name, Dialogue and Action give opens, joins, joins, opens:
        // the kept name turns the room into Speech, which takes the Dialogue but not the Action.
        bool opens = e == first || !JoinsGroup(room, t);
        if (opens != (!e->Prev || e->Group != e->Prev->Group))
            return r.Fail(opens ? "an element that opens a group is kept in the one before"
                                : "an element that joins the group before opens one of its own",
                          index);
        if (e->Prev && IsSceneLike(e->Prev->Format.Type) && t == Type::PageBreak)
            return r.Fail("an automatic page break stands after a heading", index);
        if (!opens)
            continue;
        room = RoomOfOpening(t);
        // Totals are compared whatever the caller of CheckGroups chose, since these groups have
        // just been measured.
        if (!CheckGroupTotals(e->Group, index, r))
            return false;
    }
    if (end && (!end->Prev || end->Group == end->Prev->Group || end->Group->FirstElement != end))
        return r.Fail("the groups after the ones built again do not open where they did", index);
    // Numbers depend on the groups before them, so this pass starts at the script's beginning,
    // even when `first` is far into it.
    SceneCounters counters;
    index = 0;
    for (e = FirstElement; e; e = e->Next, ++index) {
        if (e->Prev && e->Group == e->Prev->Group)
            continue;
        // The number is worked out on a copy, leaving the model unchanged. Each group goes through
        // the counters, even one whose number is not compared. Number holds the letter too, so 512
        // (plain 12) and 2512 (12 with A) differ.
        LayoutGroup numbered = *e->Group;
        WorkOutGroupNumber(numbered, counters);
        ElementType t = e->Format.Type;
        if ((IsStructural(t) || t == Type::Shot) && numbered.Number != e->Group->Number)
            return r.Fail("a group's scene or act number is not the one numbering gives", index);
    }
    return true;
}

PString<255> CheckScriptInvariants(bool exactTotals)
{
    Report r;
    // The group check walks the script through the element links, so it runs only once those are
    // known to hold.
    if (CheckElements(r))
        CheckGroups(exactTotals, r);
    return r.text;
}

PString<255> CheckInvariantsBetweenCommands()
{
    Report r;
    if (CheckElements(r) && !GroupsStale)
        CheckGroups(false, r);
    return r.text;
}

void CheckRegroupedAsBuilt(const Element* first, const Element* end)
{
    Report r;
    // The element list is not checked: a command may build the groups while the current element
    // still holds its text.
    if (CheckGroups(false, r))
        CheckGroupsAsBuilt(first, end, r);
    if (r.text.Empty())
        return;
    // The text is copied into a std::string because %s needs a terminating zero.
    std::fprintf(stderr, "The groups built around a change are not those of a full build: %s\n",
                 std::string(r.text.View()).c_str());
    std::abort();
}

} // namespace qm
