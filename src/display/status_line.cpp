// The two status lines around the script window. The top row names the element type under the
// cursor, suggests a known name while a Character Name is typed, and shows the free memory and
// the block or overtype state; the bottom row shows the document, the page with the total, and
// the cursor's line on the page and its column.
#include <string>
#include <string_view>

#include "console/screen_services.h"
#include "dialogs/memory_guard.h"
#include "display/display.h"
#include "display/element_rendering.h"
#include "model/dual_dialogue.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "names/character_names.h"
#include "pagination/group_numbers.h"
#include "pagination/layout_groups.h"
#include "pagination/pagination.h"
#include "platform/text_console.h"
#include "platform/video.h"

namespace qm {

// Draws the rows above and below the script window and works out the figures they show.
// DrawStatusLines is the entry: it looks up a name suggestion, draws the top row, then the bottom
// row, and restores the caller's text window and cursor. The bottom row finds the page by walking
// back through the layout groups, and leaves CurrentPageNumber and GroupCursor for the page field
// to read. The line number comes from a second walk that adds up the lines above the element.
// Widths are fixed so that a shorter value overwrites a longer one.
static constexpr uint8_t BlinkBit = 128;
static constexpr char UpArrow = 30, DownArrow = 31;

// The type names are shown in a field 17 columns wide.
static constexpr size_t TypeNameWidth = 17;

// Label, Value and Title leave their colours set, so blanks and type names written afterwards take
// the colours of the last call.
static void Label(std::string_view text)
{
    SetReverse(ScreenColours.FrameFg, ScreenColours.FrameBg);
    WriteClipped(text);
}

static void Value(std::string_view text)
{
    SetReverse(ScreenColours.ValueFg, ScreenColours.FrameBg);
    WriteClipped(text);
}

static void Title(std::string_view text, bool blink = false)
{
    SetReverse(static_cast<uint8_t>(ScreenColours.TitleFg | (blink ? BlinkBit : 0)), ScreenColours.FrameBg);
    WriteClipped(text);
}

static void ValueNumber(int32_t n) { Value(NumberText(n).View()); }

static void BlanksTo(uint8_t column) { WriteBlanks(column - WhereX()); }

void WriteTypeName()
{
    Element& e = *CurrentElement;
    ElementType t = e.Format.Type;
    // An element whose type lies beyond the known range is turned into an Action here, and nothing
    // is written for it in this call.
    if (t > Type::Last) {
        e.Format = gSettings.ActionFormat;
        return;
    }
    std::string name = ElementTypeName(t);
    // Padding wipes what is left of a longer name drawn before. The three special names below are
    // already 17 characters long.
    if (name.size() < TypeNameWidth)
        name.resize(TypeNameWidth, ' ');
    if (t == Type::CharacterName && SuffixMark(e.NameSuffix) == 1)
        name = "Char Name Cont'd ";
    else if (t == Type::CharacterName && SuffixMark(e.NameSuffix) == 2)
        name = "Char Name MORE   ";
    else if (t == Type::Parenthetical && !FormatMatches(e, gSettings.ParentheticalFormat))
        name = "Parenth Cont'd   ";
    WriteClipped(name);
}

static bool IsNameInitial(char c)
{
    // The cast matters: where char is signed, bytes from 0x80 up are negative and would match none
    // of these labels.
    switch (static_cast<unsigned char>(c)) {
    case 0x80: case 0x8E: case 0x8F: case 0x90: case 0x92: case 0x99: case 0x9A: case 0xA5: return true;
    default: return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }
}

// An empty prefix matches any name that has text; a name shorter than the prefix does not match.
static bool BeginsWithPrefix(const NameNode* node)
{
    return node && node->Text && std::string_view(node->Text).substr(0, SuggestedPrefix.Len) == SuggestedPrefix.View();
}

// The known name that begins with what has been typed into the Character Name, or null.
static const char* PrepareNameSuggestion()
{
    Element& e = *CurrentElement;
    // A set NameCompletion turns this suggestion off. The early returns leave SuggestedName as it
    // was, so callers must go by the returned pointer.
    if (gSettings.NameCompletion || e.Format.Type != Type::CharacterName || PlainText.Empty() || !IsNameInitial(PlainText[0]))
        return nullptr;
    // The folded letter indexes NameHeads, 'A' being 0 and 'C' being 2, so anything outside A to Z
    // has to be turned away first.
    char letter = FoldAccentedCapital(UpperChar(PlainText[0]));
    if (letter < 'A' || letter > 'Z')
        return nullptr;
    SuggestedPrefix = std::string_view(EditLine);
    if (SuggestedPrefix.Len > 0 && SuggestedPrefix.Last() == ' ')
        --SuggestedPrefix.Len;
    SuggestedName = NameHeads[letter - 'A'];
    // The walk can also stop on the last name without a match, which is why the result is tested
    // once more. The returned text belongs to the list.
    while (SuggestedName && !BeginsWithPrefix(SuggestedName) && SuggestedName->Next && SuggestedName->Next->Text)
        SuggestedName = SuggestedName->Next;
    return BeginsWithPrefix(SuggestedName) ? SuggestedName->Text : nullptr;
}

static void DrawTopRow(const char* suggestion)
{
    SelectFullLayout();
    SetReverse(ScreenColours.TitleFg, ScreenColours.FrameBg);
    GotoXY(1, 1);
    if (!SpellCheckMode) {
        Title("  ");
        WriteTypeName();
        if (suggestion)
            Value(suggestion);
        SetReverse(ScreenColours.TitleFg, ScreenColours.FrameBg);
        BlanksTo(43);
        // With the clock shown, columns 43 to 52 are left untouched for it; otherwise they are
        // blanked.
        if (!gSettings.ClockShown)
            WriteBlanks(10);
        // The label ends at column 59, so an eight-digit number leaves the cursor at 68. One blank
        // then puts the 11 characters of the block state in columns 69 to 79.
        GotoXY(53, 1);
        Label("  Mem: ");
        ValueNumber(FreeMemory);
        // A heap of many megabytes gives an eight-digit number; one blank then keeps the block
        // state clear of the scroll arrow in column 80.
        Label(WhereX() >= 68 ? " " : "  ");
        // Clearing comes before the state is written, so an old block or overtype notice goes away
        // when neither applies.
        ClearToEndOfLine();
        if (BlockActive)
            Title(BlockForward ? "Block On =>" : "Block On <=", true);
        else if (TypeOver)
            Title("TypeOver");
    }
    PutCell(ScreenColumns, 1, UpArrow, ScreenColours.TitleFg, ScreenColours.FrameBg);
}

static bool OpensWithPageBreak(const LayoutGroup* g) { return g->FirstElement && IsPageBreak(g->FirstElement->Format.Type); }
// FirstTypeOf gives Action for a group without elements, so the element is tested first.
static bool OpensWith(const LayoutGroup* g, ElementType t) { return g->FirstElement && FirstTypeOf(g) == t; }

// Finds the page the cursor is on: the page-break group that opens it, counting the automatic
// breaks passed under the second page lock. Leaves GroupCursor on that group.
static uint16_t FindCurrentPage(uint16_t& k)
{
    // k counts the automatic breaks passed on the way back. Two of them after the break numbered
    // 12 give page 12 with k = 2.
    k = 0;
    GroupCursor = CurrentElement->Group;
    if (!GroupCursor) {
        CurrentPageNumber = PageNumberBase;
        return CurrentPageNumber;
    }
    for (;;) {
        while (GroupCursor->Prev && !OpensWithPageBreak(GroupCursor->Prev))
            GroupCursor = GroupCursor->Prev;
        if (GroupCursor->Prev && OpensWith(GroupCursor->Prev, Type::PageBreak) && gSettings.PagesLockedTwice) {
            ++k;
            GroupCursor = GroupCursor->Prev;
            continue;
        }
        break;
    }
    // Without an earlier group this is the first page: GroupCursor stays on an ordinary group and
    // the number is the base.
    if (GroupCursor->Prev) {
        GroupCursor = GroupCursor->Prev;
        CurrentPageNumber = GroupNumber(*GroupCursor);
    } else {
        CurrentPageNumber = PageNumberBase;
    }
    return CurrentPageNumber;
}

static bool OpensWithTitleLike(const LayoutGroup* g, uint8_t& before)
{
    const Element* e = g->FirstElement;
    if (!e)
        return false;
    switch (e->Format.Type) {
    case Type::Title: case Type::ActInfo: case Type::SceneInfo: case Type::NewAct:
    case Type::Prologue: case Type::EndOfAct: case Type::LockedSceneInfo:
        before = SpacingTens(e->Format);
        return before > 0;
    default:
        return false;
    }
}

// The page line of the current element, stored in the element: the lines of the page's groups
// and elements above it.
static uint8_t PageLineOfElement()
{
    Element& e = *CurrentElement;
    int line = 1;
    uint8_t before = 0;
    if (e.Prev && !IsPageBreak(e.Prev->Format.Type) && e.Group) {
        LayoutGroup* g = e.Group;
        while (g->Prev && !OpensWithPageBreak(g->Prev))
            g = g->Prev;
        while (g != e.Group && g->Next) {
            bool opensPage = !g->Prev || OpensWithPageBreak(g->Prev);
            if (opensPage && OpensWithTitleLike(g, before))
                line += before - 1;
            if (!g->Prev || OpensWith(g->Prev, Type::ForcedPageBreak))
                line += gSettings.OpeningPageLines;
            line += g->LineTotal;
            // Two speeches side by side: the second begins beside the first, and what follows
            // them stands below the taller one.
            const Element* left = g->FirstElement ? LeftCueOf(*g->FirstElement) : nullptr;
            if (left && SpeechLines(*left) > g->LineTotal)
                line += SpeechLines(*left) - g->LineTotal;
            g = g->Next;
            if (g->FirstElement)
                line += SpacingTens(g->FirstElement->Format);
            if (g->FirstElement && (left = LeftCueOf(*g->FirstElement)) != nullptr)
                line -= SpacingTens(g->FirstElement->Format) + SpeechLines(*left);
        }
        const Element* x = g->FirstElement;
        // Adds the elements above this one inside its own group; the last test stops on an element
        // linked to itself.
        while (x && x != &e && x->Next && x->Next != x) {
            line += x->LineCount;
            x = x->Next;
            line += SpacingTens(x->Format);
        }
    } else {
        ElementType t = e.Format.Type;
        bool titleLike = t == Type::Title || t == Type::ActInfo || t == Type::SceneInfo || t == Type::NewAct ||
                         t == Type::Prologue || t == Type::EndOfAct || t == Type::LockedSceneInfo;
        if (titleLike && SpacingTens(e.Format) > 0)
            line = SpacingTens(e.Format);
        if (!e.Prev || e.Prev->Format.Type == Type::ForcedPageBreak)
            line += gSettings.OpeningPageLines;
    }
    e.PageLine = static_cast<uint8_t>(line);
    return e.PageLine;
}

static void DrawPageField(uint16_t k)
{
    // The last page's number, not the count of pages: base 5 with 10 pages gives 14.
    uint16_t total = static_cast<uint16_t>(PageNumberBase + PageCount - 1);
    // When pages are out of date and are not kept up automatically, question marks take the place
    // of the numbers.
    if (gSettings.AutoPaginate || !PagesStale) {
        Label("  Pg:");
        ValueNumber(CurrentPageNumber);
        char letter = ' ';
        // A letter is taken from the break group that opens the page, so the first page normally
        // shows a blank. A page counted by k whose break has no letter gets the second lock
        // letter.
        if (GroupCursor && GroupNumber(*GroupCursor) == CurrentPageNumber && OpensWithPageBreak(GroupCursor)) {
            letter = GroupLetter(*GroupCursor);
            if (k > 0 && letter == ' ')
                letter = gSettings.SecondLockLetter;
        }
        Value(std::string_view(&letter, 1));
        if (k > 0)
            ValueNumber(k);
        Label(gSettings.PagesLocked ? " of " : "of ");
        ValueNumber(total);
    } else {
        WriteBlanks(5);
        Label("Pg:");
        Value("?");
        Label(" of ");
        Value("?");
    }
}

static void DrawBottomRow()
{
    uint8_t row = LayoutBottomRow;
    // The window is this single row, so the column moves below use row 1, while PutCell takes the
    // screen row.
    SetTextWindow(1, row, ScreenColumns, row);
    SetReverse(ScreenColours.TitleFg, ScreenColours.FrameBg);
    // While a spelling check waits to be resumed, the page and line are not worked out, and
    // CurrentPageNumber keeps its last value.
    if (ResumeMode != '*') {
        ClearToEndOfLine();
        Title("Press ");
        Title("ENTER", true);
        Title(" to resume Spell Check");
    } else {
        Title("");
        // The name has nine columns before the element type in spell-check mode, and up to the
        // page fields otherwise; a longer one is cut short and ends in '~'.
        if (!DocumentName.Empty()) {
            Title(" ");
            std::string_view name = DocumentName.View();
            // Both widths end at column 27: a blank and 26 characters, or a blank, 9 characters
            // and the 17 of the type name. A name of 30 characters in 26 columns shows 25 and the
            // '~'.
            size_t room = SpellCheckMode ? 9 : 26;
            if (name.size() > room) {
                Title(name.substr(0, room - 1));
                Title("~");
            } else {
                Title(name);
                WriteBlanks(static_cast<int>(9 - name.size()));
            }
        } else {
            WriteBlanks(10);
        }
        if (SpellCheckMode)
            WriteTypeName();
        uint16_t k = 0;
        // Must run before the digit count and DrawPageField, which read the CurrentPageNumber and
        // GroupCursor it sets.
        FindCurrentPage(k);
        uint16_t total = static_cast<uint16_t>(PageNumberBase + PageCount - 1);
        BlanksTo(28);
        if (SpellCheckMode && gSettings.ClockShown)
            GotoXY(38, 1);
        else
            WriteBlanks(10);
        // Makes up for the page field's varying width: " of " is one column longer when pages are
        // locked, and a second lock can add the digit of k.
        if (!gSettings.PagesLocked)
            WriteBlanks(2);
        else if (!gSettings.PagesLockedTwice)
            WriteBlanks(1);
        // Keeps the fields in place as numbers grow: page 12 of 120 takes 5 digits and gets 1
        // blank.
        WriteBlanks(6 - DigitCount(total) - DigitCount(CurrentPageNumber));
        Label("Doc:");
        ValueNumber(DocumentNumber + 1);
        DrawPageField(k);
        SetReverse(ScreenColours.TitleFg, ScreenColours.FrameBg);
        BlanksTo(62);
        Label("Line:");
        // PageLineOfElement gives the element's first line, so the cursor's line adds one less
        // than its number.
        ValueNumber(PageLineOfElement() + CursorLine - 1);
        Label("  ");
        GotoXY(70, 1);
        Label("Pos:");
        // Uses the PrevTextRow left by FollowCursor. Left margin 15, cursor 40 and line start 30
        // give 15 + 10 + 5 = 30.
        ValueNumber(LaidOutMargins(*CurrentElement).Left + CursorPos - LineStarts[PrevTextRow + 1] + 5);
        Label(" ");
    }
    ClearToEndOfLine();
    // Drawn after the clearing, which would otherwise wipe the arrow from the last column.
    PutCell(ScreenColumns, row, DownArrow, ScreenColours.TitleFg, ScreenColours.FrameBg);
}

void DrawStatusLines()
{
    if (!CurrentElement)
        return;
    uint8_t left = WindowLeft, top = WindowTop, right = WindowRight, bottom = WindowBottom;
    uint8_t x = WhereX(), y = WhereY();
    ShowTextCursor(false);
    const char* suggestion = PrepareNameSuggestion();
    DrawTopRow(suggestion);
    DrawBottomRow();
    // The window goes back before the cursor, because x and y were read relative to it. The text
    // cursor stays hidden until a caller shows it again.
    SetTextWindow(left, top, right, bottom);
    SetNormal(ScreenColours.TextFg, ScreenColours.TextBg);
    GotoXY(x, y);
}

} // namespace qm
