// Framed boxes and list rows, read back from video memory: frame characters, the hot-key and
// disabled colours, separators, widths, the shadow and the scroll indicator.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "display/display.h"
#include "pick_list/boxes.h"
#include "pick_list/pick_list.h"
#include "platform/video.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

// Draws single pieces of a framed box with width, column and row arguments, then compares
// characters and attributes in video memory with literal expectations. The fixture resets the
// program's global state before each test, since the drawing code reads globals such as the colour
// scheme and the list position. With w = 20 and col = 5 the left frame stands in column 5, the
// inside takes columns 6 to 25, the right frame is in column 26 and the shadow in column 27.
// Parameterised cases feed the markers, separators, titles and scroll positions through the same
// reading helpers.
constexpr uint8_t Shadow = 8;

// The background goes in the high four bits and the foreground in the low four, so Shadow, 8, is
// foreground 8 on background 0.
uint8_t Attr(uint8_t fg, uint8_t bg) { return static_cast<uint8_t>(bg << 4 | fg); }

// Screen cells are given from 1, as the console counts them.
const VideoCell& Cell(int col, int row) { return VideoMemory[row - 1][col - 1]; }

// Stays within one row: the caller must keep col + count - 1 on the screen. Codes above 127 become
// plain chars, so they compare equal to literals such as '\xCD'.
std::string CharsAt(int col, int row, int count)
{
    std::string s;
    for (int i = 0; i < count; ++i)
        s += static_cast<char>(Cell(col + i, row).Char);
    return s;
}

class Boxes : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
    // A reference, not a copy, so the tests see the colours as they are after SetUp has reset
    // them.
    const ColourScheme& c = ScreenColours;
};

