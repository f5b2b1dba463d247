// Page breaking: fills each page with whole layout groups, splits the group that does not fit
// where the rules allow (an Action paragraph here, a speech in speeches_across_breaks.cpp), and
// places a numbered automatic page break between the pages.
#include "pagination/page_breaking.h"

#include <cstring>

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "dialogs/memory_guard.h"
#include "model/dual_dialogue.h"
#include "model/format_codes.h"
#include "model/page_rules.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "pagination/group_numbers.h"
#include "pagination/layout_groups.h"
#include "pagination/pagination_wrap.h"
#include "pagination/speeches_across_breaks.h"
#include "platform/heap.h"
#include "platform/keyboard.h"

namespace qm {

// The packed number (number and letter) of the latest numbered page break of this pass.
static uint16_t LastNumber;
// The letter of the latest automatic page numbered at the second lock level since LastNumber was
// set, or ' '. Those pages leave LastNumber alone, so each takes the letter after this one.
static char LastSecondLevelLetter;

// Lines a page holds, and lines of the page being filled. The count is signed and wider than a
// byte so that a long page cannot wrap round.
static int16_t PageLines;
static int16_t Used;

// Where the page loop goes on after one step.
enum class PageStep { NextPage, NewPageAtOnce, Finish };

// ---- the record of spaces taken out at each text split ----

// Each automatic break placed after a text split remembers how many spaces the split took out
// between the parts, so that joining them again gives back the writer's text exactly.
struct SplitRecord {
    const Element* Break;
    uint8_t Spaces;
};
static constexpr int MaxSplitRecords = 1024;
static SplitRecord SplitRecords[MaxSplitRecords];
static int SplitRecordCount = 0;

static void RecordSplitSpaces(const Element* brk, uint8_t spaces)
{
    if (SplitRecordCount < MaxSplitRecords)
        SplitRecords[SplitRecordCount++] = {brk, spaces};
}

uint8_t SpacesRemovedAt(const Element* brk)
{
    for (int i = 0; i < SplitRecordCount; ++i)
        if (SplitRecords[i].Break == brk)
            return SplitRecords[i].Spaces;
    return NoSplitRecord;
}

// ---- small helpers ----

static int16_t BlankLinesBefore(const Element* e) { return SpacingTens(e->Format); }
static bool OpensWithPageBreak(const LayoutGroup* g) { return g->FirstElement && IsPageBreak(TypeOf(g->FirstElement)); }
static bool OpensWithType(const LayoutGroup* g, ElementType t) { return g->FirstElement && TypeOf(g->FirstElement) == t; }
static bool IsUsableGroup(const LayoutGroup* g) { return g && g->FirstElement && TypeOf(g->FirstElement) <= 20; }

static char LetterOf(uint16_t packed)
{
    LayoutGroup probe{};
    probe.Number = packed;
    return GroupLetter(probe);
}

// ---- numbering ----

// A page inserted while page numbers are locked takes the number of the page before it and the
// next letter: after page 12 come 12A, 12B and so on.
static void NumberLockedPage(LayoutGroup& g)
{
    SetGroupNumber(g, PageCount);
    bool secondLevel = gSettings.PagesLockedTwice && OpensWithType(&g, Type::PageBreak);
    char last = LetterOf(LastNumber);
    char letter;
    if (secondLevel && LastSecondLevelLetter != ' ')
        letter = static_cast<char>(LastSecondLevelLetter + 1);
    else if (last == ' ')
        letter = secondLevel ? gSettings.SecondLockLetter : 'A';
    else
        letter = static_cast<char>(last + 1);
    SetGroupLetter(g, letter);
}

static void RememberLastNumber(const LayoutGroup& g)
{
    if (gSettings.PagesLockedTwice && OpensWithType(&g, Type::PageBreak)) {
        LastSecondLevelLetter = GroupLetter(g);
        return;
    }
    LastNumber = g.Number;
    LastSecondLevelLetter = ' ';
}

// ---- splitting a paragraph ----

// A split must leave text on both sides.
static bool SplitsInside(int p, const Element* e)
{
    return p >= 0 && e->Text && p + 1 < LengthOfText(e->Text);
}

void SplitElementAt(uint16_t p)
{
    Element* e = ElementCursor;
    // Everything the split needs is taken first, so that running out of memory changes nothing.
    Element* f = AllocElement();
    char* first = static_cast<char*>(HeapAlloc(EditLineSize));
    char* second = static_cast<char*>(HeapAlloc(EditLineSize));
    if (!f || !first || !second) {
        if (f)
            FreeElement(f);
        HeapFree(first, EditLineSize);
        HeapFree(second, EditLineSize);
        return;
    }
    SplitMade = 1;
    SpacingRemoved = 0;
    TraceCode = Trace::SplitEditLineCopy;
    if (e == CurrentElement)
        DisposeStr(EditLineCopy);

    f->Next = e->Next;
    if (e->Next)
        e->Next->Prev = f;
    else
        LastElement = f;
    e->Next = f;
    f->Prev = e;
    f->Format = e->Format;
    f->NameSuffix = PlainNameSuffix;
    f->LineCount = 1;
    ElementCursor = f;
    ElementType t = TypeOf(f);
    if (t == Type::Action && IndustryPaging())
        SetSpacingTens(f->Format, 0);  // the rest of a paragraph opens its page without a blank line
    if ((t == Type::Dialogue || t == Type::Parenthetical) && SpacingTens(f->Format) == 1 && SpacingUnits(f->Format) <= 1) {
        SetSpacingTens(f->Format, 0);
        SpacingRemoved = 1;
    }
    NewGroupAfter();

    TextCopy(first, e->Text ? e->Text : " ");
    TextCopy(second, first);
    bool wasCurrent = e == CurrentElement;
    TraceCode = Trace::SplitElementText;
    DisposeStr(e->Text);

    // The first part ends at p without its trailing spaces; the second begins after p without
    // its leading ones.
    uint8_t removed = 0;
    uint16_t end = p;
    first[end + 1] = '\0';
    while (first[end] == ' ') {
        first[end] = '\0';
        ++removed;
        if (end == 0)
            break;
        --end;
    }
    const char* rest = second + p + 1;
    while (*rest == ' ') {
        ++rest;
        ++removed;
    }
    uint16_t firstLength = LengthOfText(first);
    e->Text = AllocStr(firstLength ? first : " ");
    f->Text = AllocStr(*rest ? rest : " ");
    HeapFree(first, EditLineSize);
    HeapFree(second, EditLineSize);
    SplitSpaces = removed;

    WrapForPagination(*e);
    SetLineCount(*e);
    WrapForPagination(*f);
    SetLineCount(*f);
    GroupCursor->LineTotal = f->LineCount;

    // The cursor stays on its character, which may now lie in the second part.
    if (wasCurrent && firstLength < CursorPos) {
        CurrentElement = f;
        uint16_t shift = static_cast<uint16_t>(firstLength + removed);
        CursorPos = CursorPos > shift ? static_cast<uint16_t>(CursorPos - shift) : 0;
    }
    RepeatSpeakerName(true);
    MemoryCheck();
}

// Splits the Action of group g (its first element, or the one its heading keeps) so that the
// first part fills the `room` lines left on the page.
static void SplitAnAction(LayoutGroup* g, int16_t room)
{
    Element* h = g->FirstElement;
    Element* a = h;
    if (IsSceneLike(TypeOf(h))) {
        a = h->Next;
        int16_t heading = static_cast<int16_t>(BlankLinesBefore(a) + h->LineCount);
        if (room <= heading + 1)
            return;  // the heading and its paragraph move on together
        room = static_cast<int16_t>(room - heading);
    }
    WrapForPagination(*a);
    int n = WrapLineCount, min = gSettings.ActionMinLines;
    if (n <= min)
        return;
    auto b = [](int k) { return static_cast<int>(WrapBreakAt(static_cast<uint16_t>(k < 0 ? 0 : k))); };
    bool relax = gSettings.RelaxSentenceSplit;
    int p = -1;
    switch (gSettings.ActionSplitMode) {
    case 1:
        for (int k = SentenceCount; k >= 1; --k)
            if (SentenceEnds[k] <= b(room)) {
                if (SentenceEnds[k] >= b(min) || relax)
                    p = SentenceEnds[k];
                break;
            }
        break;
    case 2: {
        if (n < min + 1 || room < min)
            return;
        int lo, hi;
        if (n >= min + room) {
            lo = room <= 3 ? b(0) : b(room - 3);
            hi = b(room) - 1;
        } else {
            lo = b(n - min - 1);
            hi = b(n - min) - 1;
        }
        bool found = false;
        for (int k = SentenceCount; k >= 1 && !found; --k)
            if (SentenceEnds[k] >= lo && SentenceEnds[k] <= hi) {
                found = true;
                if (SentenceEnds[k] >= b(min) || relax)
                    p = SentenceEnds[k];
            }
        if (!found && n >= 2 * min)
            p = hi;
        break;
    }
    case 3:
        // Both parts keep at least the minimum of lines.
        if (n >= 2 * min && room >= min)
            p = n >= min + room ? b(room) - 1 : b(n - min) - 1;
        break;
    default:
        break;
    }
    if (!SplitsInside(p, a))
        return;
    ElementCursor = a;
    SplitElementAt(static_cast<uint16_t>(p));
}

// The line (from 1) of the latest wrap that holds text index p.
int LineHolding(int p)
{
    int k = 1;
    while (k < WrapLineCount && WrapBreakAt(static_cast<uint16_t>(k)) <= p)
        ++k;
    return k;
}

// The latest sentence end of the latest wrap at which the text may be split with `room` lines
// left: the part before it (wrapped on its own, it keeps its lines) takes at least `before` lines
// and fits, and the lines of the whole after it, with `later` lines following, are at least
// `after`. -1 when there is none.
int SentenceSplitPoint(int room, int before, int after, int later)
{
    int n = WrapLineCount, p = -1;
    for (int k = 1; k <= SentenceCount; ++k) {
        int first = LineHolding(SentenceEnds[k]);
        if (first <= room && first >= before && n - first + later >= after)
            p = SentenceEnds[k];
    }
    return p;
}

// The industry's split of an Action (or of the Action a heading keeps): only at a sentence end,
// with at least the minimum of lines on each side; otherwise it moves whole.
static void SplitAnActionAtSentence(LayoutGroup* g, int16_t room)
{
    Element* a = g->FirstElement;
    if (IsSceneLike(TypeOf(a))) {
        Element* h = a;
        a = h->Next;
        if (!a || a->Group != g || TypeOf(a) != Type::Action)
            return;
        room = static_cast<int16_t>(room - h->LineCount - BlankLinesBefore(a));
    } else if (TypeOf(a) != Type::Action) {
        return;
    }
    if (room < 1)
        return;
    WrapForPagination(*a);
    int min = gSettings.ActionMinLines;
    int p = SentenceSplitPoint(room, min, min, 0);
    if (!SplitsInside(p, a))
        return;
    ElementCursor = a;
    SplitElementAt(static_cast<uint16_t>(p));
}

// ---- the warning ----

static void DiscardWaitingKeys() { FlushKeyboard(); }

void ShowSingleSpeechWarning()
{
    DiscardWaitingKeys();
    ErrorBeep();
    SetMessage({"~You have a Single Speech that would extend",
                "~over two page breaks!",
                " ",
                "Quillmark is unable to break this at the",
                "present time because it is currently the",
                "last element in the script.  Break it up",
                "with Action or add an Action Element at the",
                "end of the script in order for the pages to",
                "be broken correctly."});
    DiscardWaitingKeys();
    ShowMessage(MessageKind::Notice, "*  WARNING  *");
}

// ---- the breaks ----

static Element* NewAutomaticBreak(uint8_t code)
{
    Element* p = AllocElement();
    if (!p)
        return nullptr;
    p->Format = gSettings.PageBreakFormat;
    p->Text = AllocStr(" ");
    p->LineCount = 1;
    p->PageLine = 0;
    p->NameSuffix = code;
    return p;
}

static bool IsSpeechText(const Element* e)
{
    return e && (TypeOf(e) == Type::Dialogue || TypeOf(e) == Type::Parenthetical);
}

// A break between the halves of a divided speech keeps a blank row above its rule: the display
// writes "(MORE)" there, under the first half's last line.
static void MakeRoomForMore(Element& brk)
{
    const Element* next = brk.Next;
    bool continued = next && TypeOf(next) == Type::CharacterName && SuffixMark(next->NameSuffix) == 2;
    if (continued && IsSpeechText(brk.Prev))
        SetSpacingTens(brk.Format, 1);
}

static uint8_t CodeOfDivision()
{
    if (SplitMade && SpacingRemoved)
        return BreakCode::SpacingRemoved;
    if (SplitMade)
        return SplitSpaces == NoSplitRecord ? BreakCode::ElementsDivided : BreakCode::TextSplit;
    return BreakCode::NoSplit;
}

static PageStep WritersBreak()
{
    LayoutGroup* g = GroupCursor;
    if (OpensWithType(g, Type::LockedPageBreak2)) {
        NumberLockedPage(*g);
        RememberLastNumber(*g);
        return PageStep::NextPage;
    }
    ++PageCount;
    SetGroupNumber(*g, PageCount);
    SetGroupLetter(*g, ' ');
    RememberLastNumber(*g);
    if (!g->Next)
        return PageStep::Finish;
    GroupCursor = g->Next;
    return PageStep::NewPageAtOnce;
}

// Places an automatic break before the first element of GroupCursor.
static PageStep PlaceTheBreak()
{
    TraceCode = Trace::ContinuedName;
    DisposeStr(ContinuedName);
    ElementCursor = GroupCursor->FirstElement;
    Element* before = ElementCursor->Prev;
    // The group opens its page (or the script) and still does not fit.
    if (!before || IsPageBreak(TypeOf(before))) {
        ShowSingleSpeechWarning();
        return PageStep::Finish;
    }
    if (IsPageBreak(TypeOf(ElementCursor)))
        return WritersBreak();
    ++PageCount;
    ElementCursor = before;

    uint8_t code = CodeOfDivision();
    Element* p = NewAutomaticBreak(code);
    if (!p)
        return PageStep::Finish;
    if (code == BreakCode::TextSplit)
        RecordSplitSpaces(p, SplitSpaces);
    SplitMade = 0;
    SpacingRemoved = 0;
    SplitSpaces = NoSplitRecord;
    p->Next = ElementCursor->Next;
    p->Prev = ElementCursor;
    ElementCursor->Next->Prev = p;
    ElementCursor->Next = p;
    MakeRoomForMore(*p);

    ElementCursor = p;
    NewGroupBefore();
    LayoutGroup* g = GroupCursor;
    if (gSettings.PagesLocked) {
        if (PageCount > 0)
            --PageCount;
        NumberLockedPage(*g);
    } else {
        SetGroupNumber(*g, PageCount);
        SetGroupLetter(*g, ' ');
    }
    RememberLastNumber(*g);
    MemoryCheck();
    return PageStep::NextPage;
}

// ---- dual dialogue ----

// The group that holds the right column of a pair whose left column ends group g, or null.
static LayoutGroup* RightColumnAfter(const LayoutGroup* g)
{
    LayoutGroup* n = g->Next;
    if (!n || !n->FirstElement)
        return nullptr;
    const Element* left = LeftCueOf(*n->FirstElement);
    return left && left->Group == g ? n : nullptr;
}

// Wraps the pair's elements of group g again and counts the group's lines anew, so that the
// pair is measured at its columns' widths whatever changed since it was last laid out.
static void WrapColumnsOf(LayoutGroup* g)
{
    uint32_t total = 0;
    for (Element* x = g->FirstElement; x && x->Group == g; x = x->Next) {
        if (DualColumnOf(*x) != DualColumn::None) {
            WrapForPagination(*x);
            SetLineCount(*x);
        }
        total += x == g->FirstElement ? x->LineCount : MemberLines(*x);
    }
    g->LineTotal = static_cast<uint16_t>(total > 0xFFFF ? 0xFFFF : total);
}

// The lines a pair takes on the page, without the blank lines before it: what its first group
// holds above the left column (a heading), then the taller of the two columns.
static int16_t PairLines(LayoutGroup* g, LayoutGroup* right)
{
    WrapColumnsOf(g);
    WrapColumnsOf(right);
    int left = SpeechLines(*LeftCueOf(*right->FirstElement));
    int lines = g->LineTotal - left + (right->LineTotal > left ? right->LineTotal : left);
    return static_cast<int16_t>(lines > 10000 ? 10000 : lines);
}

// ---- filling a page ----


// The room left for group g on the page, in lines.
static int16_t RoomFor(const LayoutGroup* g)
{
    return static_cast<int16_t>(PageLines - (BlankLinesBefore(g->FirstElement) + Used));
}

// A heading group that keeps a speech.
static bool StartsWithSpeech(const LayoutGroup* g)
{
    const Element* h = g->FirstElement;
    return IsSceneLike(TypeOf(h)) && h->Next && h->Next->Group == g && TypeOf(h->Next) == Type::CharacterName;
}

static bool MaySplit(const LayoutGroup* g)
{
    ElementType t = TypeOf(g->FirstElement);
    if (StartsWithSpeech(g) && IndustryPaging())
        return gSettings.SpeechSplitMode != 0;
    if (t == Type::CharacterName)
        return gSettings.SpeechSplitMode != 0;
    return (t == Type::Action || IsSceneLike(t)) && gSettings.ActionSplitMode != 0;
}

// A Transition never opens a page: the group before it goes on with it. Returns the group that
// is to be split or moved, and adjusts the page's lines so that the Transition's lines are kept
// free below the part that stays.
static LayoutGroup* KeepTransitionWithGroupBefore(LayoutGroup* g)
{
    Used = static_cast<int16_t>(Used + BlankLinesBefore(g->FirstElement) + g->LineTotal);
    // Stepping back onto the break that opens the page would place that break again forever.
    if (g->Prev && g->Prev->FirstElement && !OpensWithPageBreak(g->Prev))
        GroupCursor = g->Prev;
    LayoutGroup* c = GroupCursor;
    // A pair of speeches side by side goes on together.
    if (c != g && c->Prev && RightColumnAfter(c->Prev) == c) {
        GroupCursor = c = c->Prev;
        Used = static_cast<int16_t>(Used - PairLines(c, c->Next) - BlankLinesBefore(c->FirstElement));
    } else {
        Used = static_cast<int16_t>(Used - c->LineTotal - BlankLinesBefore(c->FirstElement));
    }
    if (DialogueDoubleSpaced)
        --Used;
    return c;
}

static bool OpensItsPage(const LayoutGroup* g)
{
    Element* before = g->FirstElement->Prev;
    return !before || IsPageBreak(TypeOf(before));
}

// The group g does not fit on the page: a Transition takes the group before it along, then g is
// split where the rules allow or moved whole.
static PageStep BreakBefore(LayoutGroup* g)
{
    LayoutGroup* transition = nullptr;
    if (OpensWithType(g, Type::Transition) && !gSettings.TransitionMayStartPage) {
        transition = g;
        g = KeepTransitionWithGroupBefore(g);
    }
    int16_t room = RoomFor(g);
    if (transition && IndustryPaging()) {
        // What a transition follows goes on to the next page with it, whole.
    } else if (room > 0 && MaySplit(g) && IndustryPaging()) {
        if (TypeOf(g->FirstElement) == Type::CharacterName || StartsWithSpeech(g))
            DivideSpeechAtSentence(room);
        else
            SplitAnActionAtSentence(g, room);
    } else if (room > 0 && MaySplit(g)) {
        Element* first = g->FirstElement;
        if (TypeOf(first) == Type::CharacterName) {
            if (DialogueDoubleSpaced && --room < 0)
                room = 0;
            int16_t s = SpacingUnits(gSettings.DialogueFormat);
            if (s > 1)
                room = static_cast<int16_t>((room - 1) / s + 1);
        }
        bool headingKeepsAction = IsSceneLike(TypeOf(first)) && first->Next && first->Next->Group == g &&
                                  TypeOf(first->Next) == Type::Action;
        if (TypeOf(first) == Type::Action || headingKeepsAction)
            SplitAnAction(g, room);
        else if (TypeOf(first) == Type::CharacterName)
            DivideSpeech(room);
    }
    // The group before a Transition that could not be divided cannot leave the top of its page;
    // then the Transition opens the next page after all.
    if (transition && GroupCursor == g && g != transition && OpensItsPage(g))
        GroupCursor = transition;
    return PlaceTheBreak();
}

// Fills one page of the page loop.
static PageStep FillPage()
{
    Used = 2;
    if (OpensWithPageBreak(GroupCursor)) {
        if (!GroupCursor->Next)
            return PageStep::Finish;
        GroupCursor = GroupCursor->Next;
    }
    if (!GroupCursor->Prev || OpensWithType(GroupCursor->Prev, Type::ForcedPageBreak))
        Used = static_cast<int16_t>(Used + gSettings.OpeningPageLines);
    if (!IsUsableGroup(GroupCursor))
        return PageStep::Finish;
    Element* top = GroupCursor->FirstElement;
    if (IsSceneLike(TypeOf(top)) && SpacingTens(top->Format) > 1)
        SetSpacingTens(top->Format, 1);  // a heading at the top of a page keeps one blank line

    while (IsUsableGroup(GroupCursor)) {
        // A pair of speeches side by side is one block as tall as its taller column, never split.
        LayoutGroup* right = RightColumnAfter(GroupCursor);
        int16_t lines = right ? PairLines(GroupCursor, right)
                              : static_cast<int16_t>(GroupCursor->LineTotal > 10000 ? 10000 : GroupCursor->LineTotal);
        int16_t need = static_cast<int16_t>(BlankLinesBefore(GroupCursor->FirstElement) + Used + lines);
        if (need > PageLines)
            return right ? PlaceTheBreak() : BreakBefore(GroupCursor);
        Used = need;
        if (right)
            GroupCursor = right;
        if (!GroupCursor->Next)
            return PageStep::Finish;
        GroupCursor = GroupCursor->Next;
        if (OpensWithPageBreak(GroupCursor))
            return WritersBreak();
    }
    return PageStep::Finish;
}

static bool PageLoopGoesOn()
{
    return GroupCursor && GroupCursor->Next && IsUsableGroup(GroupCursor);
}

void Paginate()
{
    CommitEditLine();
    PageLines = static_cast<int16_t>(gSettings.LinesPerPage - (gSettings.ShortenPages ? 2 : 0));
    GroupCursor = FirstGroup;
    PageCount = 1;
    DisposeStr(ContinuedName);
    SplitMade = 0;
    SpacingRemoved = 0;
    SplitSpaces = NoSplitRecord;
    SplitRecordCount = 0;
    LayoutGroup first{};
    SetGroupNumber(first, 1);
    SetGroupLetter(first, ' ');
    LastNumber = first.Number;
    LastSecondLevelLetter = ' ';

    PageStep step = PageStep::NextPage;
    while (step != PageStep::Finish) {
        if (step == PageStep::NextPage && !PageLoopGoesOn())
            break;
        step = FillPage();
    }

    TraceCode = Trace::PaginateDone;
    DisposeStr(ContinuedName);
    LoadEditLine();
    StructureChanged = 0;
}

} // namespace qm
