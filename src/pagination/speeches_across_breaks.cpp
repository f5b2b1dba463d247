// A speech that does not fit on the page being filled: it moves whole to the next page, or it
// is divided between two of its elements or inside a Dialogue, and the next page begins with
// the speaker's name repeated with the MORE mark.
#include "pagination/speeches_across_breaks.h"

#include "dialogs/memory_guard.h"
#include "model/format_codes.h"
#include "model/page_rules.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "pagination/layout_groups.h"
#include "pagination/page_breaking.h"
#include "pagination/pagination_wrap.h"

namespace qm {

static bool IsDialogueOrParenthetical(const Element* e)
{
    return TypeOf(e) == Type::Dialogue || TypeOf(e) == Type::Parenthetical;
}
static int BlankLinesBefore(const Element* e) { return SpacingTens(e->Format); }

// A continuing Dialogue or Parenthetical at the top of a page does without its single blank line.
static bool DropSingleBlankLine(Element* e)
{
    if (!IsDialogueOrParenthetical(e) || SpacingTens(e->Format) != 1 || SpacingUnits(e->Format) > 1)
        return false;
    SetSpacingTens(e->Format, 0);
    return true;
}

void RepeatSpeakerName(bool afterTextSplit)
{
    Element* x = ElementCursor;
    SplitMade = 1;
    if (afterTextSplit)
        SpacingRemoved = 0;
    if (!ContinuedName || !IsDialogueOrParenthetical(x) || !x->Prev)
        return;

    Element* r = AllocElement();
    if (!r)
        return;
    Element* before = x->Prev;
    before->Next = r;
    r->Prev = before;
    r->Next = x;
    x->Prev = r;
    r->Format = gSettings.CharacterNameFormat;
    if (IndustryPaging())
        SetSpacingTens(r->Format, 0);  // the continued speech opens its page without a blank line
    r->Text = AllocStr(ContinuedName);
    r->LineCount = 1;
    // The repeated name always carries the MORE mark and keeps the name's extension.
    uint8_t code = ContinuedNameCode;
    switch (SuffixMark(code)) {
    case 1: r->NameSuffix = static_cast<uint8_t>(code + 1); break;
    case 2: r->NameSuffix = 20; break;
    default: r->NameSuffix = static_cast<uint8_t>(code + 2); break;
    }

    if (DropSingleBlankLine(x) && !afterTextSplit)
        SpacingRemoved = 1;

    // The rest of the divided speech moves into the group the repeated name opens.
    LayoutGroup* g = GroupCursor;
    g->FirstElement = r;
    g->LineTotal = 0;
    g->ElementCount = 0;
    r->Group = g;
    for (Element* e = r; e->Next && (e->Group == g || e->Group == g->Prev); e = e->Next) {
        e->Group = g;
        ++g->ElementCount;
        g->LineTotal = static_cast<uint16_t>(g->LineTotal + e->LineCount + (e == r ? 0 : BlankLinesBefore(e)));
    }
    ElementCursor = r;
    MemoryCheck();
}

// Divides before x: x opens a new group under the repeated name.
static void DivideBefore(Element* x)
{
    ElementCursor = x;
    NewGroupAfter();
    RepeatSpeakerName(false);
}

// Divides the speech between elements, before x, keeping a Parenthetical with the speech it opens.
static void DivideBetweenElements(Element* name, Element* x)
{
    if (TypeOf(x->Prev) == Type::Parenthetical)
        x = x->Prev;
    if (x->Prev == name)
        return;  // only the name would stay: the whole speech moves
    DivideBefore(x);
}

static bool SplitsInside(int p, const Element* e) { return p >= 0 && e->Text && p + 1 < LengthOfText(e->Text); }

static bool SplitAt(Element* x, int p)
{
    if (!SplitsInside(p, x))
        return false;
    ElementCursor = x;
    SplitElementAt(static_cast<uint16_t>(p));
    return true;
}

static int B(int k) { return WrapBreakAt(static_cast<uint16_t>(k < 0 ? 0 : k)); }

// Modes 1 and 2: a split at a sentence end (mode 2 also at a line end) inside Dialogue x, or a
// division before it. `sum` lines of the speech fit before x; `i` counts the elements tried.
static void DivideAtSentenceEnd(Element* name, Element* x, int room, int sum, int i)
{
    int n = WrapLineCount, min = gSettings.SpeechMinLines;
    bool mode2 = gSettings.SpeechSplitMode == 2;
    bool afterParenthetical = TypeOf(x->Prev) == Type::Parenthetical;
    if (n + sum < min + 1 || room < min)
        return;
    if (sum < room) {
        room -= sum;
        int lo, hi;
        if (n >= room) {
            lo = mode2 && room > 3 ? B(room - 3) : 0;
            hi = B(room) - 1;
        } else {
            lo = 0;
            hi = B(min > 0 ? min - 1 : 0) - 1;
        }
        for (int k = SentenceCount; k >= 1; --k) {
            int s = SentenceEnds[k];
            bool inWindow = s >= lo && s <= hi;
            bool enoughBefore = s >= B(1) || gSettings.RelaxSentenceSplit || afterParenthetical;
            bool longEnough = n > 2 || afterParenthetical || gSettings.SplitTwoLineSpeeches;
            if (inWindow && enoughBefore && longEnough && SplitAt(x, s))
                return;
        }
        if (mode2 && n >= 2 * min && B(min) - 1 <= hi) {
            if (B(n - min) < hi)
                hi = B(n - min) - 1;
            if (SplitAt(x, hi))
                return;
        }
        if (i <= 1 || (i == 2 && afterParenthetical))
            return;
    }
    DivideBetweenElements(name, x);
}

void DivideSpeech(int16_t room)
{
    LayoutGroup* g = GroupCursor;
    Element* name = g->FirstElement;
    Element* afterName = name->Next;
    bool speechFollows = afterName && afterName->Group == g;
    // A name without its speech is never divided from it.
    if (!speechFollows || g->ElementCount < 2)
        return;
    if (room < gSettings.SpeechMinLines + 1 && TypeOf(afterName) != Type::Dialogue)
        return;

    ElementCursor = name;
    DisposeStr(ContinuedName);
    ContinuedName = AllocStr(name->Text);
    ContinuedNameCode = name->NameSuffix;
    int sum = 0;
    int c = g->ElementCount - 1;

    // Find the first element that does not fit.
    int i = 1;
    for (; i <= c; ++i) {
        Element* x = ElementCursor;
        if (!g->Next)
            return;  // a speech that ends the script is never divided
        if (!x->Next || x->Next->Group != g)
            break;
        if (room < BlankLinesBefore(x->Next) + sum + 1)
            break;
        if (i > 1)
            sum += BlankLinesBefore(x);
        if (sum + x->LineCount > room)
            break;
        sum += x->LineCount;
        ElementCursor = x->Next;
        if (i == c) {
            // The last element is the one that does not fit; its blank lines before take lines of
            // this page like those of any element tried before it.
            sum += BlankLinesBefore(ElementCursor);
            break;
        }
    }
    Element* x = ElementCursor;
    if (x == name)
        return;

    if (TypeOf(x) == Type::Parenthetical) {
        if (x->Prev != name)
            DivideBefore(x);
        return;
    }
    WrapForPagination(*x);
    int n = WrapLineCount, min = gSettings.SpeechMinLines;
    switch (gSettings.SpeechSplitMode) {
    case 1:
    case 2:
        DivideAtSentenceEnd(name, x, room, sum, i);
        break;
    case 3:
        if (n < 2 * min)
            return;
        if (sum >= room) {
            DivideBetweenElements(name, x);
            return;
        }
        SplitAt(x, n >= min + room ? B(room - sum) - 1 : B(n - min) - 1);
        break;
    default:
        break;
    }
}

// Wrapped lines of e that `lines` lines of the page hold.
static int WrappedLinesIn(const Element& e, int lines)
{
    int spacing = SpacingUnits(e.Format);
    return spacing <= 1 ? lines : (lines + 1) / spacing;
}

void DivideSpeechAtSentence(int16_t room)
{
    LayoutGroup* g = GroupCursor;
    Element* name = g->FirstElement;
    int used = 0;  // lines of the group above the speech's name, the name included
    if (IsSceneLike(TypeOf(name))) {
        used = name->LineCount;
        name = name->Next;
        if (!name || name->Group != g || TypeOf(name) != Type::CharacterName)
            return;
        used += BlankLinesBefore(name);
    }
    used += name->LineCount;
    if (!g->Next || !name->Next || name->Next->Group != g)
        return;  // a speech that ends the script, or a name alone, is never divided
    const int top = used, min = gSettings.SpeechMinLines;
    int total = 0;
    for (Element* x = name->Next; x && x->Group == g; x = x->Next)
        total += BlankLinesBefore(x) + x->LineCount;

    // The latest division that fits wins: inside a Dialogue at a sentence end, or before the
    // element after a Dialogue; never right after a Parenthetical, and at least `min` lines of
    // the speech on this page and of the divided element (with all after it) on the next.
    Element* divideBefore = nullptr;
    Element* splitIn = nullptr;
    int splitAt = -1;
    int later = total;
    for (Element* x = name->Next; x && x->Group == g; x = x->Next) {
        int blank = BlankLinesBefore(x);
        later -= blank + x->LineCount;
        int above = used + blank;  // lines of the page the group takes before x
        if (TypeOf(x) == Type::Dialogue && above < room) {
            WrapForPagination(*x);
            int spoken = WrappedLinesIn(*x, above - top);
            int p = SentenceSplitPoint(WrappedLinesIn(*x, room - above), min - spoken, min, WrappedLinesIn(*x, later));
            if (p >= 0 && SplitsInside(p, x)) {
                splitIn = x;
                splitAt = p;
                divideBefore = nullptr;
            }
            Element* next = x->Next;
            if (next && next->Group == g && above + x->LineCount <= room && above + x->LineCount - top >= min) {
                divideBefore = next;
                splitIn = nullptr;
            }
        }
        used = above + x->LineCount;
        if (used > room)
            break;
    }
    if (!splitIn && !divideBefore)
        return;
    ElementCursor = name;
    DisposeStr(ContinuedName);
    ContinuedName = AllocStr(name->Text);
    ContinuedNameCode = name->NameSuffix;
    if (splitIn)
        SplitAt(splitIn, splitAt);
    else
        DivideBefore(divideBefore);
}

} // namespace qm
