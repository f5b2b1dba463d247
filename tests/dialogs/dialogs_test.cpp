// The message box, the yes-or-no question and the titled box.
#include <gtest/gtest.h>

#include <string>

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "display/display.h"
#include "input/input_events.h"
#include "platform/text_console.h"
#include "platform/video.h"
#include "support/scenario.h"

namespace qm {
namespace {

using test::Scenario;

TEST(Dialogs, AMessageShowsItsLinesUpToTheFirstEmptyOne)
{
    Scenario world;
    // The four lines fill MessageLines from index 1, so index 5 is the empty one that ends the
    // message before index 6. The second line holds a blank and is not empty, so the lines after
    // it still show.
    SetMessage({"First line", " ", "~Centred", "Last line"});
    MessageLines[6] = "not part of the message";
    world.Run("", [] { ShowMessage(MessageKind::Notice, "*  WARNING  *"); });  // no key: the run ends in the box
    std::string screen = world.Screen();
    for (const char* shown : {"First line", "Last line", "*  WARNING  *", "Press any key"})
        EXPECT_NE(screen.find(shown), std::string::npos) << shown << "\n" << screen;
    EXPECT_EQ(screen.find("not part"), std::string::npos);
    EXPECT_EQ(screen.find("~Centred"), std::string::npos) << "the '~' is not shown";
    EXPECT_NE(screen.find("Centred"), std::string::npos);
}

TEST(Dialogs, AMessageGivesTheScreenAndTheEventBack)
{
    Scenario world;
    // A marked cell near the middle of the screen, a text window smaller than the screen, a cursor
    // position and an event code are set up first, each with a value that can be recognised
    // afterwards. The box and the key that closes it must leave all of them as they were.
    VideoMemory[12][40] = {'Z', 0x1E};
    SetTextWindow(1, 2, 80, 23);
    GotoXY(5, 6);
    CurrentEvent = 0x4D01;
    SetMessage({"Something happened"});
    // Run answers true when the block finished and false when the keys ran out while it was still
    // waiting.
    bool returned = world.Run("x", [] { ShowMessage(MessageKind::Alert, ""); });
    EXPECT_TRUE(returned);
    EXPECT_EQ(VideoMemory[12][40].Char, 'Z');
    EXPECT_EQ(VideoMemory[12][40].Attr, 0x1E);
    EXPECT_EQ(WindowTop, 2);
    EXPECT_EQ(WindowBottom, 23);
    EXPECT_EQ(WhereX(), 5);
    EXPECT_EQ(WhereY(), 6);
    EXPECT_EQ(CurrentEvent, 0x4D01);
}

// Yes is highlighted at the start. Tab goes round, so two of them come back to Yes, while Right
// stops at the last button, so two of them still leave No.
TEST(Dialogs, QuestionsAreAnsweredByKeysAndClicks)
{
    struct Case {
        const char* keys;
        bool answer;
        int beeps;
    } cases[] = {
        {"y", true, 0},
        {"Y", true, 0},
        {"<Enter>", true, 0},
        {"n", false, 0},
        {"<Esc>", false, 0},
        // Enter answers the highlighted button; Left, Right and Tab move the highlight.
        {"<Right><Enter>", false, 0},
        {"<Tab><Enter>", false, 0},
        {"<S-Tab><Enter>", false, 0},
        {"<Tab><Tab><Enter>", true, 0},
        {"<Right><Left><Enter>", true, 0},
        {"<Right><Right><Enter>", false, 0},
        {"<Right>y", true, 0},  // the letters answer whatever is highlighted
        {"<Right><Esc>", false, 0},
        {"q<Down>n", false, 2},  // other keys are refused with the error beep
    };
    for (const Case& c : cases) {
        Scenario world;
        SetMessage({"Should I retry?"});
        // The opposite of the expected answer is put in first, so a question that never answers
        // cannot pass.
        bool answer = !c.answer;
        EXPECT_TRUE(world.Run(c.keys, [&] { answer = AskYesNo(MessageKind::Alert); })) << c.keys;
        EXPECT_EQ(answer, c.answer) << c.keys;
        EXPECT_EQ(world.ErrorBeeps(), c.beeps) << c.keys;
    }
}

// The colour of the first cell of a text on the screen (row and column from 1).
uint8_t AttrAt(int col, int row) { return VideoMemory[row - 1][col - 1].Attr; }

// Declared ahead because the next test calls it before its definition.
bool Find(const Scenario& world, std::string_view text, int& col, int& row);

TEST(Dialogs, TheAnswerEnterGivesIsHighlighted)
{
    struct Case {
        const char* keys;
        bool yesHighlighted;
    } cases[] = {{"", true}, {"<Right>", false}, {"<Right><Left>", true}, {"<Tab>", false}};
    for (const Case& c : cases) {
        Scenario world;
        SetMessage({"Put in 'FADE IN:'?"});
        // The keys move the highlight without answering, which leaves both buttons on the screen
        // for their colours to be read.
        world.Run(c.keys, [] { AskYesNo(MessageKind::Alert); });  // unanswered: the run ends with the question shown
        int yesCol = 0, yesRow = 0, noCol = 0, noRow = 0;
        ASSERT_TRUE(Find(world, "[ Yes ]", yesCol, yesRow)) << c.keys;
        ASSERT_TRUE(Find(world, "[ No ]", noCol, noRow)) << c.keys;
        uint8_t yes = AttrAt(yesCol, yesRow), no = AttrAt(noCol, noRow);
        // The buttons are compared with each other first: if both had the selected colours, the
        // check below would pass without showing which one Enter gives.
        EXPECT_NE(yes, no) << c.keys << ": the two buttons look alike";
        uint8_t selected = static_cast<uint8_t>(ScreenColours.SelectedBg << 4 | ScreenColours.SelectedFg);
        EXPECT_EQ(c.yesHighlighted ? yes : no, selected) << c.keys;
    }
}

// Finds a text on the screen as the run left it; column (in characters) and row from 1.
bool Find(const Scenario& world, std::string_view text, int& col, int& row)
{
    for (row = 1; row <= ScreenRows; ++row) {
        std::string line = world.Row(row);
        size_t at = line.find(text);
        if (at == std::string::npos)
            continue;
        col = 1;
        // The row is UTF-8, so the byte offset is not the column. Bytes of the form 10xxxxxx
        // continue a character and add nothing: a three-byte frame character and a blank before
        // the text give offset 4 but column 3.
        for (size_t i = 0; i < at; ++i)
            col += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
        return true;
    }
    return false;
}

// Each button takes two runs. The first leaves the question open to find where the button stands;
// the second asks the same question anew and clicks there. The message must be the same in both,
// or the place found would not fit the second box.
TEST(Dialogs, AClickOnYesOrNoAnswersTheQuestion)
{
    for (std::string_view button : {"[ Yes ]", "[ No ]"}) {
        Scenario world;
        SetMessage({"Put in 'FADE IN:'?"});
        MousePresent = true;
        int col = 0, row = 0;
        bool answer = button != "[ Yes ]";
        bool clicked = false;
        world.Run("", [] { AskYesNo(MessageKind::Alert); });  // unanswered: the run ends with the question shown
        ASSERT_TRUE(Find(world, button, col, row)) << button;
        Scenario again;
        SetMessage({"Put in 'FADE IN:'?"});
        MousePresent = true;
        // The column found is that of the '[', so two further on is the first letter of Yes or No.
        std::string keys = "<Click:" + std::to_string(col + 2) + "," + std::to_string(row) + ">";
        clicked = again.Run(keys, [&] { answer = AskYesNo(MessageKind::Alert); });
        EXPECT_TRUE(clicked) << keys;
        EXPECT_EQ(answer, button == "[ Yes ]") << keys;
    }
}

TEST(Dialogs, AClickBesideTheButtonsIsNoAnswer)
{
    Scenario world;
    SetMessage({"Should I retry?"});
    MousePresent = true;
    // The top left corner of the screen lies outside the buttons, so the click must neither answer
    // the question nor end it.
    EXPECT_FALSE(world.Run("<Click:1,1>", [] { AskYesNo(MessageKind::Alert); })) << "still waiting when the keys ran out";
}

TEST(Dialogs, AClickAcknowledgesAMessage)
{
    Scenario world;
    SetMessage({"Done."});
    MousePresent = true;
    // A message has no buttons to hit; a click near the middle of the screen does what a key
    // would.
    EXPECT_TRUE(world.Run("<Click:40,12>", [] { ShowMessage(MessageKind::Notice, ""); }));
}

TEST(Dialogs, OpenBoxFramesTheBoxAndSelectsItsInside)
{
    Scenario world;
    // Column 20 and width 30 put the right edge in column 49, and row 10 and height 3 put the
    // bottom in row 12, cells 48 and 11 from 0. The four codes are the double-line corners of code
    // page 437.
    OpenBox(20, 10, 30, 3, "Please Wait");
    EXPECT_EQ(VideoMemory[9][19].Char, 0xC9);
    EXPECT_EQ(VideoMemory[9][48].Char, 0xBB);
    EXPECT_EQ(VideoMemory[11][19].Char, 0xC8);
    EXPECT_EQ(VideoMemory[11][48].Char, 0xBC);
    EXPECT_NE(world.Row(10).find("Please Wait"), std::string::npos);
    GotoXY(1, 1);
    WriteText("Waiting for Printer");
    EXPECT_EQ(VideoMemory[10][20].Char, 'W') << "written from the box's inside position (1, 1)";
    EXPECT_NE(world.Row(11).find("Waiting for Printer"), std::string::npos);
    // Unmoved, this box would reach column 89 and row 28; its bottom right corner must come to
    // stand in column 80 of row 25.
    OpenBox(70, 24, 20, 5, "");  // a box past the screen's edge is moved onto it
    EXPECT_EQ(VideoMemory[24][79].Char, 0xBC);
}

} // namespace
} // namespace qm
