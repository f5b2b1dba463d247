// The command cycle's bindings, played as key scripts: the short commands that live in the
// dispatcher, the keys refused while a block is marked, and the ways into the main menu.
#include <gtest/gtest.h>

#include <string>

#include "console/screen_services.h"
#include "editing/dispatcher.h"
#include "editing/editing_fixture.h"
#include "input/input_events.h"
#include "model/editor_state.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "shell/shell.h"

namespace qm {
namespace {

using test::Listing;
using test::Scenario;

struct BindingCase {
    const char* Name;
    std::initializer_list<test::ScriptPara> Script;
    const char* Keys;
    const char* Expected;
    int Beeps;
};

TEST(Dispatcher, CarriesOutTheShortCommandsAndRefusesKeysWhileABlockIsMarked)
{
    const BindingCase cases[] = {
        // The style keys switch a style on where it is off, and off again where it is on.
        {"F9 inserts the switch that turns the style on, then off", {{Type::Action, "ab"}}, "<F9>x<F9>|",
         "Action:\xE2\x89\x88x\xE2\x89\xA1|ab", 0},
        {"Ctrl-_ inserts the soft-hyphen marker", {{Type::Action, "ab"}}, "<Right><C-_>|", "Action:a~|b", 0},
        {"Shift-F6 makes an empty Action a Title", {{Type::Action, ""}}, "<S-F6>", "Title: ", 0},
        {"Shift-F6 leaves an Action with text alone", {{Type::Action, "ab"}}, "<S-F6>", "Action:ab", 0},
        {"Insert switches to typing over", {{Type::Action, "ab"}}, "<Ins>x", "Action:xb", 0},
        {"Tab, Enter, Insert and Alt+letter beep while a block is marked", {{Type::Action, "abc"}},
         "<S-Right><Tab><Enter><Ins><A-x>", "Action:abc", 4},
        {"Ctrl-Backspace and Ctrl-End beep while a block is marked", {{Type::Action, "abc def"}},
         "<S-Right><C-BS><C-End>", "Action:abc def", 2},
        {"an unbound key is ignored", {{Type::Action, "ab"}}, "<F11>|", "Action:|ab", 0},
    };
    for (const BindingCase& c : cases) {
        Scenario world;
        test::StartWith(c.Script);
        world.Play(c.Keys);
        EXPECT_EQ(Listing(world), c.Expected) << c.Name;
        EXPECT_EQ(world.ErrorBeeps(), c.Beeps) << c.Name;
        EXPECT_EQ(test::ModelCheck(), "") << c.Name;
    }
}

TEST(Dispatcher, EscapeARightClickAndAClickOnTheTopRowOpenTheMainMenu)
{
    struct Case {
        const char* Keys;
        bool MenuOpens;
    } cases[] = {
        {"<Esc>", true},
        {"<RClick:30,12>", true},
        {"<Click:1,1>", true},
        {"<Click:79,1>", true},
        {"<Click:80,1>", false},
    };
    for (const Case& c : cases) {
        Scenario world;
        test::StartWith({{Type::Action, "Rain."}});
        // The features' start-up answers the mouse driver's reset before editing begins.
        world.Run(c.Keys, [] {
            StartUp();
            MousePresent = ResetMouse();
            MainLoop();
        });
        EXPECT_EQ(world.Row(1).find("File") != std::string::npos, c.MenuOpens) << c.Keys << ": " << world.Row(1);
    }
}

// The document the run pretends to be in, set after the first command (editing has begun).
uint8_t PretendDocument = 0, PretendState = 0;
int Commands = 0;
int16_t RequestAfterCommand = 0;  // ControlCode as the last command left it

void PretendThenNoteRequest()
{
    if (Commands++ == 0) {
        DocumentNumber = PretendDocument;
        DocumentState = PretendState;
    }
    RequestAfterCommand = ControlCode;
}

TEST(Dispatcher, CtrlWOnAnEmptySecondDocumentAsksToLeaveIt)
{
    struct Case {
        uint8_t Document, State;
        const char* Text;
        bool Leaves;
    } cases[] = {
        {1, 0, "", true},        // the second document, empty: leave it
        {0, 0, "", false},       // the first document: the close command instead
        {1, 3, "", false},       // a state that keeps the document open
        {1, 0, "Rain.", false},  // a script with text
    };
    for (const Case& c : cases) {
        Scenario world;
        test::StartWith({{Type::Action, c.Text}});
        PretendDocument = c.Document;
        PretendState = c.State;
        Commands = 0;
        RequestAfterCommand = 0;
        world.Run("<Home><C-w>", [] {
            StartUp();
            AfterEachCommand = PretendThenNoteRequest;
            MainLoop();
        });
        EXPECT_EQ(Commands, 2);
        EXPECT_EQ(RequestAfterCommand == 100, c.Leaves)
            << "document " << int(c.Document) << ", state " << int(c.State) << ", text '" << c.Text << "'";
    }
}

} // namespace
} // namespace qm
