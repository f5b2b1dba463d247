// The mouse and the marked block through the whole program: clicks place the cursor, Shift with
// the cursor keys marks a block that Delete takes away, and keys that do not apply to a block
// leave the script alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/program_state.h"
#include "support/scenario.h"

namespace qm::test {
namespace {

TEST(MouseAndBlocks, ClicksAndBlockKeysEditTheScript)
{
    struct Case {
        const char* what;
        const char* keys;
        std::vector<std::string> elements;
    } cases[] = {
        {"a click puts the cursor under the pointer", "The lamp turns.<Click:14,2>old ",
         {"Action\t18\tThe old lamp turns."}},
        {"a click left of the margin goes to the line's start", "The lamp.<Click:3,2>A ", {"Action\t18\tA The lamp."}},
        {"a click right of the line goes to its end", "The lamp<Click:70,2>.", {"Action\t18\tThe lamp."}},
        {"a click on an earlier element enters it", "One<Enter>Two<Click:11,2>X",
         {"Action\t18\tOXne", "Action\t18\tTwo"}},
        {"Shift+Right marks, Delete removes the block", "Hello world<Home><S-Right><S-Right><S-Right>"
                                                         "<S-Right><S-Right><S-Right><Del>",
         {"Action\t18\tworld"}},
        {"Shift+Left marks backwards, Backspace removes it", "Hello world<S-Left><S-Left><S-Left><S-Left>"
                                                             "<S-Left><S-Left><BS>",
         {"Action\t18\tHello"}},
        {"a plain cursor key ends marking, Delete deletes one character", "Hello<Home><S-Right><S-Right>"
                                                                          "<Right><Del>",
         {"Action\t18\tHelo"}},
        {"Tab does nothing while a block is marked", "Hello<S-Left><Tab><Left>x", {"Action\t18\tHelxlo"}},
    };
    for (const Case& c : cases) {
        Scenario s;
        s.Play(c.keys);
        EXPECT_EQ(Trimmed(s.Elements()), c.elements) << c.what;
    }
}

TEST(MouseAndBlocks, KeysThatDoNotApplyToABlockBeep)
{
    Scenario s;
    s.Play("Hello<S-Left><Tab><Enter><Ins>");
    EXPECT_EQ(s.ErrorBeeps(), 3);
    EXPECT_EQ(Trimmed(s.Elements()), std::vector<std::string>{"Action\t18\tHello"});
}

// Shift+Delete writes the block to BLOCK.TXT and says where; the next key is the writer's own.
TEST(MouseAndBlocks, ShiftDeleteSaysWhereTheBlockWent)
{
    Scenario world;
    world.IdleMs = 1000;  // the note is still up when the run ends
    world.Play("Hello world<Home><S-Right><S-Right><S-Right><S-Right><S-Right><S-Del>");
    std::string screen = world.Screen();
    std::string path = std::string(WorkDirectory.View()) + "/BLOCK.TXT";
    EXPECT_NE(screen.find("The block was written to"), std::string::npos) << screen;
    EXPECT_NE(screen.find(path), std::string::npos) << path << " in:\n" << screen;
    EXPECT_EQ(FileContents(path), "Hello\n");

    Scenario typing;
    typing.Play("Hello world<Home><S-Right><S-Right><S-Right><S-Right><S-Right><S-Del>X");
    EXPECT_EQ(typing.Elements(), std::vector<std::string>{"Action\t18\tHelloX world"});
}

} // namespace
} // namespace qm::test
