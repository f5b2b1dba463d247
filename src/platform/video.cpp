// Video memory and the adapter's few registers.
#include "platform/video.h"

namespace qm {

VideoCell VideoMemory[ScreenRows][ScreenColumns];
uint8_t VideoMode = ColourTextMode;
bool BlinkEnabled = true;
uint8_t HardwareCursorColumn = 0;
uint8_t HardwareCursorRow = 0;
uint16_t CursorShape = 0x0607;

void SetBlinkMode(bool blink) { BlinkEnabled = blink; }

void SetHardwareCursor(uint8_t column, uint8_t row)
{
    HardwareCursorColumn = column < ScreenColumns ? column : ScreenColumns - 1;
    HardwareCursorRow = row < ScreenRows ? row : ScreenRows - 1;
}

uint16_t ReadCursorShape() { return CursorShape; }
void WriteCursorShape(uint16_t shape) { CursorShape = shape; }
bool CursorHidden() { return (CursorShape & 0x2000) != 0; }

void ResetVideo()
{
    for (auto& row : VideoMemory)
        for (auto& cell : row)
            cell = {' ', 0x07};
    VideoMode = ColourTextMode;
    BlinkEnabled = true;
    HardwareCursorColumn = 0;
    HardwareCursorRow = 0;
    CursorShape = 0x0607;
}

} // namespace qm
