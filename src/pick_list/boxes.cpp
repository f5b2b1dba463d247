// Framed boxes and list rows: the double-line frame with its centred title, item rows with the
// hot-key and disabled markers, separators, the bottom edge with the search text and the scroll
// indicator, and the drop shadow.
#include "pick_list/boxes.h"

#include "console/screen_services.h"
#include "input/input_events.h"
#include "model/colour_scheme.h"
#include "model/text_format.h"
#include "pick_list/pick_list.h"
#include "platform/text_console.h"

namespace qm {

// Draws a list piece by piece at positions the caller passes in, so the same w and col must be
// given for every piece of one box. The pick list sets these three values, and the footer and the
// mouse test read them to find the bottom edge and to tell whether items lie above or below the
// rows shown. Each item row fills exactly w cells between its frame characters as long as the text
// fits, so a redraw in either style covers the other. Item rows and the bottom edge lay their own
// shadow cell on the right.
uint8_t LastItem = 0;
uint8_t LastRow = 0;
uint8_t TopIndex = 0;

namespace {

constexpr char TopLeft = '\xC9', Horizontal = '\xCD', TopRight = '\xBB', BottomLeft = '\xC8', BottomRight = '\xBC';
constexpr char Vertical = '\xBA', SingleLeftJoin = '\xC7', SingleLine = '\xC4', SingleRightJoin = '\xB6';
constexpr char DoubleLeftJoin = '\xCC', DoubleRightJoin = '\xB9';
constexpr char UpDownArrow = '\x12', UpArrow = '\x18', DownArrow = '\x19';
constexpr uint8_t ShadowAttr = 8;

void Repeat(char c, int count)
{
    for (int i = 0; i < count; ++i)
        WriteChar(c);
}

void FrameColours() { SetNormal(ScreenColours.FrameFg, ScreenColours.FrameBg); }

void Shadow(uint16_t count) { FillAttributes(count, ShadowAttr); }

// Writes the item text with its marker: the characters before the marker, the marked character
// in its own colour, the rest. `plain` and `marked` set the two colours.
template <typename Plain, typename Marked>
void WriteMarkedText(const PString<65>& text, char marker, Plain plain, Marked marked)
{
    int i = 0;
    plain();
    for (; i < text.Len && text[i] != marker; ++i)
        WriteChar(text[i]);
    // Steps over the marker, which is never written, so a marked text takes Len - 1 cells and the
    // callers pad for that. Without a marker, or with one at the very end, i is no longer below
    // Len and nothing more is written.
    ++i;
    if (i < text.Len) {
        marked();
        WriteChar(text[i++]);
        plain();
    }
    for (; i < text.Len; ++i)
        WriteChar(text[i]);
}

bool HasChar(const PString<65>& text, char c) { return text.View().find(c) != std::string_view::npos; }

// Draws a separator row when the item is one; true when it was.
bool DrawSeparator(const PString<65>& text, uint8_t w)
{
    if (text == "@-") {
        WriteChar(SingleLeftJoin);
        Repeat(SingleLine, w);
        WriteChar(SingleRightJoin);
    } else if (text == "@=") {
        WriteChar(DoubleLeftJoin);
        Repeat(Horizontal, w);
        WriteChar(DoubleRightJoin);
    } else {
        return false;
    }
    Shadow(1);
    return true;
}

} // namespace

bool IsSeparatorItem(const PString<65>& text) { return text == "@-" || text == "@="; }

// Looks for '@' anywhere in the text, so the separators "@-" and "@=" count as disabled too and
// the selection bar does not stay on them.
bool IsDisabledItem(const PString<65>& text) { return HasChar(text, '@'); }

void DrawBoxTop(uint8_t w, uint8_t col, uint8_t row, std::string_view title)
{
    GotoXY(col, row);
    FrameColours();
    WriteChar(TopLeft);
    Repeat(Horizontal, w);
    WriteChar(TopRight);
    if (title.empty())
        return;
    // The size is cast to int so that a title longer than w gives a negative number and not a huge
    // unsigned one. With w 20 and a title of 10 the offset is 5 + 1, which leaves five line
    // characters on each side.
    GotoXY(static_cast<uint8_t>(col + RoundHalfUp((w - static_cast<int>(title.size())) / 2.0) + 1), row);
    SetHighlight(ScreenColours.TitleFg, ScreenColours.FrameBg);
    for (char c : title)
        WriteChar(c);
}

void DrawBoxBottom(uint8_t w, uint8_t col, uint8_t row)
{
    GotoXY(col, row);
    FrameColours();
    WriteChar(BottomLeft);
    Repeat(Horizontal, w);
    WriteChar(BottomRight);
    Shadow(1);
    // The shadow lies one column right of the box: the edge covers col to col + w + 1, these cells
    // col + 1 to col + w + 2.
    GotoXY(static_cast<uint8_t>(col + 1), static_cast<uint8_t>(row + 1));
    Shadow(static_cast<uint16_t>(w + 2));
}

void DrawListRow(const PString<65>& text, uint8_t w, uint8_t col, uint8_t row)
{
    GotoXY(col, row);
    FrameColours();
    if (DrawSeparator(text, w))
        return;
    WriteChar(Vertical);
    WriteChar(' ');
    const ColourScheme& c = ScreenColours;
    bool disabled = HasChar(text, '@');
    if (disabled || HasChar(text, '~')) {
        auto plain = [&] { SetNormal(disabled ? c.DisabledFg : c.ItemFg, c.ItemBg); };
        auto marked = [&] {
            if (disabled)
                SetNormal(c.DisabledFg, c.ItemBg);
            else
                SetHighlight(c.HotKeyFg, c.ItemBg);
        };
        WriteMarkedText(text, disabled ? '@' : '~', plain, marked);
        // The unwritten marker makes this one blank more than in the plain case. With w 12,
        // "~Open" gives the leading blank, 4 letters and 7 blanks, and "Open" gives the blank, 4
        // letters and 7 blanks as well.
        Repeat(' ', w - text.Len);
    } else {
        SetNormal(c.ItemFg, c.ItemBg);
        for (int i = 0; i < text.Len; ++i)
            WriteChar(text[i]);
        Repeat(' ', w - text.Len - 1);
    }
    FrameColours();
    WriteChar(Vertical);
    Shadow(1);
}

void DrawSelectedRow(const PString<65>& text, uint8_t w, uint8_t col, uint8_t row)
{
    // The pointer is taken off while the cells under it are rewritten, and comes back only if it
    // was showing before.
    bool pointerShown = MouseShown;
    ShowMouse(false);
    GotoXY(col, row);
    FrameColours();
    WriteChar(Vertical);
    WriteChar(' ');
    const ColourScheme& c = ScreenColours;
    bool disabled = HasChar(text, '@');
    auto plain = [&] {
        if (disabled)
            SetReverse(c.DisabledFg, c.ItemBg);
        else
            SetReverse(c.SelectedFg, c.SelectedBg);
    };
    if (disabled || HasChar(text, '~')) {
        auto marked = [&] {
            if (disabled)
                SetReverse(c.DisabledFg, c.ItemBg);
            else
                SetHighlight(c.HotKeyFg, c.SelectedBg);
        };
        WriteMarkedText(text, disabled ? '@' : '~', plain, marked);
        // One blank fewer than in an unselected row, because the cell before the right frame is
        // written separately in the frame colours and the bar ends short of it.
        Repeat(' ', w - text.Len - 1);
    } else {
        plain();
        for (int i = 0; i < text.Len; ++i)
            WriteChar(text[i]);
        Repeat(' ', w - text.Len - 2);
    }
    FrameColours();
    WriteChar(' ');
    WriteChar(Vertical);
    Shadow(1);
    if (pointerShown)
        ShowMouse(true);
}

void DrawListFooter(uint8_t w, uint8_t col, uint8_t firstRow)
{
    SetReverse(ScreenColours.TitleFg, ScreenColours.FrameBg);
    GotoXY(static_cast<uint8_t>(col + 2), static_cast<uint8_t>(firstRow + LastRow + 1));
    // A search text longer than the edge is cut so that it never runs over the corner.
    PString<60> search = UpperString(PickSearch);
    int shown = search.Len < w - 3 ? search.Len : (w > 3 ? w - 3 : 0);
    for (int i = 0; i < shown; ++i)
        WriteChar(search[i]);
    FrameColours();
    // Draws the edge again behind the text, which also wipes out what a longer search text left
    // there. With w 20 and 5 characters shown, 13 line characters follow and the indicator lands
    // at col + 20, just before the corner.
    Repeat(Horizontal, w - shown - 2);
    if (LastRow >= LastItem)
        return;
    SetReverse(ScreenColours.TitleFg, ScreenColours.FrameBg);
    // With LastItem 20 and LastRow 9, TopIndex 0 shows the down arrow, 5 shows both (9 < 15) and
    // 11 shows the up arrow, since 9 < 9 fails.
    if (TopIndex > 0)
        WriteChar(LastRow < LastItem - TopIndex ? UpDownArrow : UpArrow);
    else
        WriteChar(DownArrow);
}

bool MouseInList(uint8_t col, uint8_t firstRow, uint8_t w)
{
    // MouseRow counts from 0 and firstRow from 1, so the range runs from the top edge to the
    // bottom edge. Both edges must count as inside, because a click on them scrolls the list.
    return col <= MouseCol && MouseCol <= col + w && firstRow - 2 <= MouseRow && MouseRow <= firstRow + LastRow;
}

} // namespace qm
