// The PC's text screen drawn on a terminal: video memory, its colours and the hardware cursor as
// escape sequences and UTF-8, sending only the cells that changed since the last frame.
#pragma once
#include <cstdint>
#include <string>

#include "platform/video.h"

namespace qm {

class ScreenRenderer {
public:
    // Appends to out what brings the terminal from the last frame to the screen as it is now.
    // Nothing at all when nothing changed.
    void Frame(std::string& out);
    // Forgets what the terminal shows, so that the next frame draws every cell.
    void Invalidate() { valid = false; }

private:
    VideoCell shown[ScreenRows][ScreenColumns]{};
    bool valid = false;
    int lastAttr = -1;                // the attribute the terminal writes with, -1 unknown
    int atRow = -1, atCol = -1;       // where the terminal's cursor stands, -1 unknown
    int cursorVisible = -1;           // -1 unknown
    int cursorStyle = -1;
    int cursorRow = -1, cursorCol = -1;

    void MoveTo(std::string& out, int row, int col);
    void WriteCell(std::string& out, int row, int col);
    void PlaceCursor(std::string& out);
};

// The escape sequence of an attribute byte: 16 foreground and 8 background colours with blink
// (or, with blinking off, 16 backgrounds).
void AppendAttribute(std::string& out, uint8_t attr);

} // namespace qm
