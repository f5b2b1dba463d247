// The script window as a whole: redrawing it from the list around the current element, keeping
// the cursor's row inside it, bringing an element into view, and the block highlight rule.
#include "console/screen_services.h"
#include "display/display.h"
#include "display/element_rendering.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "platform/text_console.h"
#include "platform/video.h"

#include <cstring>

namespace qm {

// Redraws the script window from the linked list of elements and keeps the cursor's row inside it.
// A redraw walks back from the current element to the one at the top row, then draws forward until
// the window is full. Both passes borrow the editing globals (CurrentElement, ElementTopRow,
// EditLine, CursorPos and the block range), so RedrawWindow saves them first and puts them back
// last. FollowCursor scrolls and redraws when the cursor's row leaves the window, and ShowElement
// makes another element current and draws around it.
void SelectScriptWindow() { SetTextWindow(1, 2, ScreenColumns, WindowBottomRow); }
void SelectFullLayout() { SetTextWindow(1, 1, ScreenColumns, LayoutBottomRow); }

// A forward block covers the limit up to, but not including, the cursor: limit 4 and cursor 9
// colour 4 to 8. A backward block starts at the cursor and runs to the element's end, except in
// the anchor element, where it stops before the limit.
bool BlockColourAt(uint16_t index)
{
    if (BlockForward)
        return BlockLimitPos <= index && index < CursorPos;
    return index >= CursorPos && (CurrentElement != BlockAnchor || index < BlockLimitPos);
}

// What RedrawWindow puts back when it is done.
struct HomeState {
    Element* element;
    int16_t row;
    uint16_t cursorPos;
    bool blockActive;
    uint16_t blockLimitPos;
};

// Sets the highlighted range of the element about to be drawn from its place relative to the
// block's anchor and the home element.
static void SetBlockRange(const HomeState& home, int anchorRow)
{
    bool forward = BlockForward;
    // Rows stand in for list order here, so anchorRow, ElementTopRow and home.row must count from
    // the same window row.
    bool inBlock = forward ? anchorRow <= ElementTopRow && ElementTopRow <= home.row
                           : anchorRow >= ElementTopRow && ElementTopRow >= home.row;
    if (!inBlock) {
        BlockActive = false;
        return;
    }
    BlockActive = true;
    bool isHome = CurrentElement == home.element;
    if (CurrentElement == BlockAnchor) {
        BlockLimitPos = BlockAnchorPos;
        // CursorPos is borrowed as one end of the range, because BlockColourAt reads it. A forward
        // block colours the anchor element from the anchor to its end, a backward one from 0 up to
        // the anchor.
        CursorPos = isHome ? home.cursorPos : forward ? BeyondAnyElement : 0;
    } else if (forward) {
        BlockLimitPos = 0;
        CursorPos = isHome ? home.cursorPos : BeyondAnyElement;
    } else {
        BlockLimitPos = isHome ? home.blockLimitPos : BeyondAnyElement;
        CursorPos = 0;
    }
}

static void LoadIntoEditLine(const Element& e)
{
    ClearEditLine();
    if (IsPageBreak(e.Format.Type))
        RuleLineOf(e.Format.Type, EditLine);
    else
        TextCopy(EditLine, e.Text);
}

// Walks back from the current element to the one that stands on the window's first row.
static void WalkBack(HomeState& home, int& anchorRow)
{
    while (ElementTopRow > 1 && CurrentElement->Prev) {
        if (CurrentElement == BlockAnchor && BlockForward)
            anchorRow = ElementTopRow;
        // The previous element's top is this top less the blank rows before this element and the
        // previous one's lines: 10 - 1 - 3 gives 6. The result may be 0 or negative, which leaves
        // the element's first lines above the window.
        ElementTopRow = static_cast<int16_t>(ElementTopRow - SpacingTens(CurrentElement->Format) - CurrentElement->Prev->LineCount);
        CurrentElement = CurrentElement->Prev;
    }
    // The script began before the top row was reached, so everything moves up: with the first
    // element at row 4, the home row drops by 3.
    if (ElementTopRow > 1) {
        home.row = static_cast<int16_t>(home.row - (ElementTopRow - 1));
        ElementTopRow = 1;
    }
}

static void DrawForward(const HomeState& home, int& anchorRow)
{
    // The window starts on screen row 2, so its last own row is WindowBottomRow - 1.
    while (ElementTopRow < WindowBottomRow) {
        if (!BlockForward && CurrentElement == BlockAnchor)
            anchorRow = ElementTopRow;
        // Tests the saved flag, because SetBlockRange clears BlockActive for elements outside the
        // block and a later element may be inside it.
        if (home.blockActive)
            SetBlockRange(home, anchorRow);
        LoadIntoEditLine(*CurrentElement);
        DrawElement(true);
        if (!CurrentElement->Next)
            break;
        ElementTopRow = static_cast<int16_t>(ElementTopRow + CurrentElement->LineCount);
        CurrentElement = CurrentElement->Next;
        for (uint8_t n = SpacingTens(CurrentElement->Format); n > 0; --n) {
            if (ElementTopRow >= 1)
                ClearWindowRow(ElementTopRow);
            ++ElementTopRow;
        }
    }
    while (WhereY() < WindowBottomRow - 1) {
        GotoXY(1, static_cast<uint8_t>(WhereY() + 1));
        SetTextColours();
        ClearToEndOfLine();
    }
}

void RedrawWindow()
{
    if (!CurrentElement)
        return;
    bool pointerShown = MouseShown;
    ShowMouse(false);
    SelectScriptWindow();
    HomeState home = {CurrentElement, ElementTopRow, CursorPos, BlockActive, BlockLimitPos};
    // The layout of the other elements overwrites these; the current element's stay valid.
    uint16_t keptLineStarts[LineStartsSize];
    std::memcpy(keptLineStarts, LineStarts, sizeof keptLineStarts);
    uint16_t keptTextLength = TextLength;
    ScreenOutput = false;
    // Until the anchor is met, its row lies far outside the window on the side where the block
    // began, so a block whose anchor is out of view still colours the visible part.
    int anchorRow = BlockForward ? -20 : 2 * LayoutBottomRow;
    bool wasEmpty = EditLine[0] == '\0';
    // The copy must be taken before the commit, which can take off trailing spaces the writer has
    // just typed.
    char* copy = wasEmpty ? nullptr : AllocStr(EditLine);
    CommitEditLine();

    WalkBack(home, anchorRow);
    DrawForward(home, anchorRow);

    CurrentElement = home.element;
    ElementTopRow = home.row;
    TraceCode = Trace::RedrawWindowHome;
    LoadEditLine();
    BlockActive = home.blockActive;
    if (BlockActive)
        BlockLimitPos = home.blockLimitPos;
    CursorPos = home.cursorPos;
    ScreenStale = 0;
    ScreenOutput = true;
    if (copy) {
        ClearEditLine();
        TextCopy(EditLine, copy);
        TraceCode = Trace::JoinSecondText;
        DisposeStr(copy);
    } else if (wasEmpty) {
        ClearEditLine();
    }
    // Restored after the last load, so that the line starts again belong to the text in EditLine.
    std::memcpy(LineStarts, keptLineStarts, sizeof keptLineStarts);
    TextLength = keptTextLength;
    if (pointerShown)
        ShowMouse(true);
}

// The opening parenthesis the screen adds before the first line moves the text one column.
static bool FirstLineShiftedByParen()
{
    const Element& e = *CurrentElement;
    if (e.Format.Type == Type::Action)
        return gSettings.ParenthesizedAction && !(PlainText == "FADE IN:") && !gSettings.HangingParenAction;
    return e.Format.Type == Type::Parenthetical && !gSettings.HangingParenParenthetical;
}

static void FindCursorLine()
{
    uint8_t s = SpacingUnits(CurrentElement->Format);
    if (s < 1)
        s = 1;
    CursorLine = 1;
    while (CursorLine + 1 < LineStartsSize && CursorPos + 1 > LineStarts[CursorLine + 1] &&
           CursorLine < CurrentElement->LineCount)
        CursorLine = static_cast<uint16_t>(CursorLine + s);
    PrevTextRow = static_cast<uint8_t>(CursorLine < s ? 0 : CursorLine - s);
}

void FollowCursor()
{
    uint16_t length = LengthOfText(EditLine);
    if (CursorPos > length)
        CursorPos = length;
    FindCursorLine();
    while (CursorPos > 0 && EditLine[CursorPos - 1] == '\0')
        --CursorPos;
    while (ElementTopRow + CursorLine - 1 < 1) {
        ++ElementTopRow;
        ScreenStale = 1;
    }
    // Scrolls by one row per call; the deleted top row moves the rest up, and the redraw below
    // fills in the bottom.
    if (ElementTopRow + CursorLine - 1 >= WindowBottomRow) {
        SelectScriptWindow();
        GotoXY(1, 1);
        DeleteLine();
        --ElementTopRow;
        ScreenStale = 1;
    }
    if (ScreenStale) {
        RedrawWindow();
        DrawElement(true);
        ScreenStale = 0;
    }
    CursorColumnShift = 0;
    if (CursorLine == 1 && FirstLineShiftedByParen())
        CursorColumnShift = -1;
    if (!ShowCodes) {
        uint16_t lineStart = LineStarts[PrevTextRow + 1];
        // Hidden format codes take no column on the screen, so those from the line's start through
        // the cursor are counted into the shift.
        for (uint16_t i = lineStart; i <= CursorPos && i < EditLineSize; ++i)
            if (IsMarkerByte(EditLine[i]))
                ++CursorColumnShift;
    }
}

void ShowElement(Element* element, bool atTop)
{
    CurrentElement = element;
    TraceCode = Trace::ShowElement;
    LoadEditLine();
    CursorPos = 0;
    CursorLine = 1;
    DrawStatusLines();
    ElementTopRow = 1;
    // The page number tested here was set by DrawStatusLines just above. With WindowBottomRow 23
    // the element goes to row 12 - 4 = 8.
    if (gSettings.CentreOnJump && CurrentPageNumber >= 2 && !atTop)
        ElementTopRow = static_cast<int16_t>(RoundHalfUp(WindowBottomRow / 2.0) - 4);
    RedrawWindow();
    DrawElement(true);
}

} // namespace qm
