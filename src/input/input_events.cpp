// Reading one input event: the replay queue, the keyboard with its shift flags, the
// pseudo-events made from modifier combinations, block marking from Shift and the cursor keys,
// and the mouse with edge scrolling.
#include "input/input_events.h"

#include "console/screen_services.h"
#include "features/feature_calls.h"
#include "model/editor_state.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/runtime.h"

namespace qm {

bool EventIs(InputEvent code) { return CurrentEvent == code; }
void SetCurrentEvent(InputEvent code) { CurrentEvent = code; }

bool IsCursorEvent()
{
    switch (CurrentEvent) {
    case Event::Home: case Event::Up: case Event::PgUp: case Event::Left: case Event::Right:
    case Event::End: case Event::Down: case Event::PgDn: case Event::CtrlLeft:
    case Event::CtrlRight: case Event::CtrlPgDn: case Event::CtrlPgUp:
        return true;
    default:
        return false;
    }
}

bool IsForwardEvent()
{
    switch (CurrentEvent) {
    case Event::Right: case Event::End: case Event::Down: case Event::PgDn:
    case Event::CtrlRight: case Event::CtrlPgDn:
        return true;
    default:
        return false;
    }
}

// What the keypad delivers for Shift with a cursor key is the digit; it becomes the key again.
static InputEvent ShiftedDigitEvent(uint8_t digit)
{
    static constexpr InputEvent cursorOfDigit[9] = {Event::End,   Event::Down, Event::PgDn,
                                                    Event::Left,  0,           Event::Right,
                                                    Event::Home,  Event::Up,   Event::PgUp};
    return cursorOfDigit[digit - '1'];
}

// Takes the next event of the replay queue, which comes before the keyboard; false when the
// queue has run dry.
static bool ReplayQueuedEvent()
{
    if (!QueueActive || EventQueue[0] == 0)
        return false;
    CurrentEvent = EventQueue[0];
    for (int i = 0; i < 24; ++i)
        EventQueue[i] = EventQueue[i + 1];
    EventQueue[24] = 0;
    if (ReplayDelay > 0)
        Pause(ReplayDelay);
    return true;
}

void ReadAgain(InputEvent e)
{
    for (int i = 23; i > 0; --i)
        EventQueue[i] = EventQueue[i - 1];
    EventQueue[0] = e;
    QueueActive = true;
}

static void DiscardWaitingKeys()
{
    while (KeyWaiting())
        ReadKey();
}

// Keeps the pointer off the top row and off the last mouse row while the writer types.
static void MovePointerOffEdgeRows()
{
    ShowMouse(false);
    if (MouseRow == 0)
        SetMousePosition(static_cast<uint8_t>(MouseCol + 1), 2);
    if (MouseRow == LayoutBottomRow - 1)
        SetMousePosition(static_cast<uint8_t>(MouseCol + 1), static_cast<uint8_t>(LayoutBottomRow - 1));
}

static InputEvent ReadKeyEvent()
{
    uint8_t c = ReadKey();
    if (c == 0)
        return MakeEvent(ReadKey(), true);
    return MakeEvent(c, false);
}

enum class KeyOutcome { Continue, Return };

// Reads the waiting key into CurrentEvent and applies the keyboard rules: the modifiers make
// pseudo-events, Shift with a cursor key marks a block. Return means ReadInputEvent is done (true)
// without looking at the mouse.
static KeyOutcome ReadKeyboard(bool editing)
{
    CtrlBreakChecking = false;
    uint8_t flags = ShiftFlags();
    ShiftHeld = (flags & (RightShiftFlag | LeftShiftFlag)) != 0;
    bool ctrl = flags & CtrlFlag;
    bool alt = flags & AltFlag;
    MovePointerOffEdgeRows();
    CurrentEvent = ReadKeyEvent();

    uint8_t code = EventCode(CurrentEvent);
    if (ShiftHeld && !IsExtendedEvent(CurrentEvent) && code >= '1' && code <= '9')
        CurrentEvent = ShiftedDigitEvent(code);
    if (CurrentEvent == Event::Enter && ShiftHeld)
        CurrentEvent = Event::ShiftEnter;
    if (CurrentEvent == Event::Enter && ctrl)
        CurrentEvent = Event::CtrlM;
    if (ctrl && alt) {
        if (CurrentEvent == Event::AltH)
            CurrentEvent = Event::CtrlAltH;
        if (CurrentEvent == Event::AltU) {
            CtrlAltUPressed();
            CurrentEvent = 0;
            return KeyOutcome::Return;
        }
    }
    if (EventCode(CurrentEvent) == 127 && !alt)
        CurrentEvent = Event::CtrlBackspace;

    if (editing && !alt && !ctrl && !ShiftHeld && !PointerOnTopRow) {
        if (BlockActive && IsCursorEvent())
            ToggleBlockMarking();
        return KeyOutcome::Return;
    }

    if (CurrentEvent == Event::Tab && ctrl)
        CurrentEvent = Event::CtrlTab;
    if (CurrentEvent == Event::Backspace && ctrl)
        CurrentEvent = Event::CtrlH;

    if (IsCursorEvent() && editing && !PointerOnTopRow) {
        if (ShiftHeld && !BlockActive) {
            ToggleBlockMarking();
            BlockForward = IsForwardEvent();
        } else if (!ShiftHeld && BlockActive) {
            ToggleBlockMarking();
        }
    }
    if (editing && ShiftHeld && CurrentEvent == Event::Insert) {
        if (BlockActive) {
            ErrorBeep();
        } else {
            ShiftInsertPressed();
            TypeOver = !TypeOver;
        }
    }
    if (editing && ShiftHeld && CurrentEvent == Event::Delete) {
        if (!BlockActive) {
            ErrorBeep();
        } else {
            BlockFileName = "BLOCK.TXT";
            WriteBlockToFile(1);
            CurrentEvent = 0;
            BlockActive = false;
            ScreenStale = 1;  // the block's highlight must go
        }
    }
    return KeyOutcome::Continue;
}

// A left click on the last mouse row scrolls forwards.
static bool ScrollAtBottomEdge(uint8_t clicked)
{
    MouseButtonState = 0;
    if (clicked != 1)
        return false;
    if (CurrentElement == LastElement && CurrentElement->LineCount <= CursorLine) {
        CurrentEvent = Event::Right;
    } else {
        CurrentEvent = Event::Down;
        PauseWithCursor(1);
    }
    return true;
}

// While marking, a release already counted by the driver makes the click on the top row an
// ordinary one.
static bool ReleaseCountedWhileMarking()
{
    if (!BlockActive)
        return false;
    MouseRegisters r{6, 0, 0, 0};
    MouseInterrupt(r);
    if (r.BX == 0)
        return false;
    do {
        r = {6, 0, 0, 0};
        MouseInterrupt(r);
    } while (r.BX > 0);
    return true;
}

// A left click on the top row scrolls backwards.
static bool ScrollAtTopEdge()
{
    MouseButtonState = 0;
    if (MouseButtonStatus != 1)
        return false;
    if (CurrentElement == FirstElement && CursorLine <= 1) {
        CurrentEvent = Event::Left;
    } else {
        CurrentEvent = Event::Up;
        PauseWithCursor(1);
    }
    return true;
}

bool ReadInputEvent(bool editing, bool allowHold)
{
    if (ReplayQueuedEvent())
        return true;
    QueueActive = false;
    if (CurrentEvent == Event::CtrlBreak)
        DiscardWaitingKeys();
    bool result = false;
    MouseButtonState = 0;
    CurrentEvent = 0;
    bool keyRead = KeyWaiting();
    if (keyRead) {
        result = true;
        if (ReadKeyboard(editing) == KeyOutcome::Return)
            return true;
    }
    if (!MousePresent)
        return result;

    uint8_t clicked = PollMouse(allowHold);
    uint8_t lastRow = static_cast<uint8_t>(LayoutBottomRow - 1);
    if (MouseCol != LastMouseCol || MouseRow != LastMouseRow) {
        ShowMouse(true);
        MouseMoved = true;
        LastMouseCol = MouseCol;
        LastMouseRow = MouseRow;
        if (BlockActive && !PointerOnTopRow)
            result = true;  // dragging extends the block
    } else {
        MouseMoved = false;
        // A button held still while marking brings nothing new; a key read above still counts.
        if (BlockActive && !PointerOnTopRow && ButtonDown && MouseRow != 0 && MouseRow != lastRow)
            return keyRead;
    }

    // Edge scrolling. A key read in this poll is never dropped for it (typing moves the pointer
    // off the edge rows, so this only matters when the driver keeps it there).
    if (!keyRead && MouseRow == lastRow && (MouseCol == 79 || BlockActive) && !PointerOnTopRow) {
        result = false;
        if (ScrollAtBottomEdge(clicked))
            return true;
    }
    if (!keyRead && MouseRow == 0 && (MouseCol == 79 || (BlockActive && ButtonDown)) && !PointerOnTopRow &&
        !ReleaseCountedWhileMarking()) {
        result = false;
        if (ScrollAtTopEdge())
            return true;
    }

    if (clicked == 1) {
        MouseButtonState = 1;
        return true;
    }
    if (clicked == 2 || clicked == 3) {
        MouseButtonState = 2;
        return true;
    }
    return result;
}

bool WaitInputEvent(bool editing, bool allowHold)
{
    CurrentEvent = 0;
    MouseButtonState = 0;
    while (!ReadInputEvent(editing, allowHold))
        WaitForInput(50);
    return true;
}

static bool PointerFarFromLast()
{
    int dc = MouseCol - LastMouseCol, dr = MouseRow - LastMouseRow;
    return dc > 10 || dc < -10 || dr > 10 || dr < -10;
}

bool AnyInput(bool countMoves)
{
    bool any = KeyWaiting();
    DiscardWaitingKeys();
    if (PollMouse(true) != 0)
        any = true;
    if (MousePresent && PointerFarFromLast()) {
        ShowMouse(true);
        LastMouseCol = MouseCol;
        LastMouseRow = MouseRow;
        if (countMoves)
            any = true;
    }
    return any;
}

void WaitAnyInput(bool countMoves)
{
    if (MousePresent) {
        PollMouse(false);
        LastMouseCol = MouseCol;
        LastMouseRow = MouseRow;
    }
    while (!AnyInput(countMoves))
        WaitForInput(50);
}

bool EscapePressed()
{
    if (!KeyWaiting())
        return false;
    CurrentEvent = ReadKeyEvent();
    return CurrentEvent == Event::Escape;
}

} // namespace qm
