// Video memory of the text screen: 80 x 25 cells of a code page 437 character and an attribute
// (background x 16 + foreground, bit 7 blink or bright background), as the display adapter holds it.
#pragma once
#include <cstdint>
#include <string>

namespace qm {

constexpr int ScreenColumns = 80;
constexpr int ScreenRows = 25;
constexpr uint8_t ColourTextMode = 3;
constexpr uint8_t MonochromeTextMode = 7;

struct VideoCell {
    uint8_t Char;
    uint8_t Attr;
};

// The screen, row by row from the top; [row][column], both 0-based.
extern VideoCell VideoMemory[ScreenRows][ScreenColumns];

// The adapter's settings, each field with its power-on value; ResetVideo assigns a fresh record
// (and blanks the screen).
struct VideoState {
    // The current BIOS video mode: 3 (colour text) or 7 (monochrome text).
    uint8_t VideoMode = ColourTextMode;
    // True when attribute bit 7 means blinking (video BIOS 1003h, BL = 1), false for bright backgrounds.
    bool BlinkEnabled = true;
    // The hardware cursor: 0-based screen position and the BIOS cursor shape (start line in the high
    // byte, end line in the low byte; bit 20h of the start line hides the cursor).
    uint8_t HardwareCursorColumn = 0;
    uint8_t HardwareCursorRow = 0;
    uint16_t CursorShape = 0x0607;
};
extern VideoState gVideo;

// The fields by their own names, bound at compile time: a read is a read of the field itself.
inline constexpr uint8_t& VideoMode = gVideo.VideoMode;
inline constexpr bool& BlinkEnabled = gVideo.BlinkEnabled;
inline constexpr uint8_t& HardwareCursorColumn = gVideo.HardwareCursorColumn;
inline constexpr uint8_t& HardwareCursorRow = gVideo.HardwareCursorRow;
inline constexpr uint16_t& CursorShape = gVideo.CursorShape;

void SetBlinkMode(bool blink);
void SetHardwareCursor(uint8_t column, uint8_t row);
uint16_t ReadCursorShape();
void WriteCursorShape(uint16_t shape);
bool CursorHidden();
// Screen row `row` (from 1) as UTF-8, trailing blanks trimmed.
std::string ScreenRowText(int row);

void ResetVideo();

} // namespace qm
