// The text console over video memory: a text window, a cursor inside it, colours, and
// write-at-cursor output that wraps at the window's right edge and scrolls the window at its
// bottom, as the PC's screen library does. Window positions are 1-based and relative to the
// window; the window itself is given in screen columns and rows from 1.
#pragma once
#include <cstdint>

#include "platform/video.h"

namespace qm {

// The console's state, each field with its power-on value; ResetTextConsole assigns a fresh record.
struct TextConsoleState {
    // The attribute the console writes with (background x 16 + foreground, bit 7 blink).
    uint8_t TextAttr = 0x07;
    // The attribute found at start-up, restored by NormalVideo.
    uint8_t NormalAttr = 0x07;
    // The text mode last selected, selected again by SelectTextMode(LastTextMode).
    uint8_t LastTextMode = ColourTextMode;
    // The current text window, in screen coordinates from 1, inclusive.
    uint8_t WindowLeft = 1, WindowTop = 1, WindowRight = ScreenColumns, WindowBottom = ScreenRows;
    // The cursor, in screen coordinates from 1.
    uint8_t CursorColumn = 1, CursorRow = 1;
};
extern TextConsoleState gTextConsole;

// The fields by their own names, bound at compile time: a read is a read of the field itself.
inline constexpr uint8_t& TextAttr = gTextConsole.TextAttr;
inline constexpr uint8_t& NormalAttr = gTextConsole.NormalAttr;
inline constexpr uint8_t& LastTextMode = gTextConsole.LastTextMode;
inline constexpr uint8_t& WindowLeft = gTextConsole.WindowLeft;
inline constexpr uint8_t& WindowTop = gTextConsole.WindowTop;
inline constexpr uint8_t& WindowRight = gTextConsole.WindowRight;
inline constexpr uint8_t& WindowBottom = gTextConsole.WindowBottom;

void SetTextWindow(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom);
void GotoXY(uint8_t x, uint8_t y);
uint8_t WhereX();
uint8_t WhereY();
void ClearScreen();
void ClearToEndOfLine();
void InsertLine();
void DeleteLine();
void TextColour(uint8_t colour);      // 0..15, plus 128 for blink
void TextBackground(uint8_t colour);  // 0..7
void HighVideo();
void LowVideo();
void NormalVideo();
void WriteChar(char c);
void WriteText(const char* text);                 // NUL-terminated
void WriteBytes(const char* bytes, uint16_t count);
void WriteLineEnd();
void SelectTextMode(uint8_t mode);

void ResetTextConsole();

} // namespace qm
