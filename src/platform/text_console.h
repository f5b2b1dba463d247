// The text console over video memory: a text window, a cursor inside it, colours, and
// write-at-cursor output that wraps at the window's right edge and scrolls the window at its
// bottom, as the PC's screen library does. Window positions are 1-based and relative to the
// window; the window itself is given in screen columns and rows from 1.
#pragma once
#include <cstdint>

namespace qm {

// The attribute the console writes with (background x 16 + foreground, bit 7 blink).
extern uint8_t TextAttr;
// The attribute found at start-up, restored by NormalVideo.
extern uint8_t NormalAttr;
// The text mode last selected, selected again by SelectTextMode(LastTextMode).
extern uint8_t LastTextMode;
// The current text window, in screen coordinates from 1, inclusive.
extern uint8_t WindowLeft, WindowTop, WindowRight, WindowBottom;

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
