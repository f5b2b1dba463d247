// The text console: window, cursor, colours and write-at-cursor output over video memory.
#include "platform/text_console.h"

#include "platform/speaker.h"
#include "platform/video.h"

namespace qm {

// Turns writes into cells of VideoMemory at a cursor held in 1-based screen coordinates, so each
// cell access subtracts 1 from row and column. Text output passes through WriteChar, which wraps
// and scrolls by way of NextRow and ScrollUpFrom. Copying and blanking stay between WindowLeft and
// WindowRight, so cells outside the window survive. Blanked cells take the current TextAttr, so
// the colour must be set before a clear or scroll.
TextConsoleState gTextConsole;

// The cursor's fields, by the names this file gives them.
static constexpr uint8_t& cursorColumn = gTextConsole.CursorColumn;
static constexpr uint8_t& cursorRow = gTextConsole.CursorRow;

static void PlaceHardwareCursor()
{
    SetHardwareCursor(static_cast<uint8_t>(cursorColumn - 1), static_cast<uint8_t>(cursorRow - 1));
}

static void BlankRow(uint8_t row, uint8_t fromColumn)
{
    for (int c = fromColumn; c <= WindowRight; ++c)
        VideoMemory[row - 1][c - 1] = {' ', TextAttr};
}

static void CopyRow(uint8_t to, uint8_t from)
{
    for (int c = WindowLeft; c <= WindowRight; ++c)
        VideoMemory[to - 1][c - 1] = VideoMemory[from - 1][c - 1];
}

// Moves the rows from `row` to the window's bottom up by one; the bottom row becomes blank.
static void ScrollUpFrom(uint8_t row)
{
    // Top to bottom, so each row is read before it is overwritten; on the bottom row nothing is
    // copied and only the blanking remains.
    for (int r = row; r < WindowBottom; ++r)
        CopyRow(static_cast<uint8_t>(r), static_cast<uint8_t>(r + 1));
    BlankRow(WindowBottom, WindowLeft);
}

void SetTextWindow(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom)
{
    // A bad window is refused whole, keeping the old one; the cell indexes elsewhere rely on these
    // bounds.
    if (left < 1 || top < 1 || right > ScreenColumns || bottom > ScreenRows || left > right || top > bottom)
        return;
    WindowLeft = left;
    WindowTop = top;
    WindowRight = right;
    WindowBottom = bottom;
    cursorColumn = left;
    cursorRow = top;
    PlaceHardwareCursor();
}

void GotoXY(uint8_t x, uint8_t y)
{
    // With WindowLeft 10, x = 5 lands on screen column 14; a position outside the window leaves
    // the cursor alone.
    if (x < 1 || y < 1 || WindowLeft + x - 1 > WindowRight || WindowTop + y - 1 > WindowBottom)
        return;
    cursorColumn = static_cast<uint8_t>(WindowLeft + x - 1);
    cursorRow = static_cast<uint8_t>(WindowTop + y - 1);
    PlaceHardwareCursor();
}

uint8_t WhereX() { return static_cast<uint8_t>(cursorColumn - WindowLeft + 1); }
uint8_t WhereY() { return static_cast<uint8_t>(cursorRow - WindowTop + 1); }

void ClearScreen()
{
    for (int r = WindowTop; r <= WindowBottom; ++r)
        BlankRow(static_cast<uint8_t>(r), WindowLeft);
    cursorColumn = WindowLeft;
    cursorRow = WindowTop;
    PlaceHardwareCursor();
}

void ClearToEndOfLine() { BlankRow(cursorRow, cursorColumn); }

void InsertLine()
{
    // Bottom to top, the reverse of ScrollUpFrom, or the cursor's row would be copied into every
    // row below.
    for (int r = WindowBottom; r > cursorRow; --r)
        CopyRow(static_cast<uint8_t>(r), static_cast<uint8_t>(r - 1));
    BlankRow(cursorRow, WindowLeft);
}

void DeleteLine() { ScrollUpFrom(cursorRow); }

// Bit 7 comes from the argument: 9Fh with colour 0Eh gives 1Eh, so blinking ends unless 128 is
// added again.
void TextColour(uint8_t colour) { TextAttr = static_cast<uint8_t>((TextAttr & 0x70) | (colour & 0x8F)); }
void TextBackground(uint8_t colour) { TextAttr = static_cast<uint8_t>((TextAttr & 0x8F) | ((colour & 0x07) << 4)); }
void HighVideo() { TextAttr = static_cast<uint8_t>(TextAttr | 0x08); }
void LowVideo() { TextAttr = static_cast<uint8_t>(TextAttr & ~0x08); }
void NormalVideo() { TextAttr = NormalAttr; }

static void NextRow()
{
    if (cursorRow < WindowBottom)
        ++cursorRow;
    else
        ScrollUpFrom(WindowTop);
}

void WriteChar(char c)
{
    switch (static_cast<unsigned char>(c)) {
    case '\r':
        cursorColumn = WindowLeft;
        break;
    case '\n':
        NextRow();
        break;
    case 8:
        if (cursorColumn > WindowLeft)
            --cursorColumn;
        break;
    case 7:
        Sound(800);
        Delay(100);
        NoSound();
        break;
    default:
        VideoMemory[cursorRow - 1][cursorColumn - 1] = {static_cast<uint8_t>(c), TextAttr};
        if (cursorColumn < WindowRight) {
            ++cursorColumn;
        } else {
            // Wrapping happens as soon as the last column is filled, so a character in the
            // window's bottom right cell scrolls at once.
            cursorColumn = WindowLeft;
            NextRow();
        }
    }
    PlaceHardwareCursor();
}

void WriteText(const char* text)
{
    while (*text)
        WriteChar(*text++);
}

void WriteBytes(const char* bytes, uint16_t count)
{
    for (uint16_t i = 0; i < count; ++i)
        WriteChar(bytes[i]);
}

void WriteLineEnd()
{
    WriteChar('\r');
    WriteChar('\n');
}

void SelectTextMode(uint8_t mode)
{
    VideoMode = mode == MonochromeTextMode ? MonochromeTextMode : ColourTextMode;
    LastTextMode = VideoMode;
    WindowLeft = 1;
    WindowTop = 1;
    WindowRight = ScreenColumns;
    WindowBottom = ScreenRows;
    TextAttr = 0x07;
    // Comes last because it uses the window and attribute just set.
    ClearScreen();
}

// The cells and the hardware cursor keep their values; ResetVideo resets those.
void ResetTextConsole() { gTextConsole = {}; }

} // namespace qm
