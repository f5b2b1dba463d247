// The titled box: a double frame with its title on the top edge, the inside cleared and selected
// as the text window, so that the caller writes from position (1, 1) of the box.
#include "dialogs/dialogs.h"

#include "console/screen_services.h"
#include "model/colour_scheme.h"
#include "platform/text_console.h"
#include "platform/video.h"

namespace qm {

// Double-line frame characters of code page 437.
static constexpr char TopLeft = '\xC9', TopRight = '\xBB', BottomLeft = '\xC8', BottomRight = '\xBC';
static constexpr char Horizontal = '\xCD', Vertical = '\xBA';

void DrawFrame(uint8_t column, uint8_t row, uint8_t width, uint8_t height, std::string_view title, uint8_t fg, uint8_t bg)
{
    uint8_t right = static_cast<uint8_t>(column + width - 1), bottom = static_cast<uint8_t>(row + height - 1);
    for (uint8_t c = column; c <= right; ++c) {
        PutCell(c, row, Horizontal, fg, bg);
        PutCell(c, bottom, Horizontal, fg, bg);
    }
    for (uint8_t r = row; r <= bottom; ++r) {
        PutCell(column, r, Vertical, fg, bg);
        PutCell(right, r, Vertical, fg, bg);
    }
    PutCell(column, row, TopLeft, fg, bg);
    PutCell(right, row, TopRight, fg, bg);
    PutCell(column, bottom, BottomLeft, fg, bg);
    PutCell(right, bottom, BottomRight, fg, bg);
    if (title.empty() || width < 5)
        return;
    size_t room = width - 4u;
    if (title.size() > room)
        title = title.substr(0, room);
    uint8_t start = static_cast<uint8_t>(column + (width - title.size() - 2) / 2);
    PutCell(start, row, ' ', fg, bg);
    PutText(static_cast<uint8_t>(start + 1), row, title, ScreenColours.TitleFg, bg);
    PutCell(static_cast<uint8_t>(start + 1 + title.size()), row, ' ', fg, bg);
}

void OpenBox(uint8_t column, uint8_t row, uint8_t width, uint8_t height, std::string_view title)
{
    // A box that would leave the screen is moved and cut to fit it; it needs room for a frame.
    if (width < 3)
        width = 3;
    if (height < 3)
        height = 3;
    if (width > ScreenColumns)
        width = ScreenColumns;
    if (height > ScreenRows)
        height = ScreenRows;
    if (column < 1)
        column = 1;
    if (row < 1)
        row = 1;
    if (column + width - 1 > ScreenColumns)
        column = static_cast<uint8_t>(ScreenColumns - width + 1);
    if (row + height - 1 > ScreenRows)
        row = static_cast<uint8_t>(ScreenRows - height + 1);
    DrawFrame(column, row, width, height, title, ScreenColours.FrameFg, ScreenColours.FrameBg);
    SetTextWindow(static_cast<uint8_t>(column + 1), static_cast<uint8_t>(row + 1), static_cast<uint8_t>(column + width - 2),
                  static_cast<uint8_t>(row + height - 2));
    SetNormal(ScreenColours.FrameFg, ScreenColours.FrameBg);
    ClearScreen();
}

} // namespace qm
