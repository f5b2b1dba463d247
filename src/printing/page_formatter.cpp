// Walking the open script page by page and laying each page out as the screen shows it.
#include "printing/page_formatter.h"

#include <cstring>
#include <string>

#include "display/display.h"
#include "display/element_rendering.h"
#include "display/repagination.h"
#include "model/dual_dialogue.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "pagination/layout_groups.h"
#include "pagination/numbering.h"
#include "platform/text_console.h"
#include "platform/video.h"
#include "printing/drawn_element.h"
#include "printing/page_furniture.h"

namespace qm {

void BringPaginationUpToDate()
{
    if (PagesStale || TypedSinceRepaginate || GroupsStale)
        RepaginateNow(false);
}

// What drawing the pages through the script window changes, kept to be put back: the edit
// buffer and the cursor, the drawing's flags and the screen itself.
struct KeptView {
    Element* Current;
    char Edit[EditLineSize];
    uint16_t Cursor, Line, Length;
    uint16_t Starts[LineStartsSize];
    int16_t TopRow;
    bool Output, Codes, Block, Caps, B, U, Y, Parens, Revision;
    VideoCell Screen[ScreenRows][ScreenColumns];
    uint8_t Window[4], X, Y_, Attr;
};

static void KeepView(KeptView& v)
{
    v.Current = CurrentElement;
    std::memcpy(v.Edit, EditLine, sizeof v.Edit);
    v.Cursor = CursorPos;
    v.Line = CursorLine;
    v.Length = TextLength;
    std::memcpy(v.Starts, LineStarts, sizeof v.Starts);
    v.TopRow = ElementTopRow;
    v.Output = ScreenOutput;
    v.Codes = ShowCodes;
    v.Block = BlockActive;
    v.Caps = CapsOn, v.B = StyleBOn, v.U = StyleUOn, v.Y = StyleYOn, v.Parens = ParenCaps, v.Revision = RevisionOnLine;
    std::memcpy(v.Screen, VideoMemory, sizeof v.Screen);
    v.Window[0] = WindowLeft, v.Window[1] = WindowTop, v.Window[2] = WindowRight, v.Window[3] = WindowBottom;
    v.X = WhereX(), v.Y_ = WhereY(), v.Attr = TextAttr;
    // The element being edited is committed, so that every element holds its text; the screen's
    // own clean-up of an emptied heading on commit is not the printing's to make.
    ScreenOutput = false;
    CommitEditLine();
    ShowCodes = false;
    BlockActive = false;
}

static void GiveViewBack(const KeptView& v)
{
    CurrentElement = v.Current;
    TraceCode = Trace::Printing;
    LoadEditLine();
    std::memcpy(EditLine, v.Edit, sizeof v.Edit);
    CursorPos = v.Cursor;
    CursorLine = v.Line;
    TextLength = v.Length;
    std::memcpy(LineStarts, v.Starts, sizeof v.Starts);
    ElementTopRow = v.TopRow;
    ScreenOutput = v.Output;
    ShowCodes = v.Codes;
    BlockActive = v.Block;
    CapsOn = v.Caps, StyleBOn = v.B, StyleUOn = v.U, StyleYOn = v.Y, ParenCaps = v.Parens, RevisionOnLine = v.Revision;
    std::memcpy(VideoMemory, v.Screen, sizeof v.Screen);
    SetTextWindow(v.Window[0], v.Window[1], v.Window[2], v.Window[3]);
    GotoXY(v.X, v.Y_);
    TextAttr = v.Attr;
}

static bool IsSceneHeading(const Element* e)
{
    ElementType t = e->Format.Type;
    return t == Type::SceneHeading || t == Type::LockedScene || t == Type::LockedScene2;
}

static bool OpensItsGroup(const Element& e) { return e.Group && e.Group->FirstElement == &e; }

static PageScene SceneOf(const Element& heading, int line)
{
    std::string text;
    const PString<255> plain = PlainTextOf(heading.Text);
    for (char c : plain.View())
        if (c != '~')
            text += c;
    return {OpensItsGroup(heading) ? GroupNumberText(*heading.Group) : std::string(), text, line};
}

// The first element after a page break that is not one.
static const Element* TextAfter(const Element* brk)
{
    const Element* e = brk ? brk->Next : nullptr;
    while (e && IsPageBreak(e->Format.Type))
        e = e->Next;
    return e;
}

// Writes the characters of `over` onto line, leaving what stands under its blanks.
static void Overlay(PrintedLine& line, const PrintedLine& over)
{
    for (size_t i = 0; i < over.Text.size(); ++i)
        if (over.Text[i] != ' ' || over.Styles[i] != 0)
            line.Put(int(i), std::string_view(&over.Text[i], 1), static_cast<uint8_t>(over.Styles[i]));
}

static bool EndsItsSpeech(const Element& e)
{
    const Element* n = e.Next;
    return !n || (n->Format.Type != Type::Dialogue && n->Format.Type != Type::Parenthetical);
}

// Lays out the elements from e up to the next page break (or the end) on page, leaving e on
// that break. inScene follows whether the text stands inside a scene. The two speeches of a
// pair stand side by side from the row of the first one's name, and what follows them goes on
// below the longer one.
static void FillPage(PrintedPage& page, Element*& e, int row, bool& inScene)
{
    int pairTop = 0, leftBottom = 0;
    for (; e && !IsPageBreak(e->Format.Type); e = e->Next) {
        DualColumn column = DualColumnOf(*e);
        bool cue = e->Format.Type == Type::CharacterName;
        if (column == DualColumn::Right && cue) {
            leftBottom = row;
            row = pairTop;
        } else {
            row += SpacingTens(e->Format);
        }
        if (column == DualColumn::Left && cue)
            pairTop = row;
        if (IsSceneHeading(e)) {
            inScene = true;
            if (OpensItsGroup(*e))
                page.Scenes.push_back(SceneOf(*e, row + 1));
        }
        std::vector<PrintedLine> lines = DrawnLinesOf(*e);
        for (size_t k = 0; k < lines.size(); ++k) {
            if (lines[k].Empty())
                continue;
            PrintedLine& line = page.Line(row + 1 + int(k));
            if (column == DualColumn::Right)
                Overlay(line, lines[k]);
            else
                line = std::move(lines[k]);
        }
        row += e->LineCount;
        if (column == DualColumn::Right && EndsItsSpeech(*e) && leftBottom > row)
            row = leftBottom;
        // A '*' in an element's text is always a revision mark, and it stays on the line it marks.
        if (e->Text && std::strchr(e->Text, '*'))
            page.Revised = true;
        if (!page.FirstElement)
            page.FirstElement = e;
        page.LastElement = e;
    }
}

int FormatScriptPages(const PageTaker& take)
{
    BringPaginationUpToDate();
    KeptView view;
    KeepView(view);
    int count = 0;
    Element* e = FirstElement;
    std::string number = std::to_string(PageNumberBase);
    bool opening = true;  // the first page, or one after a forced break: it has the opening lines
    bool inScene = false;
    for (;;) {
        PrintedPage page;
        page.Number = number;
        bool continued = inScene && e && !IsSceneHeading(e);
        FillPage(page, e, 2 + (opening ? gSettings.OpeningPageLines : 0), inScene);
        const Element* next = TextAfter(e);
        AddPageFurniture(page, {count == 0, continued, inScene && next && !IsSceneHeading(next)});
        ++count;
        // The writer's screen is back while the page is taken, so that a progress note can be
        // drawn on it; the next page's drawing clears the rows it uses.
        std::memcpy(VideoMemory, view.Screen, sizeof view.Screen);
        if (!take(page) || !e)
            break;
        opening = e->Format.Type == Type::ForcedPageBreak;
        number = e->Group ? GroupNumberText(*e->Group) : std::to_string(PageNumberBase + count);
        e = e->Next;
    }
    GiveViewBack(view);
    return count;
}

} // namespace qm
