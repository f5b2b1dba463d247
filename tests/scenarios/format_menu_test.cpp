// The Format menu through the running editor: a format changed for one element, for every
// element of its kind and as the default changes the screen, the pages and the saved file; the
// options and the page layout take effect; values out of range are refused with their message;
// the writer's defaults are saved into the settings file and used by the next start; the title
// page is kept with the script.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "display/display.h"
#include "display/repagination.h"
#include "model/editor_state.h"
#include "features/feature_calls.h"
#include "files/document.h"
#include "files/script_file.h"
#include "files/script_settings.h"
#include "files/settings_file.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/title_page.h"
#include "pagination/page_breaking.h"
#include "platform/runtime.h"
#include "shell/reset_state.h"
#include "support/private_dir.h"
#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm::test {
namespace {

void BuildTwoActions()
{
    BuildScript({{Type::SceneHeading, "INT. HOUSE - DAY"}, {Type::Action, "John waits."}, {Type::Action, "More rain."}});
}

// Twenty one-line Actions, each with one blank line before: forty lines, one page.
std::vector<ElementFields> TwentyActions()
{
    return std::vector<ElementFields>(20, ElementFields{Type::Action, 10, 70, 11, 0, PlainNameSuffix, "Rain falls."});
}

// The left margins of the elements, in order.
std::vector<int> LeftMargins()
{
    std::vector<int> margins;
    for (const Element* e = FirstElement; e; e = e->Next)
        margins.push_back(e->Format.LeftMargin);
    return margins;
}

class FormatMenuScenario : public ::testing::Test {
protected:
    void TearDown() override { ProgramArgs.clear(); }
    PrivateDir dir{"qm-format"};
    std::string Saved()
    {
        std::string file = dir / "saved.scr";
        EXPECT_TRUE(SaveScriptAs(file.c_str()));
        return FileContents(file);
    }
};

// The Action format with a left margin of 2 inches (screen column 15), applied where the last
// key says: t this element, e every Action, d the default, a every one and the default.
TEST_F(FormatMenuScenario, AnElementFormatGoesToOneElementAllOfItsKindOrTheDefault)
{
    struct Case {
        const char* where;
        std::vector<int> margins;  // heading, John waits., More rain.
        int defaultLeft;
    } cases[] = {
        {"t", {10, 15, 10}, 10},
        {"e", {10, 15, 15}, 10},
        {"d", {10, 10, 10}, 15},
        {"a", {10, 15, 15}, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Scenario s;
        BuildTwoActions();
        s.Play(std::string("<Down><C-m>e<Enter>2<Enter>") + c.where);
        EXPECT_EQ(LeftMargins(), c.margins);
        EXPECT_EQ(gSettings.ActionFormat.LeftMargin, c.defaultLeft);
        // The screen shows the text from its margin.
        EXPECT_EQ(s.Row(4), std::string(size_t(c.margins[1] - 1), ' ') + "John waits.") << s.Screen();
        EXPECT_FALSE(PagesStale);
        const std::string file = Saved();
        EXPECT_NE(file.find("action " + std::to_string(c.margins[1]) + " 70 11 0 18 | John waits."), std::string::npos)
            << file;
        EXPECT_NE(file.find("action " + std::to_string(c.margins[2]) + " 70 11 0 18 | More rain."), std::string::npos)
            << file;
    }
    // A new Action takes the default, and the script's file keeps it: it opens with it again.
    std::string file = dir / "night.scr";
    {
        Scenario s;
        BuildTwoActions();
        KeepScriptSettingsAsDefaults();
        ASSERT_TRUE(SaveScriptAs(file.c_str()));
        s.Play("<Down><C-m>e<Enter>2<Enter>d<Down><End><Enter>Wind.<C-m>s");
    }
    const std::string text = FileContents(file);
    EXPECT_NE(text.find("action 15 70 11 0 18 | Wind."), std::string::npos) << text;
    EXPECT_NE(text.find("\noptions\nformats.action = [15, 70, 11, 0]\n"), std::string::npos) << text;
    Scenario reopened;
    ASSERT_TRUE(reopened.LoadScript(file.c_str()));
    EXPECT_EQ(gSettings.ActionFormat.LeftMargin, 15);
}

TEST_F(FormatMenuScenario, ThePagesFollowAFormat)
{
    Scenario before;
    BuildScript(TwentyActions());
    before.Play("<C-r>");
    EXPECT_EQ(PageCount, 1);
    // Five blank lines before every Action: six lines each, 120 lines, three pages.
    Scenario s;
    BuildScript(TwentyActions());
    s.Play("<C-m>e<Enter><Tab><Tab>5<Enter>e");
    EXPECT_EQ(PageCount, 3);
    EXPECT_NE(s.Screen().find("Pg:1 of 3"), std::string::npos) << s.Screen();
}

// The line count of every element of the script, in order.
std::vector<int> LineCounts()
{
    std::vector<int> counts;
    for (const Element* e = FirstElement; e; e = e->Next)
        counts.push_back(e->LineCount);
    return counts;
}

// A narrower format given to every Action counts the lines of each of them again, not only of
// those the screen shows: the pages are those the same script has when it is opened again.
TEST_F(FormatMenuScenario, AFormatGivenToEveryElementOfAKindMeasuresEachOfThem)
{
    const std::string text = "Rain falls on the roof, on the yard and on the road out of town to the sea.";
    std::string file = dir / "rain.scr";
    Scenario s;
    BuildScript(std::vector<ElementFields>(40, ElementFields{Type::Action, 10, 70, 11, 0, PlainNameSuffix, text}));
    s.Play("<C-m>e<Enter><Tab>4.5<Enter>e");  // right margin at column 40: three lines each
    ASSERT_EQ(FirstElement->Format.RightMargin, 40);
    std::vector<int> counts = LineCounts();
    uint16_t pages = PageCount;
    for (const Element* e = FirstElement; e; e = e->Next)
        EXPECT_EQ(e->LineCount, e->Format.Type == Type::Action ? 3 : 1);
    ASSERT_TRUE(SaveScriptAs(file.c_str()));
    Scenario reopened;
    ASSERT_TRUE(reopened.LoadScript(file.c_str()));
    RepaginateNow(false);
    EXPECT_EQ(LineCounts(), counts);
    EXPECT_EQ(PageCount, pages);
}

TEST_F(FormatMenuScenario, AValueOutOfRangeIsRefusedWithItsMessage)
{
    struct Case {
        const char* keys;
        const char* says;
    } cases[] = {
        {"<C-m>e<Enter>9<Enter>", "The left margin must be from 0.6 to 8.5 inches"},
        {"<C-m>e<Enter><Tab>1.0<Enter>", "must not lie right of the right margin"},
        {"<C-m>e<Enter><Tab>1.55<Enter>", "The right margin must be from 0.6 to 8.5 inches, in tenths"},
        {"<C-m>e<Enter><Tab><Tab>12<Enter>", "The blank lines before must be a number from 0 to 9"},
        {"<C-m>e<Enter><Tab><Tab><Tab>0<Enter>", "The line spacing must be a number from 1"},
        {"<C-m>e<Enter><Tab><Tab><Tab><Tab>maybe<Enter>", "Capitals must be y or n"},
        {"<C-m>p5<Enter>", "Lines per page must be a number from 12 to 255"},
        {"<C-m>p<Tab><Tab><Tab>B5<Enter>", "The paper must be Letter or A4"},
        {"<C-m>p<Tab><Tab><Tab><Tab>A, B, C, D, E, F, G<Enter>", "at most 6 name extensions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Scenario s;
        BuildTwoActions();
        s.Play(c.keys);
        EXPECT_NE(s.Screen().find(c.says), std::string::npos) << s.Screen();
    }
    // After the message the form is back with the values as typed; Escape leaves all as it was.
    Scenario s;
    BuildTwoActions();
    s.Play("<Down><C-m>e<Enter>9<Enter><Esc><Esc>");
    EXPECT_EQ(LeftMargins(), (std::vector<int>{10, 10, 10}));
    EXPECT_EQ(gSettings.ActionFormat.LeftMargin, 10);
}

TEST_F(FormatMenuScenario, OptionsAreSwitchedFromTheirList)
{
    Scenario shown;
    BuildTwoActions();
    shown.Play("<C-m>o");
    for (const char* row : {"[x] Enter chooses the element that naturally follows", "[ ] Show the style codes"})
        EXPECT_NE(shown.Screen().find(row), std::string::npos) << row << " in:\n" << shown.Screen();

    Scenario s;
    BuildTwoActions();
    // The first row off, and the list comes back on it; then the row of the style codes.
    s.Play("<C-m>o<Enter><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Enter><Esc>");
    EXPECT_FALSE(gSettings.SmartFlow);
    EXPECT_TRUE(ShowCodes);
}

// The options of how acts, scene information, actions and parentheticals are shown: each row
// turned (Enter on it, found by typing its beginning) changes the window at once.
TEST_F(FormatMenuScenario, AnOptionTurnedChangesWhatIsShown)
{
    struct Case {
        const char* row;  // the beginning of the option's row (of each, with Enter between)
        int screenRow;
        std::string before, after;
    } cases[] = {
        {"[ ] action is", 10, "         John waits.", "        (John waits.)"},
        {"[ ] action is<Enter>[x] an action's", 10, "         John waits.", "         (John waits.)"},
        {"[ ] a parenthetical's", 13, "                        (softly)", "                       (softly)"},
        {"[ ] scene information is", 5, "         SCENE 1", "        (SCENE 1)"},
        {"[ ] act information", 2, "                                  ACT ONE", "                                 (ACT ONE)"},
        {"[ ] empty scene", 8, "         2", "           2"},
        {"act numbers", 2, "                                  ACT ONE", "                                   ACT 1"},
        {"scene information numbers", 5, "         SCENE 1", "         SCENE A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Scenario s;
        BuildScript({{Type::NewAct, "ACT"}, {Type::SceneInfo, "SCENE"}, {Type::SceneInfo, " "},
                     {Type::Action, "John waits."}, {Type::CharacterName, "ANN"}, {Type::Parenthetical, "softly"},
                     {Type::Dialogue, "Hello."}});
        s.Play("<C-r>");
        EXPECT_EQ(s.Row(c.screenRow), c.before) << s.Screen();
        s.Play(std::string("<C-m>o") + c.row + "<Enter><Esc>");
        EXPECT_EQ(s.Row(c.screenRow), c.after) << s.Screen();
    }
}

// The options are the script's: with two documents open, each has its own, and going between them
// brings each one's back.
TEST_F(FormatMenuScenario, TheOptionsFollowTheDocumentThatIsCurrent)
{
    // Names centred in the first script, then into a new second one that numbers acts in digits.
    const std::string second = "<C-m>o[ ] character names<Enter><Esc><C-w>Thunder.<C-m>oact numbers<Enter><Esc>";
    struct Case {
        std::string keys;
        int document;
        bool centred;
        uint8_t actNumbers;
    } cases[] = {
        {"<C-m>o[ ] character names<Enter><Esc><C-w>", 1, false, 0},  // a new script starts from the writer's
        {second, 1, false, 1},
        {second + "<C-w>", 0, true, 0},
        {second + "<C-w><C-w>", 1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Scenario s;
        BuildTwoActions();
        s.Play(c.keys);
        EXPECT_EQ(DocumentNumber, c.document);
        EXPECT_EQ(gSettings.CentredNames, c.centred);
        EXPECT_EQ(gSettings.ActNumberStyle, c.actNumbers);
    }
}

// Each change of a colour is on the screen at once; Escape leaves with the colours as they are.
TEST_F(FormatMenuScenario, ColoursChangeOnTheScreenAsTheyAreChosen)
{
    Scenario s;
    BuildTwoActions();
    // The second row, the script text: light grey steps on to dark grey.
    s.Play("<C-m>c<Down><Enter>");
    EXPECT_EQ(gSettings.ColourColours.TextFg, 8);
    EXPECT_EQ(ScreenColours.TextFg, 8) << "in force at once";
    EXPECT_NE(s.Screen().find("Script text               dark grey"), std::string::npos) << s.Screen();
    Scenario mono;
    BuildTwoActions();
    mono.Play("<C-m>c<Enter><Esc>");
    EXPECT_TRUE(gSettings.Monochrome);
    EXPECT_EQ(ScreenColours.TextFg, gSettings.MonochromeColours.TextFg);
}

TEST_F(FormatMenuScenario, ThePageLayoutTakesEffect)
{
    Scenario s;
    BuildScript(TwentyActions());
    // 20 lines of script on a page: 40 lines, two pages.
    s.Play("<C-m>p22<Tab><Tab><Tab>a4<Tab>V.O., O.S.<Enter>");
    EXPECT_EQ(gSettings.LinesPerPage, 22);
    EXPECT_TRUE(gSettings.PaperA4);
    EXPECT_EQ(gSettings.NameExtensions[1], "O.S.");
    EXPECT_TRUE(gSettings.NameExtensions[2].Empty());
    EXPECT_EQ(PageCount, 2);
}

TEST_F(FormatMenuScenario, SavedAsMyDefaultsTheNextStartUsesThem)
{
    std::string settings = dir / "settings.toml";
    std::ofstream(settings) << "# my own notes\n[formats]\nscene_heading = [10, 70, 21, 1]\n"
                               "[later]\nsomething = 1\n";
    ProgramArgs = {"--settings", settings};
    {
        Scenario s;
        BuildTwoActions();
        // The start-up box tells of the unknown section; a key takes it away.
        s.Play("<Esc><Down><C-m>e<Enter>2<Enter>d<C-m>o<Enter><Esc><C-m>d");
        EXPECT_NE(s.Screen().find("Saved as your defaults"), std::string::npos) << s.Screen();
    }
    const std::string text = FileContents(settings);
    for (const char* kept : {"# my own notes\n", "[later]\nsomething = 1\n", "scene_heading = [10, 70, 21, 1]\n",
                             "action = [15, 70, 11, 0]\n", "[editing]\nsmart_flow = false\n"})
        EXPECT_NE(text.find(kept), std::string::npos) << kept << " in:\n" << text;
    // A fresh start reads them (the unknown section is reported, and the rest is used).
    Scenario fresh;
    ResetWithWriterSettings();  // as the program starts
    fresh.Play("<Esc>Thunder.");
    EXPECT_EQ(gSettings.ActionFormat.LeftMargin, 15);
    EXPECT_FALSE(gSettings.SmartFlow);
    EXPECT_EQ(FirstElement->Format.LeftMargin, 15);
}

// Locked scene numbers are the script's state, not a way of working: saved as my defaults, the
// formats go into the settings file but the lock does not, and a new script starts unlocked.
TEST_F(FormatMenuScenario, SavedAsMyDefaultsTheScriptsLockStaysWithTheScript)
{
    std::string settings = dir / "settings.toml";
    std::ofstream(settings) << "[display]\ncentred_names = false\n";
    ProgramArgs = {"--settings", settings};
    Scenario s;
    BuildTwoActions();
    s.Play("<C-m>rs<C-m>o[ ] character names<Enter><Esc><C-m>d");
    EXPECT_TRUE(gSettings.ScenesLocked);
    const std::string text = FileContents(settings);
    EXPECT_NE(text.find("centred_names = true\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("scenes_locked"), std::string::npos) << text;
    StartNewScript();
    EXPECT_FALSE(gSettings.ScenesLocked);
    EXPECT_TRUE(gSettings.CentredNames) << "new scripts take the defaults just saved";
}

TEST_F(FormatMenuScenario, WithoutASettingsFileTheWholeCommentedFileIsWritten)
{
    std::string settings = dir / "new/settings.toml";
    ProgramArgs = {"--settings", settings};
    Scenario s;
    BuildTwoActions();
    // The start-up box says that the file named cannot be read; a key takes it away.
    s.Play("<Esc><C-m>p40<Enter><C-m>d");
    std::string text = FileContents(settings);
    EXPECT_EQ(text.rfind("# Quillmark settings.", 0), 0u) << text;
    EXPECT_NE(text.find("lines_per_page = 40\n"), std::string::npos) << text;
    std::vector<std::string> problems;
    ResetAllState();
    EXPECT_TRUE(LoadSettingsFile(settings.c_str(), problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(gSettings.LinesPerPage, 40);
}

// What the program writes into a file the writer keeps: values replaced in place (a list over
// several lines as a whole), missing ones added to their section or a new one, the rest kept.
TEST_F(FormatMenuScenario, TheWritersFileKeepsWhatTheProgramDoesNotManage)
{
    Settings s;
    s.LinesPerPage = 50;
    s.SmartFlow = false;
    s.TimesOfDay[0] = "NOON";
    const std::string file = "[recognition]\n# the times I use\ntimes_of_day = [\n  \"DAY\",\n  \"NIGHT\",\n]\n"
                             "mood = \"grim\"\n\n[pagination]\nlines_per_page = 56 # the studio's\n";
    const std::string updated = UpdatedSettingsText(file, s);
    EXPECT_EQ(updated.substr(0, updated.find("mood")),
              "[recognition]\n# the times I use\ntimes_of_day = [\"NOON\", \"NIGHT\", \"MORNING\", \"EVENING\", "
              "\"CONTINUOUS\", \"LATER\", \"MOMENTS LATER\", \"DUSK\"]\n");
    EXPECT_NE(updated.find("mood = \"grim\"\n"), std::string::npos) << updated;
    EXPECT_NE(updated.find("[pagination]\nlines_per_page = 50 # the studio's\n"), std::string::npos) << updated;
    EXPECT_NE(updated.find("\n[editing]\nsmart_flow = false\n"), std::string::npos) << updated;
}

// The writer's own ways of writing a setting: a dotted key outside a section, a section name with
// blanks inside its brackets, a comment after a value (with a '#' inside a text before it). Each
// is updated where it stands, and the file reads back without a fault and with the new values.
TEST_F(FormatMenuScenario, TheWritersOwnWaysOfWritingASettingAreUpdatedInPlace)
{
    Settings s;
    s.SmartFlow = false;
    s.LinesPerPage = 50;
    s.MoreText = "#1";
    const std::string file = "editing.smart_flow = true\ntexts.more_text = 'A#B' # mine\n[ pagination ]  # the studio's\n"
                             "lines_per_page = 56\n";
    const std::string updated = UpdatedSettingsText(file, s);
    EXPECT_EQ(updated, "editing.smart_flow = false\ntexts.more_text = \"#1\" # mine\n[ pagination ]  # the studio's\n"
                       "lines_per_page = 50\n");
    std::string path = dir / "settings.toml";
    std::ofstream(path) << updated;
    std::vector<std::string> problems;
    ResetAllState();
    EXPECT_TRUE(LoadSettingsFile(path.c_str(), problems));
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_FALSE(gSettings.SmartFlow);
    EXPECT_EQ(gSettings.LinesPerPage, 50);
    EXPECT_EQ(gSettings.MoreText, "#1");
}

TEST_F(FormatMenuScenario, TheTitlePageIsKeptWithTheScript)
{
    std::string file = dir / "titled.scr";
    {
        Scenario s;
        BuildTwoActions();
        s.Play("<C-m>tTHE LONG NIGHT<Tab><Tab>Ann Lee / Bo Chen<Tab><Tab>Draft 2<Enter>");
        ASSERT_TRUE(SaveScriptAs(file.c_str()));
    }
    Scenario reopened;
    ASSERT_TRUE(reopened.LoadScript(file.c_str()));
    EXPECT_EQ(gTitlePage.Title, TitleLines{"THE LONG NIGHT"});
    EXPECT_EQ(gTitlePage.Authors, (TitleLines{"Ann Lee", "Bo Chen"}));
    EXPECT_EQ(gTitlePage.DraftDate, TitleLines{"Draft 2"});
    // The form shows them again as they were written.
    reopened.Play("<C-m>t");
    EXPECT_NE(reopened.Screen().find("Ann Lee / Bo Chen"), std::string::npos) << reopened.Screen();
}

// The pages give every heading its default blank lines back, so a change of one heading's blank
// lines would vanish at the next pause: the menu says so, and "every one and the default" holds.
TEST_F(FormatMenuScenario, AHeadingsBlankLinesFollowItsDefault)
{
    struct Case {
        const char* where;
        const char* says;  // empty: no word about it
        uint8_t blanks;    // before the heading of the second scene afterwards
    } cases[] = {
        {"t", "A heading's blank lines before always come", 2},
        {"a", "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Scenario s;
        BuildScript({{Type::Action, "Rain."},
                     {Type::SceneHeading, "INT. HOUSE - DAY"},
                     {Type::Action, "John waits."}});
        s.Play(std::string("<Down><C-m>e<Enter><Tab><Tab>3<Enter>") + c.where);
        if (*c.says)
            EXPECT_NE(s.Screen().find(c.says), std::string::npos) << s.Screen();
        else
            EXPECT_EQ(s.Screen().find("A heading's blank lines"), std::string::npos) << s.Screen();
        s.Play("<Esc><C-r>");
        EXPECT_EQ(SpacingTens(FirstElement->Next->Format), c.blanks);
    }
}

} // namespace
} // namespace qm::test
