// The Help menu on F1 and Ctrl+H, played through the running editor: the list of keys, the
// explanation of a chosen key, and leaving with the script as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm::test {
namespace {

void BuildShortScene()
{
    BuildScript({{Type::SceneHeading, "INT. KITCHEN - NIGHT"}, {Type::Action, "The kettle boils."}});
}

TEST(HelpMenu, OpensOnBothKeysWithHeadingsAndKeys)
{
    for (const char* opener : {"<F1>", "<C-h>"}) {
        SCOPED_TRACE(opener);
        Scenario s;
        BuildShortScene();
        s.Play(opener);
        std::string screen = s.Screen();
        for (const char* shown : {"Help Menu", "-- Elements --", "Enter", "Ctrl+Enter", "Start an Action",
                                  "Shift+Enter", "-- Moving --"})
            EXPECT_NE(screen.find(shown), std::string::npos) << shown << " in:\n" << screen;
        // The heading's '@' marks it as a row to pass over; it is not drawn.
        EXPECT_EQ(screen.find("@--"), std::string::npos) << screen;
    }
}

TEST(HelpMenu, EnterExplainsTheChosenKey)
{
    struct Case {
        const char* keys;
        const char* shown;    // part of the explanation
        const char* notShown; // part of another key's explanation
    } cases[] = {
        {"<F1><Enter>", "Shows this list of keys", "Ends the paragraph"},
        // Down passes over the heading below the first row.
        {"<F1><Down><Enter>", "Ends the paragraph", "Starts an Action"},
        {"<F1><Down><Down><Enter>", "Changes the current element", "Ends the paragraph"},
        // Ten rows down from Enter, past the heading between the groups.
        {"<F1><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Enter>", "a word at a time",
         "Breaks the script into pages"},
        {"<F1><PgDn><PgDn>escape<Enter>", "Opens the menu bar", "Shows this list of keys"},
        {"<F1>alt+l<Enter>", "Alt and a menu's letter opens the menu bar", "Opens the menu bar;"},
        {"<F1>ctrl+f8<Enter>", "running time at a page a minute", "Closes the script"},
        {"<F1>shift+f1<Enter>", "Explains the current element", "running time"},
        {"<F1>alt+z<Enter>", "Undoes the last change", "Makes again"},
        {"<F1>ctrl+l<Enter>", "Checks the spelling", "Prints the script"},
        {"<F1>ctrl+p,<Enter>", "Prints the script", "Checks the spelling"},
        // Ctrl+Backspace deletes forward from the cursor, as the key does.
        {"<F1>ctrl+ba<Enter>", "from the cursor to the end of its word", "the word before"},
        // The File menu's keys: saving and leaving are found in the help.
        {"<F1>ctrl+f then s<Enter>", "Saves the script to its file", "Opens the menu bar"},
        {"<F1>ctrl+f then x<Enter>", "Leaves the program", "Saves the script"},
        // Typing finds the row that begins with the typed text.
        {"<F1>ctrl+g<Enter>", "The Goto menu", "Ends the paragraph"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Scenario s;
        BuildShortScene();
        s.Play(c.keys);
        std::string screen = s.Screen();
        EXPECT_NE(screen.find(c.shown), std::string::npos) << screen;
        EXPECT_EQ(screen.find(c.notShown), std::string::npos) << screen;
    }
}

TEST(HelpMenu, EscapeLeavesAndTheScriptIsUnchanged)
{
    Scenario untouched;
    BuildShortScene();
    untouched.Play("x");
    const std::vector<std::string> typed = untouched.Elements();

    struct Case {
        const char* name;
        const char* keys;
    } cases[] = {
        {"straight out", "<F1><Esc>x"},
        {"after an explanation", "<F1><Down><Down><Enter><Esc><Esc>x"},
        {"after moving and searching", "<F1><PgDn><Down>ct<Esc>x"},
        {"after a search taken back", "<F1><PgDn>c<BS><BS><Esc>x"},
        {"from the menu bar", "<Esc><Left><Esc>x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        BuildShortScene();
        s.Play(c.keys);
        // The 'x' typed after leaving lands in the script as it does without the menu.
        EXPECT_EQ(s.Elements(), typed);
        std::string screen = s.Screen();
        EXPECT_EQ(screen.find("Help Menu"), std::string::npos) << screen;
        EXPECT_EQ(screen.find("Changes the current element"), std::string::npos) << screen;
    }
}

TEST(HelpMenu, AfterAnExplanationTheListComesBackAtTheSameKey)
{
    Scenario s;
    BuildShortScene();
    s.Play("<F1><Down><Down><Enter><Esc><Enter>");
    std::string screen = s.Screen();
    EXPECT_NE(screen.find("Changes the current element"), std::string::npos) << screen;
}

} // namespace
} // namespace qm::test
