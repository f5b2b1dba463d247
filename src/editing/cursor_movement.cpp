// Moving the cursor one character or one line through the script, scrolling the window by whole
// rows as the cursor crosses element edges.
#include "editing/cursor_movement.h"

#include <cstring>

#include "display/display.h"
#include "model/dual_dialogue.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "platform/text_console.h"

namespace qm {

CursorMovementState gCursorMovement;

// ---- the cursor's line in elements of any line spacing ----
//
// Text lines of an element with line spacing s stand at rows 1, 1 + s, 1 + 2s, ...; the layout
// records the start of the line at row r in LineStarts[r - s + 1] (LineStarts[1] for the first)
// and the start of the line after it in LineStarts[r + 1]. The line tests below read the table
// that way and step CursorLine by s, so the cursor always names a row that holds text.

uint8_t CurrentLineSpacing()
{
    uint8_t s = SpacingUnits(CurrentElement->Format);
    return s == 0 ? 1 : s;
}

uint16_t CursorLineStart()
{
    uint8_t s = CurrentLineSpacing();
    return CursorLine > s ? LineStarts[CursorLine - s + 1] : LineStarts[1];
}

uint16_t NextLineStart() { return LineStarts[CursorLine + 1]; }

static uint8_t BlankLinesBefore(const Element* e) { return e ? SpacingTens(e->Format) : 0; }
static uint8_t LinesOf(const Element* e) { return e ? e->LineCount : 0; }

// Rows appear at the top of the window when the cursor climbs above it; the next full cycle
// redraws the window, which shows them.
static void InsertRowsAtTop(uint16_t count)
{
    ElementTopRow = static_cast<int16_t>(ElementTopRow + count);
    ScreenStale = 1;
}

// ---- window rows ----

void ScrollWindowUp()
{
    if (!ScreenOutput)
        return;
    SelectScriptWindow();
    GotoXY(1, 1);
    DeleteLine();
}

bool BelowWindow(int16_t row) { return row + ElementTopRow >= WindowBottomRow; }

void KeepElementTopInWindow()
{
    if (ElementTopRow <= WindowBottomRow)
        return;
    for (int i = 0; i < ElementTopRow - WindowBottomRow + 1; ++i)
        ScrollWindowUp();
    ElementTopRow = WindowBottomRow;
}

void AdjustElementTopRow(uint8_t kind)
{
    const Element* current = CurrentElement;
    int delta = 0;
    switch (kind) {
    case 0: delta = -BlankLinesBefore(current) - LinesOf(current->Prev); break;
    case 1: delta = BlankLinesBefore(current->Next) + LinesOf(current); break;
    case 2: delta = -BlankLinesBefore(current->Next) - LinesOf(current); break;
    case 3: delta = BlankLinesBefore(current) + LinesOf(current->Prev); break;
    case 4: ElementTopRow = 1; return;
    case 5: ElementTopRow = static_cast<int16_t>(WindowBottomRow - 1); return;
    default: return;
    }
    ElementTopRow = static_cast<int16_t>(ElementTopRow + delta);
}

// ---- one character ----

void CursorRight()
{
    if (EditLine[CursorPos] != '\0') {
        ++CursorPos;
        if (BlockActive && CurrentElement == BlockAnchor && CursorPos >= BlockAnchorPos)
            BlockForward = true;
        if (CursorPos >= NextLineStart() && CurrentElement->LineCount > CursorLine)
            CursorLine = static_cast<uint16_t>(CursorLine + CurrentLineSpacing());
        return;
    }
    if (!CurrentElement->Next)
        return;

    uint16_t lineLeft = CursorLine;
    CommitEditLine();
    CurrentElement = CurrentElement->Next;
    TraceCode = Trace::CursorRight;
    LoadEditLine();

    if (BelowWindow(static_cast<int16_t>(lineLeft))) {
        ScrollWindowUp();
        AdjustElementTopRow(5);
        for (uint8_t i = 0; i < BlankLinesBefore(CurrentElement); ++i)
            ScrollWindowUp();
    } else {
        AdjustElementTopRow(3);
        KeepElementTopInWindow();
    }
    if (BlockActive && BlockForward)
        BlockLimitPos = 0;
    CursorPos = 0;
    CursorLine = 1;
    if (EditLine[0] != '\0')
        DrawElement(true);
}

void CursorLeft()
{
    bool onTopRow = ElementTopRow + static_cast<int>(CursorLine) - 1 <= 1;
    bool onScriptsFirstRow = !CurrentElement->Prev && CursorLine == 1;
    if (onTopRow && !onScriptsFirstRow && CursorPos == CursorLineStart()) {
        InsertRowsAtTop(1);
        ScrolledDown = true;
    }

    while (CursorPos > 0 && IsMarkerByte(EditLine[CursorPos - 1]))
        --CursorPos;

    if (CursorPos > 0) {
        --CursorPos;
        uint8_t s = CurrentLineSpacing();
        if (CursorLine > s && CursorPos + 1 < CursorLineStart())
            CursorLine = static_cast<uint16_t>(CursorLine - s);
        if (CurrentElement == BlockAnchor && CursorPos <= BlockAnchorPos)
            BlockForward = false;
        return;
    }
    if (!CurrentElement->Prev)
        return;

    if (BlockActive) {
        if (BlockForward) {
            BlockActive = false;
            DrawElement(true);
        }
        BlockActive = true;
        if (CurrentElement == BlockAnchor)
            BlockForward = false;
    }
    CommitEditLine();
    CurrentElement = CurrentElement->Prev;
    TraceCode = Trace::CursorLeft;
    LoadEditLine();
    if (BlockActive) {
        BlockMovingEnd = CurrentElement;
        if (CurrentElement == BlockAnchor && BlockForward)
            BlockLimitPos = BlockAnchorPos;
    }
    DrawElement(false);
    CursorLine = CurrentElement->LineCount;
    ElementTopRow = static_cast<int16_t>(ElementTopRow - BlankLinesBefore(CurrentElement->Next) - LinesOf(CurrentElement));
    CursorPos = LengthOfText(EditLine);
}

void StepToPreviousElementEnd()
{
    if (!CurrentElement->Prev)
        return;
    CommitEditLine();
    CurrentElement = CurrentElement->Prev;
    TraceCode = Trace::PreviousElementEnd;
    LoadEditLine();
    DrawElement(false);
    CursorLine = CurrentElement->LineCount;
    CursorPos = LengthOfText(EditLine);
    LastLineStart = CursorLine > 1 ? CursorLineStart() : 0;
}

// ---- one line up ----

static void SetPrevTextRow()
{
    uint8_t s = CurrentLineSpacing();
    PrevTextRow = static_cast<uint8_t>(CursorLine < s ? 0 : CursorLine - s);
}

static bool OnScriptsFirstRow() { return !CurrentElement->Prev && CursorLine == 1; }

// A line above in the same element. Returns false when the operation ends here.
static bool UpWithinElement()
{
    int shift = CursorColumnShift;
    uint16_t lineStart = LineStarts[PrevTextRow + 1];
    uint16_t offset = CursorPos >= lineStart + shift ? static_cast<uint16_t>(CursorPos - lineStart - shift) : CursorPos;
    int line = CursorLine - CurrentLineSpacing();
    CursorLine = static_cast<uint16_t>(line < 1 ? 1 : line);
    if (offset == 0)
        offset = 1;
    SetPrevTextRow();
    CursorPos = static_cast<uint16_t>(LineStarts[PrevTextRow + 1] + offset);
    if (CursorPos >= NextLineStart()) {
        CursorPos = static_cast<uint16_t>(NextLineStart() - 1);
        return false;
    }
    FollowCursor();
    return true;
}

// From the element's first line into the previous element. Returns false when the operation
// ends here (the top of the script).
static bool UpIntoPreviousElement()
{
    SetPrevTextRow();
    if (PrevTextRow + ElementTopRow <= 2 && !OnScriptsFirstRow())
        InsertRowsAtTop(BlankLinesBefore(CurrentElement));
    if (!CurrentElement->Prev)
        return false;
    TargetColumn = static_cast<uint16_t>(LaidOutMargins(*CurrentElement).Left + CursorPos - CursorColumnShift);
    CursorPos = 0;
    CursorLeft();
    FollowCursor();
    if (CursorPos != 0) {
        auto column = [] { return LaidOutMargins(*CurrentElement).Left + CursorPos - LineStarts[PrevTextRow + 1]; };
        while (column() > TargetColumn && CursorPos != CursorLineStart() && CursorPos > 0)
            --CursorPos;
    }
    return true;
}

void CursorUp()
{
    for (;;) {
        if (ElementTopRow + static_cast<int>(CursorLine) - 1 <= 1 && !OnScriptsFirstRow())
            InsertRowsAtTop(CurrentLineSpacing());
        bool goOn = CursorLine > 1 ? UpWithinElement() : UpIntoPreviousElement();
        if (!goOn)
            return;
        if (!IsPageBreak(CurrentElement->Format.Type) || !CurrentElement->Prev)
            break;
        DrawElement(true);
    }
    for (int i = 0; i < CursorColumnShift; ++i) {
        uint16_t length = LengthOfText(EditLine);
        if (CursorPos + 1 < length && CursorPos + 1 < NextLineStart())
            CursorRight();
    }
    if (IsMarkerByte(EditLine[CursorPos]))
        CursorRight();
}

void SkipLineStartMarkers()
{
    if (CursorPos != CursorLineStart() || !IsMarkerByte(EditLine[CursorPos]))
        return;
    while (IsMarkerByte(EditLine[CursorPos]))
        ++CursorPos;
}

void SkipMarkers(bool forward)
{
    if (ShowCodes)
        return;
    while (IsMarkerByte(EditLine[CursorPos])) {
        if (forward)
            ++CursorPos;
        else if (CursorPos == 0)
            return;
        else
            --CursorPos;
    }
}

void ResetCursorMovement() { gCursorMovement = {}; }

} // namespace qm
