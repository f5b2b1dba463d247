// The screen on a terminal: only what changed is sent, in the terminal's colours and UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal_screen.h"
#include "platform/video.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

class TerminalScreen : public ::testing::Test {
protected:
    ScreenRenderer screen;
    void SetUp() override
    {
        ResetAllState();
        std::string first;
        screen.Frame(first);
    }
    std::string Frame()
    {
        std::string out;
        screen.Frame(out);
        return out;
    }
};

TEST_F(TerminalScreen, AnUnchangedScreenSendsNothing)
{
    EXPECT_EQ(Frame(), "");
}

TEST_F(TerminalScreen, OneChangedCellSendsThatCellOnly)
{
    struct Case {
        int row, col;
        uint8_t ch, attr;
        std::string glyph;
    } cases[] = {
        {0, 0, 'A', 0x07, "A"},
        {9, 39, 0xCD, 0x07, "\xE2\x95\x90"},  // a double rule line
        {24, 79, 0x1E, 0x07, "\xE2\x96\xB2"}, // the scroll arrow in the last cell
        {3, 5, 0x82, 0x07, "\xC3\xA9"},
    };
    for (const Case& c : cases) {
        VideoMemory[c.row][c.col] = {c.ch, c.attr};
        std::string out = Frame();
        EXPECT_NE(out.find("\x1b[" + std::to_string(c.row + 1)), std::string::npos) << c.row << ',' << c.col;
        EXPECT_NE(out.find(c.glyph), std::string::npos) << c.row << ',' << c.col;
        EXPECT_LT(out.size(), 40u) << "more than one cell was sent: " << out;
        EXPECT_EQ(Frame(), "");
    }
}

TEST_F(TerminalScreen, AttributesBecomeTheTerminalsColours)
{
    struct Case {
        uint8_t attr;
        bool blink;
        const char* sgr;
    } cases[] = {
        {0x07, true, "\x1b[0;37;40m"},   // light grey on black
        {0x1F, true, "\x1b[0;97;44m"},   // white on blue
        {0x4E, true, "\x1b[0;93;41m"},   // yellow on red
        {0x70, true, "\x1b[0;30;47m"},   // black on light grey
        {0x8C, true, "\x1b[0;91;40;5m"}, // blinking light red
        {0x8C, false, "\x1b[0;91;100m"}, // without blinking, a bright background
        {0x36, true, "\x1b[0;33;46m"},   // brown on cyan
    };
    for (const Case& c : cases) {
        BlinkEnabled = c.blink;
        std::string out;
        AppendAttribute(out, c.attr);
        EXPECT_EQ(out, c.sgr) << std::hex << int(c.attr);
    }
}

TEST_F(TerminalScreen, TheCursorFollowsTheHardwareCursor)
{
    WriteCursorShape(0x2607);  // hidden
    EXPECT_EQ(Frame(), "\x1b[?25l");
    WriteCursorShape(0x0607);
    SetHardwareCursor(10, 4);
    std::string shown = Frame();
    EXPECT_NE(shown.find("\x1b[5;11H"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\x1b[?25h"), std::string::npos) << shown;
    EXPECT_EQ(Frame(), "");
    SetHardwareCursor(11, 4);
    EXPECT_EQ(Frame(), "\x1b[5;12H");
}

TEST_F(TerminalScreen, AFullRedrawSendsEveryCell)
{
    screen.Invalidate();
    std::string out = Frame();
    EXPECT_EQ(out.rfind("\x1b[0m\x1b[2J", 0), 0u);
    size_t blanks = 0;
    for (char c : out)
        blanks += c == ' ';
    EXPECT_GE(blanks, static_cast<size_t>(ScreenRows * ScreenColumns));
}

} // namespace
} // namespace qm
