// Keyboard and mouse as one stream of 16-bit events: the character or scan code in the high
// byte, 1 in the low byte for an extended key. Also block marking from Shift and the cursor keys,
// the typed-ahead queue, and edge scrolling with the mouse.
#pragma once
#include <cstdint>

#include "model/pstring.h"

namespace qm {

using InputEvent = uint16_t;

constexpr InputEvent MakeEvent(uint8_t code, bool extended) { return static_cast<InputEvent>(code << 8 | (extended ? 1 : 0)); }
constexpr bool IsExtendedEvent(InputEvent e) { return (e & 0xFF) == 1; }
constexpr uint8_t EventCode(InputEvent e) { return static_cast<uint8_t>(e >> 8); }

// Events the program tests.
namespace Event {
constexpr InputEvent Enter = 0x0D00, Escape = 0x1B00, Tab = 0x0900, Backspace = 0x0800;
constexpr InputEvent Home = 0x4701, Up = 0x4801, PgUp = 0x4901, Left = 0x4B01, Right = 0x4D01;
constexpr InputEvent End = 0x4F01, Down = 0x5001, PgDn = 0x5101, Insert = 0x5201, Delete = 0x5301;
constexpr InputEvent CtrlLeft = 0x7301, CtrlRight = 0x7401, CtrlPgDn = 0x7601, CtrlPgUp = 0x8401;
constexpr InputEvent CtrlBreak = 0xFFFF, CtrlAltH = 0xFFFE, BlockFile = 0xFFFD;
constexpr InputEvent CtrlTab = 0xFF00, CtrlH = 0xFE00, CtrlM = 0xFD01, CtrlBackspace = 0xFC01;
constexpr InputEvent ShiftEnter = 0x0D01, CtrlW = 0x1700, ShiftF3 = 0x5601;
} // namespace Event

extern InputEvent CurrentEvent;       // the last event read
extern InputEvent EventQueue[25];     // events to replay, ended by 0 (entry 24 is always 0)
extern bool QueueActive;              // take events from EventQueue first
extern uint8_t ReplayDelay;           // pause units after each replayed event
extern bool MousePresent;             // a mouse driver answered the reset
extern bool MouseShown;               // the last show/hide state sent to the driver
extern uint8_t MouseCol, MouseRow;    // pointer cell, 0-based
extern uint8_t LastMouseCol, LastMouseRow;
extern bool ButtonDown;               // a button was down at the end of the last poll
extern bool PrevButtonDown;
extern bool MouseMoved;               // the last read saw the pointer move
extern uint8_t MouseButtonState;      // 0 none, 1 left click, 2 right or both
extern bool ShiftHeld;                // Shift was held with the last key
extern bool PointerOnTopRow;          // the pointer rests on the top row with no button down
extern bool BlockToggledByClick;      // a click ended block marking in this poll
extern uint32_t DelayCalibration;     // loop count of the pause calibration
extern PString<12> BlockFileName;     // file the block is written to
extern uint8_t MouseButtonStatus;     // the buttons the last PollMouse read from the driver

// Puts e before the events still to be read, so that the next read returns it.
void ReadAgain(InputEvent e);
bool IsCursorEvent();
bool IsForwardEvent();
bool ReadInputEvent(bool editing, bool allowHold);
bool WaitInputEvent(bool editing, bool allowHold);
uint8_t PollMouse(bool allowHold);
bool ResetMouse();
void ShowMouse(bool show);
void SetMousePosition(uint8_t col, uint8_t row);
void CenterMouse(uint8_t left, uint8_t row, uint8_t width);
void SetMouseRange();
bool AnyInput(bool countMoves);
void WaitAnyInput(bool countMoves);
bool EscapePressed();
void PlaceCursorAtMouse();
// The part of PlaceCursorAtMouse after the walk: with the current element laid out, puts the
// cursor on the text line under the pointer's row, at its column or the line's last position.
void PlaceCursorOnPointerRow();
void FixBlockDirection();

void ResetInputState();

} // namespace qm
