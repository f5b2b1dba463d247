// Finding the changed run of the writer's script from the elements that changed in the list.
#include "edit_commands/script_shadow.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "pagination/layout_groups.h"

namespace qm {

namespace {

// What the shadow knows of one list element.
struct ElementPrint {
    const Element* Elem;
    const char* Text;      // its text copy; null for the element being edited
    uint32_t Record;       // the records that begin before it; after the gap, the records from it on
    ElementFormat Format;
    uint8_t NameSuffix;
    bool DualDialogue;
    bool HeadingRestored;  // a heading that gets its blank lines back in the writer's script
    bool Starts;           // it begins a record of its own
};

// Both kept with their gap where the script last changed. A print after the gap counts its
// records from the end of the script, so that a change before it leaves it as it is.
struct ScriptShadowState {
    GapVector<ElementPrint> Prints;    // the list as last seen, element by element
    GapVector<ScriptRecord> Records;   // the writer's script as last seen
    size_t CursorPrint = 0;            // the print of the element that was being edited
};
ScriptShadowState gScriptShadow;

constexpr GapVector<ElementPrint>& Prints = gScriptShadow.Prints;
constexpr GapVector<ScriptRecord>& Records = gScriptShadow.Records;
constexpr size_t& CursorPrint = gScriptShadow.CursorPrint;

// The records that begin before the element of print j.
uint32_t RecordsBefore(size_t j)
{
    return Prints.BeforeGap(j) ? Prints[j].Record : uint32_t(Records.size()) - Prints[j].Record;
}

constexpr size_t NoPrint = SIZE_MAX;

bool IsAutomaticBreak(const Element* e) { return e && e->Format.Type == Type::PageBreak; }
bool IsAutomaticBreak(const ElementPrint& p) { return p.Format.Type == Type::PageBreak; }

// As the writer's script decides it, read without the heap checks the crash save needs.
bool HeadingRestored(const Element& e)
{
    ElementType t = e.Format.Type;
    if (t != Type::SceneHeading && t != Type::Shot && t != Type::LockedScene && t != Type::LockedScene2)
        return false;
    if (e.Prev && IsPageBreak(e.Prev->Format.Type))
        return true;
    const LayoutGroup* g = e.Group;
    return g && g->FirstElement == &e && FirstGroup && g != FirstGroup && g != FirstGroup->Next;
}

ElementPrint PrintOf(const Element& e, uint32_t record, bool starts)
{
    return {&e, e.Text, record, e.Format, e.NameSuffix, e.DualDialogue, HeadingRestored(e), starts};
}

bool SameFormat(const ElementFormat& a, const ElementFormat& b)
{
    return a.LeftMargin == b.LeftMargin && a.RightMargin == b.RightMargin && a.Spacing == b.Spacing &&
           a.StyleCode == b.StyleCode && a.Type == b.Type;
}

// The element gives the record it gave: its text is the same copy (not a new one at the same
// address) and its format, name suffix and dual-dialogue mark are unchanged. The element being edited never is.
bool Unchanged(const ElementPrint& p, const Element& e)
{
    return e.Text && p.Text == e.Text && SameFormat(p.Format, e.Format) && p.NameSuffix == e.NameSuffix &&
           p.DualDialogue == e.DualDialogue && !IsRecentText(e.Text) && p.HeadingRestored == HeadingRestored(e);
}

// Records of the list from first up to stop, with the prints of those elements; a stretch that
// runs to the end of the script leaves out a page break at its very end, as the file does.
void ReadStretch(const Element* first, const Element* stop, uint32_t recordsBefore, std::vector<ScriptRecord>& records,
                 std::vector<ElementPrint>& prints, ScriptCursor& cursor, bool& sawCursor)
{
    WritersRecordsTrace trace;
    CollectWritersRecords(first, stop, records, &trace);
    if (!stop && recordsBefore + records.size() > 1 && !records.empty() && IsPageBreak(records.back().Format.Type)) {
        records.pop_back();
        for (size_t i = trace.Starts.size(); i-- > 0;)
            if (trace.Starts[i]) {
                trace.Starts[i] = false;
                break;
            }
    }
    size_t i = 0;
    uint32_t record = recordsBefore;
    sawCursor = false;
    for (const Element* e = first; e != stop && i < trace.Starts.size(); e = e->Next, ++i) {
        prints.push_back(PrintOf(*e, record, trace.Starts[i]));
        record += trace.Starts[i];
        if (e == CurrentElement) {
            sawCursor = true;
            uint32_t record = trace.CursorRecord < records.size() ? trace.CursorRecord : uint32_t(records.size());
            cursor.Record = recordsBefore + record;
            cursor.Pos = trace.CursorOffset + CursorPos;
            cursor.EmptyBuffer = EditLine[0] == '\0';
        }
    }
}

// The cursor's position may not pass the end of its record's text.
void ClampCursor(ScriptCursor& cursor)
{
    if (Records.empty()) {
        cursor = {};
        return;
    }
    if (cursor.Record >= Records.size())
        cursor = {uint32_t(Records.size() - 1), uint32_t(Records.back().Text.size())};
    if (cursor.Pos > Records[cursor.Record].Text.size())
        cursor.Pos = uint32_t(Records[cursor.Record].Text.size());
}

} // namespace

ScriptCursor TakeScriptShadow()
{
    std::vector<ScriptRecord> records;
    std::vector<ElementPrint> prints;
    ScriptCursor cursor;
    bool sawCursor = false;
    ReadStretch(FirstElement, nullptr, 0, records, prints, cursor, sawCursor);
    Records.Assign(std::move(records));
    Prints.Assign(std::move(prints));
    for (size_t i = 0; i < Prints.size(); ++i)
        if (Prints[i].Elem == CurrentElement)
            CursorPrint = i;
    RecentTextCount = 0;
    ClampCursor(cursor);
    return cursor;
}

namespace {

// The changed stretch: the new list's elements [First, Stop) in place of the old prints [A, OldEnd).
struct Stretch {
    size_t A = 0;
    const Element* First = nullptr;
    size_t OldEnd = 0;
    const Element* Stop = nullptr;
};

// Found by reading the whole list: from the start and from the end, as far as the elements are
// as they were.
Stretch WholeListStretch()
{
    const size_t oldCount = Prints.size();
    Stretch s;
    s.First = FirstElement;
    while (s.First && s.A < oldCount && Unchanged(Prints[s.A], *s.First)) {
        ++s.A;
        s.First = s.First->Next;
    }
    size_t suffix = 0;
    for (const Element* t = LastElement; t && s.A + suffix < oldCount; t = t->Prev) {
        if (!Unchanged(Prints[oldCount - 1 - suffix], *t))
            break;
        ++suffix;
        s.Stop = t;
        if (t == s.First)
            break;
    }
    s.OldEnd = oldCount - suffix;
    return s;
}

// The print of e near the print at hint, or NoPrint.
size_t PrintNear(const Element* e, size_t hint)
{
    constexpr size_t Window = 64;
    size_t from = hint > Window ? hint - Window : 0;
    size_t to = std::min(Prints.size(), hint + Window + 1);
    for (size_t j = from; j < to; ++j)
        if (Prints[j].Elem == e)
            return j;
    return NoPrint;
}

// An element that is as it was, at print j, with its neighbour on the given side as it was too
// (or the end of the list there in both): the list and the prints agree up to it.
bool FirmAt(const Element* e, size_t j, bool before)
{
    if (!Unchanged(Prints[j], *e))
        return false;
    const Element* n = before ? e->Prev : e->Next;
    if (!n)
        return before ? j == 0 : j + 1 == Prints.size();
    size_t k = before ? j - 1 : j + 1;
    return (before ? j > 0 : j + 1 < Prints.size()) && Prints[k].Elem == n && Unchanged(Prints[k], *n);
}

// Found by looking only round the cursor, for the commands that change the script only there:
// the nearest firm elements on either side close it. False when none is near enough.
bool StretchNearCursor(Stretch& s)
{
    constexpr int Reach = 24;
    const size_t oldCount = Prints.size();
    if (CursorPrint >= oldCount)
        return false;
    const Element* e = CurrentElement->Prev;
    int steps = 0;
    for (; e && steps < Reach; e = e->Prev, ++steps) {
        size_t j = PrintNear(e, CursorPrint);
        if (j != NoPrint && FirmAt(e, j, true))
            break;
    }
    if (steps == Reach)
        return false;
    if (e) {
        s.A = PrintNear(e, CursorPrint) + 1;
        s.First = e->Next;
    } else {
        s.A = 0;
        s.First = FirstElement;
    }
    e = CurrentElement->Next;
    for (steps = 0; e && steps < Reach; e = e->Next, ++steps) {
        size_t j = PrintNear(e, CursorPrint);
        if (j != NoPrint && FirmAt(e, j, false))
            break;
    }
    if (steps == Reach)
        return false;
    s.Stop = e;
    s.OldEnd = e ? PrintNear(e, CursorPrint) : oldCount;
    return s.A <= s.OldEnd;
}

bool IsSpeechPart(const Element* e)
{
    return e && (e->Format.Type == Type::Dialogue || e->Format.Type == Type::Parenthetical);
}

// Widens the stretch to what the automatic breaks make depend on it. A break decides from the
// elements on either side what the record before it becomes, and whether the name after it is
// pagination's repeated one by comparing it with the name that opened the speech before it.
void WidenForBreaks(Stretch& s)
{
    const size_t oldCount = Prints.size();
    auto oldBreakAt = [&](size_t i) { return i < oldCount && IsAutomaticBreak(Prints[i]); };
    if (s.Stop == s.First && s.First) {
        // Nothing but removals: read one element more, so that the stretch is not empty.
        s.Stop = s.First->Next;
        ++s.OldEnd;
    }
    // No break at the start or in the two places before it.
    while (s.A > 0 && ((s.First && IsAutomaticBreak(s.First)) || oldBreakAt(s.A) || IsAutomaticBreak(Prints[s.A - 1]) ||
                       (s.A > 1 && IsAutomaticBreak(Prints[s.A - 2])))) {
        --s.A;
        s.First = s.First ? s.First->Prev : LastElement;
    }
    // The rest of a speech running on from the stretch, up to a break that ends it, and past it.
    {
        const Element* u = s.Stop;
        size_t k = s.OldEnd;
        while (IsSpeechPart(u)) {
            u = u->Next;
            ++k;
        }
        if (IsAutomaticBreak(u)) {
            for (int i = 0; u && i < 3; ++i) {
                u = u->Next;
                ++k;
            }
            s.Stop = u;
            s.OldEnd = u ? k : oldCount;
        }
    }
    // No break at the end or in the two places before it.
    auto lastBefore = [&](const Element* x) { return x ? x->Prev : LastElement; };
    while (s.Stop) {
        const Element* p1 = lastBefore(s.Stop);
        const Element* p2 = p1 ? p1->Prev : nullptr;
        bool breakNear = IsAutomaticBreak(s.Stop) || IsAutomaticBreak(p1) || IsAutomaticBreak(p2) ||
                         (s.OldEnd >= 1 && oldBreakAt(s.OldEnd - 1)) || (s.OldEnd >= 2 && oldBreakAt(s.OldEnd - 2));
        if (!breakNear)
            break;
        s.Stop = s.Stop->Next;
        s.OldEnd = s.Stop ? s.OldEnd + 1 : oldCount;
    }
    if (!s.First)
        s.First = FirstElement;
}

} // namespace

ScriptChange UpdateScriptShadow(ScriptCursor& cursor, bool nearCursor)
{
    Stretch s;
    if (!nearCursor || RecentTextCount > RecentTextsKept || !StretchNearCursor(s))
        s = WholeListStretch();
    WidenForBreaks(s);
    const size_t oldCount = Prints.size();
    uint32_t recordsBefore = s.A < oldCount ? RecordsBefore(s.A) : uint32_t(Records.size());

    // The stretch as it is now.
    std::vector<ScriptRecord> now;
    std::vector<ElementPrint> nowPrints;
    bool sawCursor = false;
    ReadStretch(s.First, s.Stop, recordsBefore, now, nowPrints, cursor, sawCursor);

    uint32_t oldRecords = (s.OldEnd < oldCount ? RecordsBefore(s.OldEnd) : uint32_t(Records.size())) - recordsBefore;

    // The change is what differs between the stretch before and now.
    ScriptChange change;
    size_t same = 0;
    while (same < oldRecords && same < now.size() && Records[recordsBefore + same] == now[same])
        ++same;
    size_t sameEnd = 0;
    while (sameEnd < oldRecords - same && sameEnd < now.size() - same &&
           Records[recordsBefore + oldRecords - 1 - sameEnd] == now[now.size() - 1 - sameEnd])
        ++sameEnd;
    change.Index = recordsBefore + uint32_t(same);
    for (size_t i = change.Index; i < recordsBefore + oldRecords - sameEnd; ++i)
        change.Before.push_back(Records[i]);
    change.After.assign(std::make_move_iterator(now.begin() + same), std::make_move_iterator(now.end() - sameEnd));

    // Bring the shadow up to date: the prints first, whose crossing of the gap is counted against
    // the records as they were.
    const uint32_t total = uint32_t(Records.size());
    Prints.Replace(s.A, s.OldEnd - s.A, nowPrints, [total](ElementPrint& p) { p.Record = total - p.Record; });
    Records.Replace(change.Index, change.Before.size(), change.After);
    for (size_t i = 0; i < nowPrints.size(); ++i)
        if (nowPrints[i].Elem == CurrentElement)
            CursorPrint = s.A + i;
    RecentTextCount = 0;
    if (!sawCursor)
        cursor = {recordsBefore, 0};
    ClampCursor(cursor);
    return change;
}

const GapVector<ScriptRecord>& ShadowRecords() { return Records; }

void ResetScriptShadow() { gScriptShadow = {}; }

} // namespace qm
