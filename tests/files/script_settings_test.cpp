// The script's own settings and options in its file: every option the script keeps goes there
// where it differs from the writer's and comes back on opening; older files open as they did; a
// setting that cannot be used is told and the rest of the file is read; and the whole record can
// be put aside and brought back with its script.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/document.h"
#include "files/script_file.h"
#include "files/script_settings.h"
#include "files/settings_file.h"
#include "model/format_codes.h"
#include "model/settings.h"
#include "model/title_page.h"
#include "shell/reset_state.h"
#include "support/script_builder.h"

namespace qm {
namespace {

class ScriptSettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        test::BuildScript({{Type::Action, "Rain."}});
    }
};

// Each option a script keeps, with a value that is not the writer's (the defaults here), as the
// file writes it.
struct OptionCase {
    std::string_view Name;
    std::string Value;
};
const OptionCase OptionCases[] = {
    {"formats.action", "[12, 68, 21, 2]"},
    {"formats.scene_heading", "[11, 70, 31, 3]"},
    {"formats.shot", "[12, 70, 11, 1]"},
    {"formats.character_name", "[32, 67, 21, 1]"},
    {"formats.dialogue", "[22, 52, 2, 0]"},
    {"formats.dialogue_follow", "[22, 52, 12, 0]"},
    {"formats.parenthetical", "[26, 50, 1, 4]"},
    {"formats.transition", "[48, 66, 21, 1]"},
    {"editing.smart_flow", "false"},
    {"editing.dialogue_after_dialogue", "true"},
    {"editing.name_completion", "false"},
    {"editing.keep_name_case", "true"},
    {"editing.auto_paginate", "false"},
    {"editing.paginate_at_once", "true"},
    {"editing.plain_parens_in_dialogue", "false"},
    {"editing.keep_single_empty_action", "false"},
    {"script.continued_after_name", "false"},
    {"display.contd_same_extension", "true"},
    {"display.scene_numbers_left", "true"},
    {"display.scene_numbers_right", "true"},
    {"display.transitions_flush_right", "false"},
    {"display.centred_names", "true"},
    {"display.more_in_capitals", "false"},
    {"display.parenthesized_action", "true"},
    {"display.parenthesized_scene_info", "true"},
    {"display.parenthesized_act_info", "true"},
    {"display.hanging_paren_action", "false"},
    {"display.hanging_paren_parenthetical", "true"},
    {"display.empty_scene_info_spaced", "true"},
    {"display.act_number_style", "2"},
    {"display.scene_info_number_style", "0"},
    {"pagination.lines_per_page", "61"},
    {"pagination.shorten_pages", "true"},
    {"pagination.transition_may_start_page", "true"},
    {"pagination.split_two_line_speeches", "true"},
    {"pagination.action_split_mode", "3"},
    {"pagination.speech_split_mode", "0"},
    {"printing.a4_paper", "true"},
    {"printing.revision_text", "\"BLUE REVISION - 12/21/26\""},
    {"texts.contd_text", "\"SUITE\""},
    {"texts.more_text", "\"CONT.\""},
    // A quotation mark and a letter beyond ASCII in a text; a trailing blank in a list.
    {"texts.name_extensions", "[\"V.O.\", \"O.S.\", \"HORS CHAMP\", \"CONT'D\", \"\\\"AS IF\\\"\", \"PR\xC3\x89-LAP\"]"},
    {"texts.standing_names", "[\"ANNA\", \"BO, THE DOG\"]"},
    {"recognition.scene_openers", "[\"INT.\", \"EXT.\", \"INT \", \"INT\xC3\x89RIEUR\"]"},
    {"recognition.times_of_day", "[\"JOUR\", \"NUIT\"]"},
};

std::string ValueOf(std::string_view name)
{
    return SettingValueText(name, gSettings);
}

