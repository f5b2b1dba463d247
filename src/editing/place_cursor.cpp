// Placing the editing cursor at the mouse pointer, and settling which way a block runs.
#include "editing/place_cursor.h"

#include "display/display.h"
#include "editing/cursor_movement.h"
#include "features/feature_calls.h"
#include "input/input_events.h"
#include "model/dual_dialogue.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"

namespace qm {

// Steps back into earlier elements until the current one reaches the pointer's row.
static void WalkBackToPointer()
{
    while (MouseRow < ElementTopRow && CurrentElement->Prev) {
        CursorPos = 0;
        CursorLine = 1;
        if (CurrentElement == BlockAnchor) {
            BlockForward = false;
            BlockEndPos = 0;
        }
        DrawElement(true);
        CursorLeft();
    }
}

// Steps forward into later elements until the current one reaches the pointer's row.
static void WalkForwardToPointer()
{
    while (MouseRow >= ElementTopRow + CurrentElement->LineCount && CurrentElement->Next) {
        CursorPos = TextLength;
        CursorLine = CurrentElement->LineCount;
        Element* start = CurrentElement;
        while (CurrentElement == start && start->Next) {
            if (BlockActive && !BlockForward && CurrentElement != BlockAnchor) {
                BlockActive = false;  // this element leaves the block: draw it plain
                DrawElement(true);
                BlockActive = true;
            } else {
                if (CurrentElement == BlockAnchor)
                    BlockForward = true;
                DrawElement(true);
            }
            CursorRight();
        }
    }
}

// The first line stands one column right of its text when an opening parenthesis is put before it.
static bool FirstLineShiftedRight()
{
    ElementType t = CurrentElement->Format.Type;
    if (t == Type::Action)
        return gSettings.ParenthesizedAction && !gSettings.HangingParenAction;
    return t == Type::Parenthetical && !gSettings.HangingParenParenthetical;
}

// The text line under window row offset r (0-based) of an element with line spacing s: a row
// between two lines selects the line below, a row past the last line selects the last line.
static uint16_t TextLineAtRow(int r, uint8_t s)
{
    int lines = (CurrentElement->LineCount - 1) / s + 1;
    int j = (r + s - 1) / s + 1;
    return static_cast<uint16_t>(j < lines ? j : lines);
}

void PlaceCursorOnPointerRow()
{
    int r = MouseRow - ElementTopRow > 0 ? MouseRow - ElementTopRow : 0;
    uint8_t s = SpacingUnits(CurrentElement->Format);
    if (s < 1)
        s = 1;
    uint16_t j = TextLineAtRow(r, s);
    uint16_t lineStart = j == 1 ? LineStarts[1] : LineStarts[(j - 2) * s + 2];
    uint16_t lineEnd = LineStarts[(j - 1) * s + 2];  // the next line's start
    int leftMargin = LaidOutMargins(*CurrentElement).Left;
    int lastCol = lineEnd - lineStart + leftMargin - 1;

    CursorPos = lineStart;
    bool pastEnd = false;
    if (MouseCol >= leftMargin) {
        if (MouseCol < lastCol) {
            CursorPos = static_cast<uint16_t>(CursorPos + MouseCol - leftMargin + 1);
            if (!ShowCodes) {
                // Hidden marker bytes take no column: each one before the target moves it on.
                for (uint16_t i = lineStart; i < CursorPos + 1 && EditLine[i]; ++i)
                    if (IsMarkerByte(EditLine[i]))
                        ++CursorPos;
            }
            if (CursorPos >= lineEnd) {
                pastEnd = true;
                CursorPos = static_cast<uint16_t>(lineEnd - 1);
            }
        } else {
            pastEnd = true;
            CursorPos = lineEnd == 0 ? 0 : static_cast<uint16_t>(lineEnd - 1);
        }
    }
    CursorLine = static_cast<uint16_t>((j - 1) * s + 1);
    if (CursorPos > 0 && CursorPos < LineStarts[2] && !pastEnd && FirstLineShiftedRight())
        --CursorPos;
}

void PlaceCursorAtMouse()
{
    uint8_t lastRow = static_cast<uint8_t>(LayoutBottomRow - 1);
    if (!BlockActive && (MouseRow == 0 || MouseRow == lastRow))
        return;
    WalkBackToPointer();
    WalkForwardToPointer();
    DrawElement(false);

    PlaceCursorOnPointerRow();
    if (ButtonDown && !BlockToggledByClick)
        ToggleBlockMarking();  // pressing and dragging starts a block
    BlockToggledByClick = false;
}

void FixBlockDirection()
{
    if (!BlockActive)
        return;
    for (Element* e = FirstElement; e; e = e->Next) {
        if (e == CurrentElement) {
            // Within the anchor's own element the positions decide.
            BlockForward = e == BlockAnchor && CursorPos >= BlockAnchorPos;
            break;
        }
        if (e == BlockAnchor) {
            BlockForward = true;
            break;
        }
    }
    BlockMovingEnd = CurrentElement;
    BlockEndPos = CursorPos;
    ScreenStale = 1;
}

} // namespace qm
