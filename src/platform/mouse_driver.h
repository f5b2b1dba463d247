// The mouse driver (interrupt 33h), functions 0 to 8 through a register record. Positions are in
// virtual pixels: a text cell is 8 x 8, so column c (0-based) is x = 8c.
#pragma once
#include <cstdint>

#include "platform/video.h"

namespace qm {

struct MouseRegisters {
    uint16_t AX, BX, CX, DX;
};

// Calls driver function AX with the other registers; the answer comes back in the record.
void MouseInterrupt(MouseRegisters& regs);

// The driver's state, each field with its power-on value; ResetMouseDriver assigns a fresh record.
struct MouseDriverState {
    bool Installed = false;             // a driver is installed (the host's side)
    int16_t ShowCounter = -1;           // the pointer shows while this is 0
    uint16_t X = 0, Y = 0;              // the pointer, in virtual pixels
    uint8_t Buttons = 0;                // the buttons down (bit 0 left, bit 1 right)
    bool ButtonsReported = true;        // function 3 has reported the buttons of the last hardware event
    uint16_t PressCount[2] = {}, ReleaseCount[2] = {};  // per button, since functions 5 and 6 last asked
    uint16_t PressX[2] = {}, PressY[2] = {}, ReleaseX[2] = {}, ReleaseY[2] = {};  // where each was last pressed, released
    uint16_t MinX = 0, MaxX = (ScreenColumns - 1) * 8, MinY = 0, MaxY = (ScreenRows - 1) * 8;  // the pointer's bounds
};
extern MouseDriverState gMouseDriver;

// The host's side: whether a driver is installed, and the physical mouse as the host sees it.
inline constexpr bool& MouseDriverInstalled = gMouseDriver.Installed;
// The pointer moved to the text cell (column, row), both 0-based, with these buttons down
// (bit 0 left, bit 1 right). Counts presses and releases as the driver does.
void MouseHardwareEvent(uint8_t column, uint8_t row, uint8_t buttons);
// True once driver function 3 has reported the buttons of the last hardware event (a scripted
// click is released only after the program has seen it pressed).
bool MouseButtonsReported();
// Whether the driver shows the pointer (its internal show counter is 0).
bool MousePointerVisible();

void ResetMouseDriver();

} // namespace qm