TEST_F(ScriptSettingsFile, EveryOptionTheScriptKeepsIsSavedAndOpenedAgain)
{
    std::vector<std::string_view> tested;
    for (const OptionCase& c : OptionCases)
        tested.push_back(c.Name);
    std::vector<std::string_view> kept(ScriptOptionNames().begin(), ScriptOptionNames().end());
    std::sort(tested.begin(), tested.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(tested, kept) << "each option a script keeps has its case here";

    for (const OptionCase& c : OptionCases) {
        ASSERT_NE(ValueOf(c.Name), c.Value) << c.Name << " is the writer's already";
        ASSERT_EQ(StoreSettingText(c.Name, c.Value, gSettings), "") << c.Name;
    }
    const std::string saved = WriteScriptText();
    for (const OptionCase& c : OptionCases)
        EXPECT_NE(saved.find("\n" + std::string(c.Name) + " = " + c.Value + "\n"), std::string::npos)
            << c.Name << " in:\n" << saved;

    StartNewScript();
    for (const OptionCase& c : OptionCases)
        EXPECT_NE(ValueOf(c.Name), c.Value) << c.Name << ": a new script takes the writer's";
    ScriptFault fault;
    std::vector<ScriptFault> unused;
    ASSERT_TRUE(ReadScriptText(saved, fault, &unused)) << fault.Line << ": " << fault.What;
    EXPECT_TRUE(unused.empty());
    for (const OptionCase& c : OptionCases)
        EXPECT_EQ(ValueOf(c.Name), c.Value) << c.Name;
    EXPECT_EQ(gSettings.NameExtensions[4], "\"AS IF\"");
    EXPECT_EQ(gSettings.NameExtensions[5], "PR\x90-LAP");
    EXPECT_EQ(gSettings.SceneOpeners[2], "INT ");
    EXPECT_TRUE(gSettings.SceneOpeners[4].Empty());
    EXPECT_EQ(gSettings.DialogueFollowFormat.Type, Type::Dialogue) << "an option's format keeps its kind";
    EXPECT_EQ(WriteScriptText(), saved);
}

// Only what differs from the writer's is written; what the writer's settings file changed
// since counts for every script that does not say otherwise.
TEST_F(ScriptSettingsFile, OnlyWhatDiffersFromTheWritersIsWritten)
{
    EXPECT_EQ(WriteScriptText().find("\noptions\n"), std::string::npos);
    gSettings.CentredNames = true;
    gSettings.ClockShown = false;  // the writer's way of working, not the script's
    const std::string saved = WriteScriptText();
    EXPECT_NE(saved.find("\noptions\ndisplay.centred_names = true\nelements\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("clock"), std::string::npos) << saved;

    // The writer now works with names centred and A4 paper: the script above says nothing of the
    // paper, so it takes the writer's; a script that wrote centred names keeps them.
    ResetAllState();
    gSettings.CentredNames = true;
    gSettings.PaperA4 = true;
    KeepScriptSettingsAsDefaults();
    ScriptFault fault;
    ASSERT_TRUE(ReadScriptText(saved, fault)) << fault.What;
    EXPECT_TRUE(gSettings.CentredNames);
    EXPECT_TRUE(gSettings.PaperA4);
    EXPECT_EQ(WriteScriptText().find("\noptions\n"), std::string::npos) << "all of it is the writer's now";
}

// Files written before the options had their own lines: no options at all, or the page length
// and the formats among the settings. They open with what they held and are written anew.
TEST_F(ScriptSettingsFile, OlderFilesOpenAsTheyDid)
{
    gSettings.SmartFlow = false;  // as the writer's settings file has it
    KeepScriptSettingsAsDefaults();
    ScriptFault fault;
    std::vector<ScriptFault> unused;
    ASSERT_TRUE(ReadScriptText("Quillmark script 1\nrevision-marking = off\nelements\naction 10 70 11 0 18 | x\nend\n",
                               fault, &unused))
        << fault.What;
    EXPECT_TRUE(unused.empty());
    EXPECT_FALSE(gSettings.SmartFlow);
    EXPECT_EQ(gSettings.ActionFormat.LeftMargin, 10);

    const std::string earlier = "Quillmark script 1\nrevision-marking = off\nlines-per-page = 50\n"
                                "format-dialogue = 22 55 1 0\nformat-character = 31 67 11 1\nelements\n"
                                "action 10 70 11 0 18 | x\nend\n";
    ASSERT_TRUE(ReadScriptText(earlier, fault, &unused)) << fault.What;
    EXPECT_TRUE(unused.empty());
    EXPECT_EQ(gSettings.LinesPerPage, 50);
    EXPECT_EQ(gSettings.DialogueFormat.LeftMargin, 22);
    EXPECT_EQ(gSettings.DialogueFormat.RightMargin, 55);
    EXPECT_EQ(gSettings.CharacterNameFormat.LeftMargin, 31);
    const std::string rewritten = WriteScriptText();
    EXPECT_NE(rewritten.find("\noptions\nformats.character_name = [31, 67, 11, 1]\nformats.dialogue = [22, 55, 1, 0]\n"
                             "pagination.lines_per_page = 50\nelements\n"),
              std::string::npos)
        << rewritten;
    EXPECT_EQ(rewritten.find("format-"), std::string::npos) << rewritten;
}

// The file around each case: a setting on line 2, the case's setting line (when it has one) on
// line 3, then the options with one of them and the case's option line (when it has one), and the
// elements.
std::string FileAround(const std::string& settingLine, const std::string& optionLine)
{
    auto line = [](const std::string& text) { return text.empty() ? text : text + "\n"; };
    return "Quillmark script 1\npage-number-base = 2\n" + line(settingLine) + "options\npagination.lines_per_page = 50\n" +
           line(optionLine) + "elements\naction 10 70 11 0 18 | Still read.\nend\n";
}

TEST_F(ScriptSettingsFile, ASettingThatCannotBeUsedIsToldAndTheRestOfTheFileIsRead)
{
    struct Case {
        const char* name;
        std::string line;
        bool option;     // the line stands among the options
        const char* says;
        bool kept;       // a line of a kind the program does not know, written back as it was
    } cases[] = {
        {"unknown setting", "colour = red", false, "unknown script setting 'colour'; the line is kept", true},
        {"no setting at all", "colour", false, "'colour' is no 'setting = value'", true},
        {"bad flag", "scenes-locked = yes", false, "'scenes-locked' must be on or off; it is off, as for a new script",
         false},
        {"number out of range", "scene-number-base = 300", false, "'scene-number-base' must be a number from 0 to 255",
         false},
        {"bad excluded letter", "excluded-letters = \\q", false, "'excluded-letters': unknown escape", false},
        {"a setting given twice", "page-number-base = 7", false, "'page-number-base' is given twice; the first stands",
         false},
        {"ignored phrase", "ignored-word = two words", false, "one word", false},
        {"empty ignored word", "ignored-word =", false, "one word", false},
        {"ignored style switch", "ignored-word = a{b}b", false, "one word", false},
        {"earlier page too short", "lines-per-page = 5", false, "'lines-per-page' must be a number from 12 to 255",
         false},
        {"earlier format crossed", "format-action = 70 10 11 0", false, "'format-action' must be four numbers", false},
        {"earlier format short", "format-dialogue = 20 55 1", false, "'format-dialogue' must be four numbers", false},
        {"earlier format in hexadecimal", "format-dialogue = 0x14 55 1 0", false, "'format-dialogue' must be", false},
        {"option out of range", "display.act_number_style = 3", true,
         "'display.act_number_style' must be a whole number from 0 to 2; the writer's setting stands", false},
        {"option of the wrong kind", "editing.smart_flow = on", true, "'editing.smart_flow' must be true or false", false},
        {"text without quotes", "texts.more_text = CONT'D", true, "'texts.more_text' must be a text of at most 13", false},
        {"text too long", "texts.more_text = \"CONTINUED HERE\"", true, "at most 13 characters", false},
        {"format crossed", "formats.action = [70, 10, 11, 0]", true, "'formats.action' must be [left, right", false},
        {"two values", "display.centred_names = true false", true, "must be true or false", false},
        {"option given twice", "pagination.lines_per_page = 40", true, "is given twice; the first stands", false},
        {"unknown option", "display.sparkles = true", true, "unknown script option 'display.sparkles'; the line is kept",
         true},
        {"the writer's setting", "terminal.mouse = false", true, "'terminal.mouse' is the writer's setting", true},
        {"no option at all", "sparkles", true, "'sparkles' is no 'option = value'", true},
    };
    ScriptFault fault;
    ASSERT_TRUE(ReadScriptText(FileAround("", ""), fault)) << fault.What;
    const std::string without = WriteScriptText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAllState();
        std::vector<ScriptFault> unused;
        const std::string file = c.option ? FileAround("", c.line) : FileAround(c.line, "");
        ASSERT_TRUE(ReadScriptText(file, fault, &unused)) << fault.Line << ": " << fault.What;
        ASSERT_EQ(unused.size(), 1u);
        EXPECT_EQ(unused[0].Line, c.option ? 5u : 3u);
        EXPECT_NE(unused[0].What.find(c.says), std::string::npos) << unused[0].What;
        // The rest was read, and what could not be used left the values a new script has.
        EXPECT_EQ(PageNumberBase, 2);
        EXPECT_EQ(gSettings.LinesPerPage, 50);
        const std::string written = WriteScriptText();
        EXPECT_NE(written.find("| Still read.\n"), std::string::npos) << written;
        if (c.kept)
            EXPECT_NE(written.find("\n" + c.line + "\n"), std::string::npos) << written;
        else
            EXPECT_EQ(written, without);
    }
}

// The manual's account of the file names the options a script keeps, each of them and no other.
TEST_F(ScriptSettingsFile, TheFileFormatPageListsTheOptionsAScriptKeeps)
{
    std::ifstream in(std::string(QM_SOURCE_DIR) + "/docs/file-format.md");
    std::stringstream page;
    page << in.rdbuf();
    const std::string text = page.str();
    const size_t from = text.find("| option | Format menu |"), to = text.find("\n\n", from);
    ASSERT_NE(from, std::string::npos) << "the table of options";
    std::vector<std::string> listed;
    for (size_t at = text.find('`', from); at < to; at = text.find('`', at + 1)) {
        size_t end = text.find('`', at + 1);
        listed.push_back(text.substr(at + 1, end - at - 1));
        at = end;
    }
    std::vector<std::string> kept(ScriptOptionNames().begin(), ScriptOptionNames().end());
    std::sort(listed.begin(), listed.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(listed, kept);
}

// The script's settings are one record: put aside while another script is open and brought back,
// they are the first script's again, to the lines this program does not know.
TEST_F(ScriptSettingsFile, TheScriptsSettingsArePutAsideAndBroughtBackWhole)
{
    ScriptFault fault;
    ASSERT_TRUE(ReadScriptText("Quillmark script 1\nscenes-locked = on\nscene-number-base = 9\nlater-setting = 1\n"
                               "ignored-word = Zorp\noptions\ndisplay.centred_names = true\ntexts.more_text = \"SUITE\"\n"
                               "display.sparkles = true\ntitle-page\ntitle = FIRST\nelements\n"
                               "action 10 70 11 0 18 | x\nend\n",
                               fault))
        << fault.What;
    auto settingsPart = [] {
        std::string text = WriteScriptText();
        return text.substr(0, text.find("\nelements\n"));
    };
    const std::string first = settingsPart();
    const ScriptSettings aside = CurrentScriptSettings();

    StartNewScript();
    gSettings.MoreText = "NEXT";
    EXPECT_FALSE(gSettings.CentredNames);
    EXPECT_FALSE(gSettings.ScenesLocked);
    EXPECT_TRUE(gTitlePage.Empty());
    EXPECT_EQ(WriteScriptText().find("sparkles"), std::string::npos);

    ApplyScriptSettings(aside);
    EXPECT_TRUE(gSettings.CentredNames);
    EXPECT_EQ(gSettings.MoreText, "SUITE");
    EXPECT_TRUE(gSettings.ScenesLocked);
    EXPECT_EQ(SceneNumberBase, 9);
    EXPECT_EQ(gTitlePage.Title, TitleLines{"FIRST"});
    EXPECT_EQ(settingsPart(), first);
}

} // namespace
} // namespace qm
