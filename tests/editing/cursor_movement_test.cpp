// The cursor's line in wrapped elements of every line spacing.
#include <gtest/gtest.h>

#include <string>

#include "editing/cursor_movement.h"
#include "editing/editing_fixture.h"
#include "model/format_codes.h"

namespace qm {
namespace {

using test::Scenario;

// A text row of an element with line spacing s: 1, 1 + s, 1 + 2s, ...
bool IsTextRow(uint16_t line, uint8_t s) { return line >= 1 && (line - 1) % s == 0; }

TEST(CursorMovement, TheCursorStaysOnTextRowsAtEveryLineSpacing)
{
    std::string text = test::Words(400, 'w');
    for (uint8_t spacing : {1, 2, 3}) {
        Scenario world;
        test::StartWith({{Type::Action, text.c_str()}});
        // StartWith has already laid the element out with its former spacing, so it must be drawn
        // again before LineCount and the line starts fit the new one.
        SetSpacingUnits(CurrentElement->Format, spacing);
        DrawElement(false);
        // LineCount includes the rows between text rows, so this asks for at least three text
        // rows: at spacing 3 they are rows 1, 4 and 7, and 7 is the first count above 6.
        ASSERT_GT(CurrentElement->LineCount, 2 * spacing) << "the text wraps";
        uint16_t length = LengthOfText(EditLine);
        while (CursorPos < length) {
            CursorRight();
            // Kept before FollowCursor works out CursorLine anew from CursorPos, so that the line
            // CursorRight arrived at can be compared with it.
            uint16_t moved = CursorLine;
            ASSERT_TRUE(IsTextRow(moved, spacing)) << "spacing " << int(spacing) << ", pos " << CursorPos;
            ASSERT_GE(CursorPos, CursorLineStart()) << "spacing " << int(spacing);
            FollowCursor();
            ASSERT_EQ(moved, CursorLine) << "Right agrees with the window's line; pos " << CursorPos;
        }
        ASSERT_EQ(CurrentElement->LineCount, CursorLine) << "Right ends on the last line";
        while (CursorPos > 0) {
            CursorLeft();
            uint16_t moved = CursorLine;
            ASSERT_TRUE(IsTextRow(moved, spacing)) << "spacing " << int(spacing) << ", pos " << CursorPos;
            // Besides giving the line to compare with, this sets CursorLine for the next
            // CursorLeft, so a difference at one wrap does not add up over the following ones.
            FollowCursor();
            // At a wrap the blank before a line start still counts to the line after it.
            ASSERT_LE(moved - CursorLine, spacing) << "pos " << CursorPos;
        }
        EXPECT_EQ(CursorLine, 1);
    }
}

TEST(CursorMovement, UpFromAWrappedLineKeepsTheColumn)
{
    Scenario world;
    std::string text = test::Words(200, 'w');
    test::StartWith({{Type::Action, text.c_str()}});
    DrawElement(false);
    ASSERT_GT(CurrentElement->LineCount, 2);
    uint16_t secondLine = LineStarts[2];
    // Column 7 of the second line. The first line starts at position 0, so the same column there
    // is position 7. Setting CursorPos leaves CursorLine as it was, which is why FollowCursor must
    // run before CursorUp.
    CursorPos = static_cast<uint16_t>(secondLine + 7);
    FollowCursor();
    ASSERT_EQ(CursorLine, 2);
    CursorUp();
    EXPECT_EQ(CursorLine, 1);
    EXPECT_EQ(CursorPos, 7) << "same column on the line above";
    CursorPos = secondLine;
    FollowCursor();
    CursorUp();
    EXPECT_EQ(CursorPos, 1) << "from column 0 the cursor lands one after the line's start";
}

struct StepCase {
    const char* Name;
    const char* Text;
    uint16_t Pos;
    void (*Step)();
    uint16_t PosAfter;
};

TEST(CursorMovement, OneStepOverHiddenCodesAndAtTheEndsOfTheScript)
{
    // In the first case position 4 is just before the c: Left passes both codes to 2, then the b
    // to 1. The literals are split after a code because a hex escape takes in every hex digit that
    // follows, so the c, a or b would become part of it.
    const StepCase cases[] = {
        {"Left skips a run of codes, then one character", "ab\xF3\xF4" "c", 4, CursorLeft, 1},
        {"Left at the start of the script stays", "abc", 0, CursorLeft, 0},
        {"Right at the end of the script stays", "abc", 3, CursorRight, 3},
        {"Up on the script's first line stays", "abc", 2, CursorUp, 2},
        {"Up on the first line stays even before a code", "\xF3" "abc", 0, CursorUp, 0},
        {"the line-start skip passes the codes", "\xF3\xF4" "ab", 0, SkipLineStartMarkers, 2},
        {"the line-start skip leaves a code inside the line", "a\xF3" "b", 1, SkipLineStartMarkers, 1},
    };
    for (const StepCase& c : cases) {
        Scenario world;
        test::StartWith({{Type::Action, c.Text}});
        // Set after StartWith, which puts the cursor at 0. The step is then called directly, not
        // through a key.
        CursorPos = c.Pos;
        c.Step();
        EXPECT_EQ(CursorPos, c.PosAfter) << c.Name;
        EXPECT_EQ(CurrentElement, FirstElement) << c.Name;
    }
}

} // namespace
} // namespace qm
