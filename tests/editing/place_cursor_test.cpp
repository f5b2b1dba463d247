// Placing the cursor at the pointer, and the direction of a block.
#include <gtest/gtest.h>

#include "display/display.h"
#include "editing/place_cursor.h"
#include "features/feature_calls.h"
#include "input/input_events.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "pagination/element_linking.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

class PlaceCursor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        LayoutBottomRow = 25;
        CurrentElement->Format.LeftMargin = 10;  // text begins in screen column 10 (pointer column 9)
        ElementTopRow = 3;
    }
    // Lays out EditLine as the given lines (each given with its trailing blank), line spacing s.
    void Layout(std::initializer_list<const char*> lines, uint8_t s)
    {
        ClearEditLine();
        uint16_t start = 0;
        int j = 0;
        LineStarts[1] = 0;
        for (const char* line : lines) {
            TextAppend(EditLine, line);
            start = static_cast<uint16_t>(start + LengthOfText(line));
            LineStarts[j * s + 2] = static_cast<uint16_t>(j + 1 == int(lines.size()) ? start + 1 : start);
            ++j;
        }
        SetSpacingUnits(CurrentElement->Format, s);
        CurrentElement->LineCount = static_cast<uint8_t>((j - 1) * s + 1);
    }
};

TEST_F(PlaceCursor, SingleSpacedRowsAndColumns)
{
    struct Case {
        uint8_t col, row;
        uint16_t pos, line;
    } cases[] = {
        {9, 3, 0, 1},     // the first column of the text
        {5, 3, 0, 1},     // left of the margin: the line's start
        {14, 3, 5, 1},    // "Hello |world"
        {60, 3, 5, 1},    // right of the line's end: its last position (the blank that ends it)
        {9, 4, 6, 2},     // second line
        {12, 4, 9, 2},    // "wor|ld"
        {70, 4, 11, 2},   // right of the last line's end: after its last character
        {9, 1, 0, 1},     // a row above the element's text: its first line, at the column
        {12, 1, 3, 1},
        {12, 9, 9, 2},    // a row below the script's last line: its last line
    };
    Layout({"Hello ", "world"}, 1);
    for (const Case& c : cases) {
        MouseCol = c.col;
        MouseRow = c.row;
        PlaceCursorOnPointerRow();
        EXPECT_EQ(CursorPos, c.pos) << int(c.col) << ',' << int(c.row);
        EXPECT_EQ(CursorLine, c.line) << int(c.col) << ',' << int(c.row);
    }
}

TEST_F(PlaceCursor, HiddenMarkersTakeNoColumn)
{
    struct Case {
        const char* text;
        bool showCodes;
        uint8_t col;
        uint16_t pos;
    } cases[] = {
        {"*Hello", false, 10, 2},        // '*' is hidden: the second letter is index 2
        {"*Hello", true, 10, 1},         // shown, it takes its column
        {"He\xF2ll\xF3o", false, 12, 4}, // a style switch before the 4th letter
        {"He\xF2ll\xF3o", false, 13, 6}, // and two before the 5th
        {"~~ab", false, 10, 3},
    };
    for (const Case& c : cases) {
        Layout({c.text}, 1);
        ShowCodes = c.showCodes;
        MouseCol = c.col;
        MouseRow = 3;
        PlaceCursorOnPointerRow();
        EXPECT_EQ(CursorPos, c.pos) << c.text;
    }
}

TEST_F(PlaceCursor, MultipleSpacingSelectsTheLineOnOrBelowTheRow)
{
    struct Case {
        uint8_t spacing, row;
        uint16_t pos, line;
    } cases[] = {
        {2, 3, 0, 1}, {2, 4, 4, 3}, {2, 5, 4, 3}, {2, 6, 8, 5}, {2, 7, 8, 5}, {2, 12, 8, 5},
        {3, 4, 4, 4}, {3, 6, 4, 4}, {3, 7, 8, 7},
    };
    for (const Case& c : cases) {
        Layout({"one ", "two ", "six"}, c.spacing);
        MouseCol = 9;
        MouseRow = c.row;
        PlaceCursorOnPointerRow();
        EXPECT_EQ(CursorPos, c.pos) << int(c.spacing) << ' ' << int(c.row);
        EXPECT_EQ(CursorLine, c.line) << int(c.spacing) << ' ' << int(c.row);
    }
}

TEST_F(PlaceCursor, AnOpeningParenthesisShiftsTheFirstLine)
{
    struct Case {
        ElementType type;
        bool parenthesized, hanging;
        uint16_t pos;
    } cases[] = {
        {Type::Parenthetical, false, false, 3}, {Type::Parenthetical, false, true, 4},
        {Type::Action, true, false, 3},         {Type::Action, true, true, 4},
        {Type::Action, false, false, 4},
    };
    for (const Case& c : cases) {
        CurrentElement->Format.Type = c.type;
        gSettings.ParenthesizedAction = c.parenthesized;
        gSettings.HangingParenAction = gSettings.HangingParenParenthetical = c.hanging;
        Layout({"quietly"}, 1);
        MouseCol = 13;
        MouseRow = 3;
        PlaceCursorOnPointerRow();
        EXPECT_EQ(CursorPos, c.pos) << int(c.type) << c.parenthesized << c.hanging;
    }
}

TEST_F(PlaceCursor, BlockDirectionFollowsTheScriptOrder)
{
    TextCopy(EditLine, "one");
    InsertElementAfter();
    TextCopy(EditLine, "two");
    Element* second = CurrentElement;
    struct Case {
        bool anchorFirst;
        uint16_t anchorPos, cursorPos;
        bool sameElement;
        bool forward;
    } cases[] = {{true, 1, 0, false, true}, {false, 1, 2, false, false},
                 {true, 1, 2, true, true},  {true, 2, 1, true, false}};
    for (const Case& c : cases) {
        BlockActive = true;
        BlockAnchor = c.sameElement ? second : (c.anchorFirst ? FirstElement : second);
        if (!c.sameElement && !c.anchorFirst) {
            CommitEditLine();
            CurrentElement = FirstElement;
            LoadEditLine();
        } else if (CurrentElement != second) {
            CommitEditLine();
            CurrentElement = second;
            LoadEditLine();
        }
        BlockAnchorPos = c.anchorPos;
        CursorPos = c.cursorPos;
        ScreenStale = 0;
        FixBlockDirection();
        EXPECT_EQ(BlockForward, c.forward) << c.anchorFirst << c.sameElement;
        EXPECT_EQ(BlockMovingEnd, CurrentElement);
        EXPECT_EQ(BlockEndPos, c.cursorPos);
        EXPECT_EQ(ScreenStale, 1);
    }
}

} // namespace
} // namespace qm
