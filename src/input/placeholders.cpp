// Input routines that are not built yet: each does the least that keeps the program whole.
#include "input/input_events.h"

#include "platform/clock.h"
#include "platform/keyboard.h"

namespace qm {

// Turns waiting keys into input events and holds the state that input code shares, while the mouse
// routines here do nothing or report nothing. ReadInputEvent polls once and leaves its result in
// CurrentEvent; WaitInputEvent repeats that poll until a key comes. AnyInput and WaitAnyInput are
// a similar pair that discard the keys and leave CurrentEvent alone.
InputEvent CurrentEvent = 0;
InputEvent EventQueue[25] = {};
bool QueueActive = false;
uint8_t ReplayDelay = 0;
bool MousePresent = false;
bool MouseShown = false;
uint8_t MouseCol = 0, MouseRow = 0;
uint8_t LastMouseCol = 0, LastMouseRow = 0;
bool ButtonDown = false;
bool PrevButtonDown = false;
bool MouseMoved = false;
uint8_t MouseButtonState = 0;
bool ShiftHeld = false;
bool PointerOnTopRow = false;
bool BlockToggledByClick = false;
uint32_t DelayCalibration = 0;
PString<12> BlockFileName;

bool IsCursorEvent() { return false; }
bool IsForwardEvent() { return false; }

// Reads a waiting key as an event, without the block and mouse work.
bool ReadInputEvent(bool, bool)
{
    MouseButtonState = 0;
    CurrentEvent = 0;
    if (!KeyWaiting())
        return false;
    uint8_t c = ReadKey();
    // A first byte of 0 is only a prefix and the key's code is the byte after it; left unread,
    // that code would come back later as an ordinary key.
    CurrentEvent = c ? MakeEvent(c, false) : MakeEvent(ReadKey(), true);
    return true;
}
bool WaitInputEvent(bool editing, bool allowHold)
{
    CurrentEvent = 0;
    MouseButtonState = 0;
    while (!ReadInputEvent(editing, allowHold))
        WaitForInput(50);
    return true;
}
uint8_t PollMouse(bool) { return 0; }
bool ResetMouse() { return false; }
void ShowMouse(bool) {}
void SetMousePosition(uint8_t, uint8_t) {}
void CenterMouse(uint8_t, uint8_t, uint8_t) {}
void SetMouseRange() {}
bool AnyInput(bool)
{
    // Asked before the flush, which would leave nothing to find.
    bool any = KeyWaiting();
    FlushKeyboard();
    return any;
}
void WaitAnyInput(bool countMoves)
{
    while (!AnyInput(countMoves))
        WaitForInput(50);
}
bool EscapePressed() { return false; }
void PlaceCursorAtMouse() {}
void FixBlockDirection() {}
void ResetInputState()
{
    CurrentEvent = 0;
    QueueActive = false;
    MouseButtonState = 0;
    ShiftHeld = false;
    PointerOnTopRow = false;
    DelayCalibration = 0;
}

} // namespace qm
