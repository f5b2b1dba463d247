// The keys bound to single commands, played through the running editor: each does what the
// manual says, and a key that cannot act where the cursor is says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "features/feature_calls.h"
#include "input/input_events.h"
#include "shell/reset_state.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "support/private_dir.h"
#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm::test {
namespace {

// Two scenes: the cursor starts on the first heading.
void BuildTwoScenes()
{
    BuildScript({{Type::SceneHeading, "INT. HOUSE - DAY"},
                 {Type::Action, "John waits."},
                 {Type::CharacterName, "JOHN"},
                 {Type::Dialogue, "Hello there."},
                 {Type::SceneHeading, "EXT. YARD - NIGHT"},
                 {Type::Action, "Dogs bark."}});
}

TEST(SingleKeyCommands, CtrlEChangesTheTypeFromTheList)
{
    struct Case {
        const char* keys;
        std::vector<std::string> elements;
    } cases[] = {
        // The list opens on the element's own type; Down twice from Action is Shot.
        {"<Down><C-e><Down><Down><Enter>", {"Scene Heading\t18\tINT. HOUSE - DAY", "Shot\t18\tJohn waits."}},
        // A hot key chooses at once; the name is kept in capitals.
        {"<Down><C-e>c", {"Scene Heading\t18\tINT. HOUSE - DAY", "Character Name\t18\tJOHN WAITS."}},
        // Escape leaves the type as it was.
        {"<Down><C-e><Down><Esc>", {"Scene Heading\t18\tINT. HOUSE - DAY", "Action\t18\tJohn waits."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Scenario s;
        BuildScript({{Type::SceneHeading, "INT. HOUSE - DAY"}, {Type::Action, "John waits."}});
        s.Play(c.keys);
        EXPECT_EQ(s.Elements(), c.elements);
    }
    Scenario s;
    BuildScript({{Type::Action, "John waits."}});
    s.Play("<C-e>");
    std::string screen = s.Screen();
    for (const char* row : {"Element Type", "Scene Heading", "Character Name", "Parenthetical", "Transition"})
        EXPECT_NE(screen.find(row), std::string::npos) << row << " in:\n" << screen;
}

TEST(SingleKeyCommands, CtrlTabStepsTheTypeBackwards)
{
    struct Case {
        ElementType from;
        const char* to;
    } cases[] = {
        {Type::SceneHeading, "Action"},   {Type::Shot, "Scene Heading"},   {Type::CharacterName, "Shot"},
        {Type::Parenthetical, "Character Name"}, {Type::Dialogue, "Parenthetical"}, {Type::Transition, "Dialogue"},
        // Round from the first type to the last.
        {Type::Action, "Transition"},
    };
    for (const Case& c : cases) {
        Scenario s;
        BuildScript({{c.from, "WORDS"}});
        s.Play("<C-Tab>");
        ASSERT_EQ(s.Elements().size(), 1u);
        EXPECT_EQ(s.Elements()[0], std::string(c.to) + "\t18\tWORDS") << ElementTypeName(c.from);
    }
}

TEST(SingleKeyCommands, AltMinusAndAltEqualsChangeTheBlankLinesBefore)
{
    struct Case {
        const char* keys;
        uint8_t blanks;  // before "John waits." afterwards
        int row;         // its screen row
    } cases[] = {
        {"<Down>", 1, 4},
        {"<Down><A-->", 0, 3},
        {"<Down><A-=><A-=>", 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Scenario s;
        BuildScript({{Type::SceneHeading, "INT. HOUSE - DAY"}, {Type::Action, "John waits."}});
        s.Play(c.keys);
        EXPECT_EQ(SpacingTens(FirstElement->Next->Format), c.blanks);
        EXPECT_FALSE(PagesStale) << "the pages were broken again";
        EXPECT_EQ(s.Row(c.row), "         John waits.");
    }
    // The format is the writer's and is saved with the script.
    PrivateDir dir("qm-blanks");
    std::string file = dir / "blanks.scr";
    Scenario s;
    BuildScript({{Type::SceneHeading, "INT. HOUSE - DAY"}, {Type::Action, "John waits."}});
    s.Play("<Down><A-=>");
    ASSERT_TRUE(SaveScriptAs(file.c_str()));
    EXPECT_NE(FileContents(file).find("action 10 70 21 0"), std::string::npos) << FileContents(file);
}

TEST(SingleKeyCommands, BlankLinesBeforeStopAtTheirLimitsWithAMessage)
{
    struct Case {
        const char* keys;
        const char* says;
    } cases[] = {
        {"<Down><A-->x<A-->", "no blank line before it to take away"},
        {"<Down><A-=><A-=><A-=><A-=><A-=><A-=><A-=><A-=>x<A-=>", "9 blank lines before it, the most"},
        // The pages give every heading its default blank lines back, so the key does not
        // pretend to change one heading's.
        {"<A-=>", "A heading's blank lines before come"},
        {"<A-->", "A heading's blank lines before come"},
    };
    for (const Case& c : cases) {
        Scenario s;
        BuildScript({{Type::SceneHeading, "INT. HOUSE - DAY"}, {Type::Action, "John waits."}});
        uint8_t headingBlanks = SpacingTens(FirstElement->Format);
        s.Play(c.keys);
        EXPECT_NE(s.Screen().find(c.says), std::string::npos) << c.keys << ":\n" << s.Screen();
        EXPECT_EQ(SpacingTens(FirstElement->Format), headingBlanks) << c.keys;
    }
}

TEST(SingleKeyCommands, CtrlNAndCtrlAltHMoveByScenes)
{
    struct Case {
        const char* keys;
        std::string changed;  // the element the typed X landed in
    } cases[] = {
        {"<C-n>X", "Scene Heading\t18\tXEXT. YARD - NIGHT"},
        // From inside the second scene back to its heading, and from a heading to the one before.
        {"<C-n><Down>X<C-A-h>Y", "Scene Heading\t18\tYEXT. YARD - NIGHT"},
        {"<C-n><C-A-h>X", "Scene Heading\t18\tXINT. HOUSE - DAY"},
    };
    for (const Case& c : cases) {
        Scenario s;
        BuildTwoScenes();
        s.Play(c.keys);
        std::vector<std::string> elements = s.Elements();
        EXPECT_NE(std::find(elements.begin(), elements.end(), c.changed), elements.end()) << c.keys;
    }
    struct Refusal {
        const char* keys;
        const char* says;
    } refusals[] = {
        {"<C-n><C-n>", "no scene heading after the cursor"},
        {"<C-A-h>", "no scene heading before the cursor"},
    };
    for (const Refusal& r : refusals) {
        Scenario s;
        BuildTwoScenes();
        s.Play(r.keys);
        EXPECT_NE(s.Screen().find(r.says), std::string::npos) << r.keys << ":\n" << s.Screen();
    }
}

TEST(SingleKeyCommands, ShiftF1ExplainsTheElementType)
{
    struct Case {
        const char* keys;
        const char* title;
        const char* says;
    } cases[] = {
        {"", "Scene Heading", "Where and when a scene takes place"},
        {"<Down>", "Action", "What the audience sees and hears"},
        {"<Down><Down><Down>", "Dialogue", "What the character says"},
    };
    for (const Case& c : cases) {
        Scenario s;
        BuildTwoScenes();
        s.Play(std::string(c.keys) + "<S-F1>");
        std::string screen = s.Screen();
        EXPECT_NE(screen.find(c.title), std::string::npos) << screen;
        EXPECT_NE(screen.find(c.says), std::string::npos) << screen;
        EXPECT_NE(screen.find("Ctrl+Tab"), std::string::npos) << screen;
    }
}

TEST(SingleKeyCommands, CtrlF8CountsTheWritersScript)
{
    Scenario s;
    BuildTwoScenes();
    s.Play("<C-F8>");
    std::string screen = s.Screen();
    EXPECT_NE(screen.find("Statistics"), std::string::npos) << screen;
    // INT. HOUSE - DAY (3, the dash is no word) John waits. (2) JOHN (1) Hello there. (2)
    // EXT. YARD - NIGHT (3) Dogs bark. (2)
    EXPECT_NE(screen.find("1 page, 2 scenes, 1 speech, 13 words."), std::string::npos) << screen;
    EXPECT_NE(screen.find("Running time: about 1 minute"), std::string::npos) << screen;
}

// Ctrl+Alt+U switches automatic pagination off (the page count shows "?" once the pages are out
// of date, and a pause breaks nothing) and on again.
TEST(SingleKeyCommands, CtrlAltUSwitchesAutomaticPagination)
{
    struct Case {
        const char* keys;
        const char* pages;  // on the bottom row
    } cases[] = {
        {"<C-A-u><Down>x<Pause:3>", "Pg:? of ?"},
        {"<C-A-u><Down>x<Pause:3><C-A-u><Pause:3>", "Pg:1 of 1"},
        {"<Down>x<Pause:3>", "Pg:1 of 1"},
    };
    for (const Case& c : cases) {
        Scenario s;
        BuildTwoScenes();
        s.Play(c.keys);
        EXPECT_NE(s.Screen().find(c.pages), std::string::npos) << c.keys << ":\n" << s.Screen();
    }
}

TEST(SingleKeyCommands, CtrlF4ClosesTheScriptAskingAboutChanges)
{
    PrivateDir dir("qm-close");
    std::string file = dir / "night.scr";
    {
        // Unchanged: closed at once, an empty script in its place.
        Scenario s;
        BuildTwoScenes();
        ASSERT_TRUE(SaveScriptAs(file.c_str()));
        s.Play("<C-F4>");
        EXPECT_EQ(Trimmed(s.Elements()), std::vector<std::string>{"Action\t18\t"});
        EXPECT_NE(s.Screen().find(" Untitled "), std::string::npos) << s.Screen();
    }
    {
        // Changed: "Save the changes?" yes saves, then it closes.
        Scenario s;
        BuildTwoScenes();
        ASSERT_TRUE(SaveScriptAs(file.c_str()));
        s.Play("Z<C-F4>y");
        EXPECT_EQ(Trimmed(s.Elements()), std::vector<std::string>{"Action\t18\t"});
        EXPECT_NE(FileContents(file).find("ZINT. HOUSE"), std::string::npos) << FileContents(file);
    }
    {
        // Changed, no and no: the script stays open as it is.
        Scenario s;
        BuildTwoScenes();
        ASSERT_TRUE(SaveScriptAs(file.c_str()));
        s.Play("Q<C-F4>nn");
        EXPECT_EQ(s.Elements()[0], "Scene Heading\t18\tQINT. HOUSE - DAY");
    }
}

TEST(SingleKeyCommands, Alt9StartsAParentheticalInASpeech)
{
    struct Case {
        const char* keys;
        std::vector<std::string> speech;  // the elements from the name on
    } cases[] = {
        // In a name: the direction goes under it, before the speech.
        {"<Down><Down><A-9>softly", {"Character Name\t18\tJOHN", "Parenthetical\t18\tsoftly", "Dialogue\t18\tHello there."}},
        // In a speech: it is split at the cursor.
        {"<Down><Down><Down><End><C-Left><A-9>beat",
         {"Character Name\t18\tJOHN", "Dialogue\t18\tHello", "Parenthetical\t18\tbeat", "Dialogue\t18\tthere."}},
    };
    for (const Case& c : cases) {
        Scenario s;
        BuildTwoScenes();
        s.Play(c.keys);
        std::vector<std::string> elements = Trimmed(s.Elements());
        ASSERT_GE(elements.size(), 2 + c.speech.size()) << c.keys;
        EXPECT_EQ(std::vector<std::string>(elements.begin() + 2, elements.begin() + 2 + long(c.speech.size())), c.speech)
            << c.keys;
    }
    Scenario s;
    BuildTwoScenes();
    s.Play("<Down><A-9>");
    EXPECT_NE(s.Screen().find("belongs to a speech"), std::string::npos) << s.Screen();
    EXPECT_EQ(s.Elements()[1], "Action\t18\tJohn waits.");
}

// Shift+Insert pastes, as Ctrl+V does: typeover stays as it was and Ctrl+V is the next key read.
TEST(SingleKeyCommands, ShiftInsertPastesAsCtrlV)
{
    Scenario s;
    BuildScript({{Type::Action, "abc"}});
    s.Play("<S-Ins>X");
    EXPECT_EQ(Trimmed(s.Elements()), std::vector<std::string>{"Action\t18\tXabc"});
    EXPECT_EQ(s.Row(1).find("TypeOver"), std::string::npos) << s.Row(1);
    ResetAllState();
    ShiftInsertPressed();
    EXPECT_TRUE(QueueActive);
    EXPECT_EQ(EventQueue[0], 0x1600);
}

} // namespace
} // namespace qm::test
