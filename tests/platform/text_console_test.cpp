// The text console: a window with its own cursor, wrapping at the window's right edge and
// scrolling only the window at its bottom.
#include <gtest/gtest.h>

#include <string>

#include "platform/text_console.h"
#include "platform/video.h"
#include "support/scenario.h"

namespace qm {
namespace {

using test::Scenario;

// Drives the console through its window, cursor, text and colour calls, then checks what reached
// the screen by reading VideoMemory and the cursor variables. Cells, the helper here, takes rows
// and columns counted from 1 and subtracts one for VideoMemory's indices. In the first three tests
// the calls build on each other: later expectations depend on the text, window and cursor left by
// earlier lines.
std::string Cells(int row, int from, int count)
{
    std::string s;
    for (int c = from; c < from + count; ++c)
        s += static_cast<char>(VideoMemory[row - 1][c - 1].Char);
    return s;
}

TEST(TextConsole, WritingWrapsAndScrollsInsideTheWindow)
{
    Scenario world;
    VideoMemory[0][10] = {'T', 0x07};  // above the window: never moved
    VideoMemory[4][10] = {'B', 0x07};  // below it
    SetTextWindow(11, 2, 15, 4);       // 5 columns, 3 rows
    WriteText("abcdefghij");           // two full rows
    EXPECT_EQ(Cells(2, 11, 5), "abcde");
    EXPECT_EQ(Cells(3, 11, 5), "fghij");
    // The wrap comes as soon as the last column is filled, not with the next character: ten
    // letters in five columns leave the cursor at the start of row 3.
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(WhereY(), 3);
    WriteText("klmnopq");              // fills the last row and scrolls once
    EXPECT_EQ(Cells(2, 11, 5), "fghij");
    EXPECT_EQ(Cells(3, 11, 5), "klmno");
    EXPECT_EQ(Cells(4, 11, 5), "pq   ");
    EXPECT_EQ(VideoMemory[0][10].Char, 'T');
    EXPECT_EQ(VideoMemory[4][10].Char, 'B');
    EXPECT_EQ(VideoMemory[1][9].Char, ' ') << "left of the window untouched";
    // The hardware cursor counts from 0 over the whole screen: window column 1 is index 10, and
    // the two letters of "pq" move it to 12.
    EXPECT_EQ(HardwareCursorColumn, 10 + 2);
    EXPECT_EQ(HardwareCursorRow, 3);
}

TEST(TextConsole, LineEndsClearingAndLineEditingStayInTheWindow)
{
    Scenario world;
    SetTextWindow(1, 2, 80, 4);
    WriteText("one");
    WriteLineEnd();
    WriteText("two");
    WriteLineEnd();
    WriteText("three");
    EXPECT_EQ(Cells(2, 1, 3), "one");
    EXPECT_EQ(Cells(4, 1, 5), "three");
    GotoXY(1, 1);
    InsertLine();
    EXPECT_EQ(Cells(2, 1, 3), "   ");
    EXPECT_EQ(Cells(3, 1, 3), "one");
    EXPECT_EQ(Cells(4, 1, 3), "two") << "the window's last line falls off";
    DeleteLine();
    EXPECT_EQ(Cells(2, 1, 3), "one");
    GotoXY(2, 1);
    ClearToEndOfLine();
    EXPECT_EQ(Cells(2, 1, 3), "o  ");
    TextColour(14);
    TextBackground(1);
    ClearScreen();
    EXPECT_EQ(VideoMemory[1][0].Attr, 0x1E);
    EXPECT_EQ(VideoMemory[0][0].Attr, 0x07) << "outside the window";
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(WhereY(), 1);
}

TEST(TextConsole, PositionsOutsideTheWindowAndBadWindowsAreIgnored)
{
    Scenario world;
    SetTextWindow(10, 5, 20, 10);
    GotoXY(3, 2);
    // The window is 11 columns by 6 rows, so column 12 and row 7 are each one too far. A refused
    // move changes neither coordinate.
    GotoXY(12, 1);  // past the window's right edge
    GotoXY(1, 7);   // past its bottom
    GotoXY(0, 1);
    EXPECT_EQ(WhereX(), 3);
    EXPECT_EQ(WhereY(), 2);
    SetTextWindow(30, 5, 20, 10);  // left of its own right edge
    SetTextWindow(1, 1, 81, 25);   // off the screen
    EXPECT_EQ(WindowLeft, 10);
    EXPECT_EQ(WindowRight, 20);
}

TEST(TextConsole, ColoursAndTheBlinkBit)
{
    Scenario world;
    struct Case {
        void (*apply)();
        uint8_t attr;
    } cases[] = {
        {[] { TextColour(4); }, 0x04},
        {[] { TextColour(4 + 128); }, 0x84},
        {[] { TextColour(12); TextBackground(9); }, 0x1C},
        {[] { TextColour(2); HighVideo(); }, 0x0A},
        {[] { TextColour(10); LowVideo(); }, 0x02},
        {[] { TextColour(10); NormalVideo(); }, 0x07},
    };
    for (const Case& c : cases) {
        // Starting from 0 shows the bits each case sets itself. Background 9 keeps only 9 & 7 = 1,
        // so with colour 12 the byte is 0x1C and the blink bit 0x80 stays clear.
        TextAttr = 0x00;
        c.apply();
        EXPECT_EQ(TextAttr, c.attr);
    }
    SelectTextMode(MonochromeTextMode);
    EXPECT_EQ(VideoMode, MonochromeTextMode);
    EXPECT_EQ(LastTextMode, MonochromeTextMode);
}

} // namespace
} // namespace qm