struct MarkerCase {
    const char* text;
    const char* shown;
    int hotKeyAt;    // index in the shown text of the highlighted character, -1 for none
    bool disabled;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; failures then show the text instead of raw bytes.
void PrintTo(const MarkerCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ItemMarkers : public Boxes, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(ItemMarkers, AreHiddenAndColourTheText)
{
    const MarkerCase& m = GetParam();
    DrawListRow(PString<65>(m.text), 20, 5, 3);
    std::string shown(m.shown);
    EXPECT_EQ(CharsAt(7, 3, static_cast<int>(shown.size())), shown);
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
        // Disabled is tested first and so outranks a hot key. An index of -1 matches no character,
        // which leaves the whole text in the item colour.
        uint8_t expected = m.disabled ? Attr(c.DisabledFg, c.ItemBg)
                           : i == m.hotKeyAt ? Attr(c.HotKeyFg, c.ItemBg)
                                             : Attr(c.ItemFg, c.ItemBg);
        EXPECT_EQ(Cell(7 + i, 3).Attr, expected) << "character " << i;
    }
    // Every row is w + 2 = 22 columns, framed, with one shaded cell to its right.
    EXPECT_EQ(Cell(5, 3).Char, 186);
    EXPECT_EQ(Cell(26, 3).Char, 186);
    // Text starts in column 7 and the inside ends at 25, giving 19 cells: "Print" fills 7 to 11
    // and 14 blanks must follow.
    EXPECT_EQ(CharsAt(7 + static_cast<int>(shown.size()), 3, 19 - static_cast<int>(shown.size())),
              std::string(19 - shown.size(), ' '));
    EXPECT_EQ(Cell(27, 3).Attr, Shadow);
}

INSTANTIATE_TEST_SUITE_P(Rows, ItemMarkers,
                         ::testing::Values(MarkerCase{"~Print", "Print", 0, false},
                                           MarkerCase{"Pr~int", "Print", 2, false},
                                           MarkerCase{"@Print", "Print", -1, true},
                                           MarkerCase{"Print", "Print", -1, false}));

TEST_F(Boxes, SelectedRowsAreAsWideAsOthers)
{
    for (const char* text : {"~Print", "Print"}) {
        DrawSelectedRow(PString<65>(text), 20, 5, 4);
        EXPECT_EQ(Cell(5, 4).Char, 186) << text;
        EXPECT_EQ(Cell(26, 4).Char, 186) << text;
        EXPECT_EQ(Cell(25, 4).Char, ' ') << text;
        EXPECT_EQ(Cell(27, 4).Attr, Shadow) << text;
        // Column 8 holds the second character, clear of a hot key on the first.
        EXPECT_EQ(Cell(8, 4).Attr, Attr(c.SelectedFg, c.SelectedBg)) << text;
    }
}

struct SeparatorCase {
    const char* text;
    uint8_t left, line, right;
};

void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class Separators : public Boxes, public ::testing::WithParamInterface<SeparatorCase> {};

TEST_P(Separators, JoinBothFrameLines)
{
    const SeparatorCase& s = GetParam();
    DrawListRow(PString<65>(s.text), 20, 5, 6);
    EXPECT_EQ(Cell(5, 6).Char, s.left);
    // A separator fills all 20 inside cells, without the blank that precedes an item's text.
    EXPECT_EQ(CharsAt(6, 6, 20), std::string(20, static_cast<char>(s.line)));
    EXPECT_EQ(Cell(26, 6).Char, s.right);
    EXPECT_EQ(Cell(27, 6).Attr, Shadow);
}

INSTANTIATE_TEST_SUITE_P(Rows, Separators,
                         ::testing::Values(SeparatorCase{"@-", 199, 196, 182}, SeparatorCase{"@=", 204, 205, 185}));

TEST_F(Boxes, TheBottomEdgeCastsAShadowOneColumnRight)
{
    DrawBoxBottom(20, 5, 10);
    EXPECT_EQ(Cell(5, 10).Char, 200);
    EXPECT_EQ(CharsAt(6, 10, 20), std::string(20, '\xCD'));
    EXPECT_EQ(Cell(26, 10).Char, 188);
    EXPECT_EQ(Cell(27, 10).Attr, Shadow);
    EXPECT_NE(Cell(5, 11).Attr, Shadow);
    // The shadow is 22 cells wide like the box, but moved one column right: 6 to 27, with 5 and 28
    // left alone.
    for (int col = 6; col <= 27; ++col)
        EXPECT_EQ(Cell(col, 11).Attr, Shadow) << "column " << col;
    EXPECT_NE(Cell(28, 11).Attr, Shadow);
}

struct TitleCase {
    const char* title;
    int startColumn;
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << '"' << c.title << '"'; }

class Titles : public Boxes, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(Titles, AreCentredInTheTopEdge)
{
    const TitleCase& t = GetParam();
    DrawBoxTop(20, 5, 2, t.title);
    EXPECT_EQ(Cell(5, 2).Char, 201);
    std::string title(t.title);
    // The count is capped so that reading stops before the screen's edge. The long title has 31
    // characters and runs through column 36, beyond the box's right corner, so that corner is not
    // checked.
    EXPECT_EQ(CharsAt(t.startColumn, 2, static_cast<int>(std::min<size_t>(title.size(), 80 - t.startColumn))),
              title.substr(0, 80 - t.startColumn));
    EXPECT_EQ(Cell(t.startColumn, 2).Attr, Attr(c.TitleFg, c.FrameBg));
}

// col + RoundHalfUp((w - length) / 2) + 1; a title longer than the box starts at col + 1.
INSTANTIATE_TEST_SUITE_P(Edges, Titles,
                         ::testing::Values(TitleCase{"Names", 14}, TitleCase{"Char Names", 11},
                                           TitleCase{"A title far longer than the box", 6}));

struct IndicatorCase {
    uint8_t topIndex;
    uint8_t indicator;
};

// The cast makes the stream print a number; a uint8_t would come out as a character.
void PrintTo(const IndicatorCase& c, std::ostream* os) { *os << "top row " << int(c.topIndex); }

class ScrollIndicator : public Boxes, public ::testing::WithParamInterface<IndicatorCase> {};

TEST_P(ScrollIndicator, ShowsWhichWayTheListScrolls)
{
    // Both are last indexes, so 12 items share 10 rows and the top index can reach 11 - 9 = 2. At
    // 0 there is more below, at 2 more above, and at 1 both.
    LastItem = 11;
    LastRow = 9;
    TopIndex = GetParam().topIndex;
    PickSearch = "ma";
    DrawListFooter(20, 5, 3);
    // Ten rows starting at row 3 end at 12, which puts the edge in row 13. It carries the search
    // text in capitals from column 7, then 16 line cells, then the indicator in column 25.
    int edgeRow = 3 + 9 + 1;
    EXPECT_EQ(CharsAt(7, edgeRow, 2), "MA");
    EXPECT_EQ(CharsAt(9, edgeRow, 16), std::string(16, '\xCD'));
    EXPECT_EQ(Cell(25, edgeRow).Char, GetParam().indicator);
}

INSTANTIATE_TEST_SUITE_P(Footer, ScrollIndicator,
                         ::testing::Values(IndicatorCase{0, 25}, IndicatorCase{1, 18}, IndicatorCase{2, 24}));

} // namespace
} // namespace qm
