// Drawing video memory on a terminal by differences.
#include "platform/terminal_screen.h"

#include "platform/cp437.h"

namespace qm {

// The PC's colour numbers (blue 1, red 4) in the order of the terminal's (red 1, blue 4).
static constexpr int AnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void AppendAttribute(std::string& out, uint8_t attr)
{
    int fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
    bool bit7 = attr & 0x80;
    out += "\x1b[0;";
    out += std::to_string(fg >= 8 ? 90 + AnsiOfPc[fg - 8] : 30 + AnsiOfPc[fg]);
    out += ';';
    out += std::to_string(bit7 && !BlinkEnabled ? 100 + AnsiOfPc[bg] : 40 + AnsiOfPc[bg]);
    if (bit7 && BlinkEnabled)
        out += ";5";
    out += 'm';
}

void ScreenRenderer::MoveTo(std::string& out, int row, int col)
{
    if (row == atRow && col == atCol)
        return;
    out += "\x1b[";
    out += std::to_string(row + 1);
    if (col > 0) {
        out += ';';
        out += std::to_string(col + 1);
    }
    out += 'H';
    atRow = row;
    atCol = col;
}

void ScreenRenderer::WriteCell(std::string& out, int row, int col)
{
    const VideoCell& cell = VideoMemory[row][col];
    MoveTo(out, row, col);
    if (cell.Attr != lastAttr) {
        AppendAttribute(out, cell.Attr);
        lastAttr = cell.Attr;
    }
    AppendUtf8(out, Cp437ToUnicode[cell.Char]);
    shown[row][col] = cell;
    // After the last column the terminal's cursor waits to wrap; its place is not known then.
    atCol = col + 1 < ScreenColumns ? col + 1 : -1;
}

void ScreenRenderer::PlaceCursor(std::string& out)
{
    bool visible = !CursorHidden();
    if (visible) {
        // A start line in the lower half of the cell is the PC's underline cursor; else a block.
        int style = (CursorShape >> 8 & 0x1F) >= 4 ? 3 : 1;
        if (style != cursorStyle) {
            out += "\x1b[" + std::to_string(style) + " q";
            cursorStyle = style;
        }
        if (HardwareCursorRow != atRow || HardwareCursorColumn != atCol)
            MoveTo(out, HardwareCursorRow < ScreenRows ? HardwareCursorRow : ScreenRows - 1,
                   HardwareCursorColumn < ScreenColumns ? HardwareCursorColumn : ScreenColumns - 1);
    }
    if (int(visible) != cursorVisible) {
        out += visible ? "\x1b[?25h" : "\x1b[?25l";
        cursorVisible = visible;
    }
}

void ScreenRenderer::Frame(std::string& out)
{
    if (!valid) {
        out += "\x1b[0m\x1b[2J";
        lastAttr = -1;
        atRow = atCol = -1;
        cursorVisible = cursorStyle = -1;
    }
    bool changed = false;
    for (int row = 0; row < ScreenRows; ++row)
        for (int col = 0; col < ScreenColumns; ++col) {
            const VideoCell& now = VideoMemory[row][col];
            if (valid && now.Char == shown[row][col].Char && now.Attr == shown[row][col].Attr)
                continue;
            if (!changed && cursorVisible == 1) {
                out += "\x1b[?25l";  // no cursor flickers across the screen while it is drawn
                cursorVisible = 0;
            }
            changed = true;
            WriteCell(out, row, col);
        }
    valid = true;
    if (changed || HardwareCursorRow != cursorRow || HardwareCursorColumn != cursorCol || cursorVisible != !CursorHidden())
        PlaceCursor(out);
    cursorRow = HardwareCursorRow;
    cursorCol = HardwareCursorColumn;
}

} // namespace qm
