// The input layer's globals and their start-up values.
#include "input/input_events.h"

namespace qm {

InputEvent CurrentEvent = 0;
InputEvent EventQueue[25] = {};
bool QueueActive = false;
uint8_t ReplayDelay = 0;
uint8_t MouseCol = 0, MouseRow = 0;
uint8_t LastMouseCol = 0, LastMouseRow = 0;
bool ButtonDown = false;
bool PrevButtonDown = false;
bool MouseMoved = false;
uint8_t MouseButtonState = 0;
bool ShiftHeld = false;
bool PointerOnTopRow = false;
bool BlockToggledByClick = false;
PString<12> BlockFileName;
uint8_t MouseButtonStatus = 0;

void ResetInputState()
{
    CurrentEvent = 0;
    for (InputEvent& e : EventQueue)
        e = 0;
    QueueActive = false;
    ReplayDelay = 0;
    MouseCol = MouseRow = 0;
    LastMouseCol = LastMouseRow = 0;
    ButtonDown = PrevButtonDown = MouseMoved = false;
    MouseButtonState = 0;
    ShiftHeld = false;
    PointerOnTopRow = false;
    BlockToggledByClick = false;
    BlockFileName.Clear();
    MouseButtonStatus = 0;
}

} // namespace qm
