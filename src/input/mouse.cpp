// The mouse through the driver's interrupt 33h: reading the pointer and buttons with the hold
// that tells a click from a press, showing and placing the pointer, and its range.
#include "console/screen_services.h"
#include "features/feature_calls.h"
#include "input/input_events.h"
#include "model/editor_state.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/text_format.h"
#include "platform/clock.h"
#include "platform/mouse_driver.h"

namespace qm {

void (*DrawStatusLinesHook)() = nullptr;

static MouseRegisters CallDriver(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0)
{
    MouseRegisters r{ax, bx, cx, dx};
    MouseInterrupt(r);
    return r;
}

// A pixel coordinate of the driver as a text cell, rounded half up.
static uint8_t CellOf(uint16_t pixels) { return static_cast<uint8_t>(RoundHalfUp(pixels / 8.0)); }

// A pressed button is held on to, so that one press is not seen as many clicks: until it
// is released, or, for a plain left press in the text, for a short while only.
static uint8_t HoldButtons(uint8_t buttons, bool allowHold)
{
    uint8_t lastRow = static_cast<uint8_t>(LayoutBottomRow - 1);
    if (MouseCol == 79 && buttons == 1 && (MouseRow == 0 || MouseRow == lastRow))
        return buttons;
    bool timed = buttons == 1 && allowHold && !BlockActive && !PointerOnTopRow;
    uint32_t limit = DelayCalibration / 30;
    uint32_t count = 1;
    while (buttons != 0 && !(timed && count >= limit)) {
        // Each status read brings the host's news in; a hold that lasts until the release also
        // waits a little between reads instead of spinning.
        if (!timed)
            WaitForInput(10);
        buttons = static_cast<uint8_t>(CallDriver(3).BX);
        ++count;
    }
    return buttons;
}

uint8_t PollMouse(bool allowHold)
{
    if (!MousePresent)
        return 0;
    CallDriver(5, 0);
    PrevButtonDown = ButtonDown;
    MouseRegisters r = CallDriver(3);
    uint8_t buttons = static_cast<uint8_t>(r.BX);
    uint8_t result = buttons;
    MouseCol = CellOf(r.CX);
    MouseRow = CellOf(r.DX);
    if (buttons != 0)
        buttons = HoldButtons(buttons, allowHold);
    MouseButtonStatus = buttons;

    uint8_t lastRow = static_cast<uint8_t>(LayoutBottomRow - 1);
    if (MouseRow == 0 && MouseCol != 79 && !ButtonDown)
        PointerOnTopRow = true;
    if (!PointerOnTopRow && !ButtonDown && BlockActive && result == 1 && !ShiftHeld && MouseRow > 0 &&
        MouseRow < lastRow) {
        ToggleBlockMarking();  // a fresh click in the text ends block marking
        BlockToggledByClick = true;
    }
    ButtonDown = buttons != 0;
    if (PointerOnTopRow && PrevButtonDown && !ButtonDown)
        result = 1;  // a release on the top row counts as a left click
    if (!PointerOnTopRow && BlockActive &&
        ((PrevButtonDown && !ButtonDown && BlockAnchor == CurrentElement && BlockAnchorPos == CursorPos) ||
         (!PrevButtonDown && buttons == 1))) {
        BlockActive = false;
        if (DrawStatusLinesHook)
            DrawStatusLinesHook();
        ShowTextCursor(true);
        ScreenStale = 1;
    }
    return result;
}

bool ResetMouse() { return CallDriver(0).AX != 0; }

void SetMousePosition(uint8_t col, uint8_t row)
{
    CallDriver(4, 0, static_cast<uint16_t>((col - 1) * 8), static_cast<uint16_t>((row - 1) * 8));
    LastMouseCol = static_cast<uint8_t>(col - 1);
    LastMouseRow = static_cast<uint8_t>(row - 1);
}

void CenterMouse(uint8_t left, uint8_t row, uint8_t width)
{
    uint8_t w = static_cast<uint8_t>(RoundHalfUp(width / 2.0));
    SetMousePosition(static_cast<uint8_t>(left + w), static_cast<uint8_t>(row + 1));
    MouseCol = LastMouseCol = static_cast<uint8_t>(left + w - 1);
    MouseRow = LastMouseRow = row;
}

void SetMouseRange()
{
    CallDriver(7, 0, 0, 632);
    CallDriver(8, 0, 0, static_cast<uint16_t>((LayoutBottomRow - 1) * 8));
}

} // namespace qm
