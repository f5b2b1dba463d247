// The mouse driver (interrupt 33h), functions 0 to 8 through a register record. Positions are in
// virtual pixels: a text cell is 8 x 8, so column c (0-based) is x = 8c.
#pragma once
#include <cstdint>

namespace qm {

struct MouseRegisters {
    uint16_t AX, BX, CX, DX;
};

// Calls driver function AX with the other registers; the answer comes back in the record.
void MouseInterrupt(MouseRegisters& regs);

// The host's side: whether a driver is installed, and the physical mouse as the host sees it.
extern bool MouseDriverInstalled;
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
