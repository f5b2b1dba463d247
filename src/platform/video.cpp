// Video memory and the adapter's few registers.
#include "platform/video.h"

#include "platform/cp437.h"

namespace qm {

// Holds the screen as plain shared memory and settings: the setters only store, and what is shown
// depends on code that reads them.
VideoCell VideoMemory[ScreenRows][ScreenColumns];
VideoState gVideo;

void SetBlinkMode(bool blink) { BlinkEnabled = blink; }

void SetHardwareCursor(uint8_t column, uint8_t row)
{
    // Positions past the edge are clamped to it: column 200 becomes 79.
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
    gVideo = {};
}

std::string ScreenRowText(int row)
{
    if (row < 1 || row > ScreenRows)
        return std::string();
    int end = ScreenColumns;
    const VideoCell* cells = VideoMemory[row - 1];
    // NUL cells count as blank just as spaces do, and colours are ignored, so an all-blank row
    // gives an empty string.
    while (end > 0 && (cells[end - 1].Char == ' ' || cells[end - 1].Char == 0))
        --end;
    std::string text;
    for (int c = 0; c < end; ++c)
        AppendUtf8(text, Cp437ToUnicode[cells[c].Char]);
    return text;
}

} // namespace qm
