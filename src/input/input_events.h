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
constexpr InputEvent CtrlEnd = 0x7501, CtrlHome = 0x7701;
constexpr InputEvent CtrlBreak = 0xFFFF, CtrlAltH = 0xFFFE, BlockFile = 0xFFFD;
constexpr InputEvent CtrlTab = 0xFF00, CtrlH = 0xFE00, CtrlM = 0xFD01, CtrlBackspace = 0xFC01;
constexpr InputEvent ShiftEnter = 0x0D01;

// A Ctrl+letter key arrives as its control character (Ctrl+Enter as line feed, Ctrl+_ as 1Fh).
constexpr InputEvent CtrlKey(char letter) { return MakeEvent(static_cast<uint8_t>(letter & 0x1F), false); }
constexpr InputEvent CtrlB = CtrlKey('B'), CtrlC = CtrlKey('C'), CtrlD = CtrlKey('D'), CtrlE = CtrlKey('E');
constexpr InputEvent CtrlF = CtrlKey('F'), CtrlG = CtrlKey('G'), CtrlL = CtrlKey('L'), CtrlN = CtrlKey('N');
constexpr InputEvent CtrlO = CtrlKey('O'), CtrlP = CtrlKey('P'), CtrlR = CtrlKey('R'), CtrlS = CtrlKey('S');
constexpr InputEvent CtrlT = CtrlKey('T'), CtrlU = CtrlKey('U'), CtrlV = CtrlKey('V'), CtrlW = CtrlKey('W');
constexpr InputEvent CtrlX = CtrlKey('X'), CtrlY = CtrlKey('Y'), CtrlEnter = CtrlKey('J');
constexpr InputEvent CtrlUnderscore = CtrlKey('_');

// The function keys by their scan codes: F1..F10 from 3Bh, with Shift from 54h, with Ctrl from
// 5Eh, with Alt from 68h.
constexpr InputEvent FunctionKey(int n) { return MakeEvent(static_cast<uint8_t>(0x3A + n), true); }
constexpr InputEvent ShiftFunctionKey(int n) { return MakeEvent(static_cast<uint8_t>(0x53 + n), true); }
constexpr InputEvent CtrlFunctionKey(int n) { return MakeEvent(static_cast<uint8_t>(0x5D + n), true); }
constexpr InputEvent AltFunctionKey(int n) { return MakeEvent(static_cast<uint8_t>(0x67 + n), true); }
constexpr InputEvent F1 = FunctionKey(1), F2 = FunctionKey(2), F6 = FunctionKey(6), F7 = FunctionKey(7);
constexpr InputEvent F8 = FunctionKey(8), F9 = FunctionKey(9), F10 = FunctionKey(10);
constexpr InputEvent ShiftF1 = ShiftFunctionKey(1), ShiftF3 = ShiftFunctionKey(3), ShiftF6 = ShiftFunctionKey(6);
constexpr InputEvent ShiftF7 = ShiftFunctionKey(7), ShiftF8 = ShiftFunctionKey(8), ShiftF10 = ShiftFunctionKey(10);
constexpr InputEvent CtrlF2 = CtrlFunctionKey(2), CtrlF4 = CtrlFunctionKey(4), CtrlF8 = CtrlFunctionKey(8);
constexpr InputEvent AltF2 = AltFunctionKey(2), AltF3 = AltFunctionKey(3);

// Alt with a key of the top row, by their scan codes.
constexpr InputEvent Alt9 = 0x8001, AltMinus = 0x8201, AltEquals = 0x8301;

// Alt+A .. Alt+Z by the keyboard's scan codes.
constexpr uint8_t AltLetterScans[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                        0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                        0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
constexpr InputEvent AltKey(char letter) { return MakeEvent(AltLetterScans[letter - 'A'], true); }
constexpr InputEvent AltH = AltKey('H'), AltU = AltKey('U');
} // namespace Event

// The input layer's state, each field with its start-up value; ResetInputState assigns a fresh
// record.
struct InputState {
    InputEvent CurrentEvent = 0;          // the last event read
    InputEvent EventQueue[25] = {};       // events to replay, ended by 0 (entry 24 is always 0)
    bool QueueActive = false;             // take events from EventQueue first
    uint8_t ReplayDelay = 0;              // pause units after each replayed event
    uint8_t MouseCol = 0, MouseRow = 0;   // pointer cell, 0-based
    uint8_t LastMouseCol = 0, LastMouseRow = 0;  // the pointer cell of the poll before
    bool ButtonDown = false;              // a button was down at the end of the last poll
    bool PrevButtonDown = false;          // ... and at the end of the poll before
    bool MouseMoved = false;              // the last read saw the pointer move
    uint8_t MouseButtonState = 0;         // 0 none, 1 left click, 2 right or both
    bool ShiftHeld = false;               // Shift was held with the last key
    bool PointerOnTopRow = false;         // the pointer rests on the top row with no button down
    bool BlockToggledByClick = false;     // a click ended block marking in this poll
    PString<12> BlockFileName;            // file the block is written to
    uint8_t MouseButtonStatus = 0;        // the buttons the last PollMouse read from the driver
};
extern InputState gInputState;

// The fields by their own names, bound at compile time: a read is a read of the field itself.
inline constexpr InputEvent& CurrentEvent = gInputState.CurrentEvent;
inline constexpr InputEvent (&EventQueue)[25] = gInputState.EventQueue;
inline constexpr bool& QueueActive = gInputState.QueueActive;
inline constexpr uint8_t& ReplayDelay = gInputState.ReplayDelay;
inline constexpr uint8_t& MouseCol = gInputState.MouseCol;
inline constexpr uint8_t& MouseRow = gInputState.MouseRow;
inline constexpr uint8_t& LastMouseCol = gInputState.LastMouseCol;
inline constexpr uint8_t& LastMouseRow = gInputState.LastMouseRow;
inline constexpr bool& ButtonDown = gInputState.ButtonDown;
inline constexpr bool& PrevButtonDown = gInputState.PrevButtonDown;
inline constexpr bool& MouseMoved = gInputState.MouseMoved;
inline constexpr uint8_t& MouseButtonState = gInputState.MouseButtonState;
inline constexpr bool& ShiftHeld = gInputState.ShiftHeld;
inline constexpr bool& PointerOnTopRow = gInputState.PointerOnTopRow;
inline constexpr bool& BlockToggledByClick = gInputState.BlockToggledByClick;
inline constexpr PString<12>& BlockFileName = gInputState.BlockFileName;
inline constexpr uint8_t& MouseButtonStatus = gInputState.MouseButtonStatus;

bool EventIs(InputEvent code);
void SetCurrentEvent(InputEvent code);
// Puts e before the events still to be read, so that the next read returns it.
void ReadAgain(InputEvent e);
bool IsCursorEvent();
bool IsForwardEvent();
bool ReadInputEvent(bool editing, bool allowHold);
bool WaitInputEvent(bool editing, bool allowHold);
uint8_t PollMouse(bool allowHold);
// Draws the status lines at once when a click in the text ends block marking, so that they stop
// showing the block before the click is acted on (the display's DrawStatusLines, wired at start-up).
extern void (*DrawStatusLinesHook)();
bool ResetMouse();
void SetMousePosition(uint8_t col, uint8_t row);
void CenterMouse(uint8_t left, uint8_t row, uint8_t width);
void SetMouseRange();
bool AnyInput(bool countMoves);
void WaitAnyInput(bool countMoves);
bool EscapePressed();

void ResetInputState();

} // namespace qm
