// The settings file: the default file reads back as the defaults, and every unknown key and bad
// value is reported with its file and line while the default stands for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "files/settings_file.h"
#include "model/settings.h"
#include "platform/runtime.h"
#include "shell/reset_state.h"
#include "support/private_dir.h"

namespace qm {
namespace {

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
    void TearDown() override { ProgramArgs.clear(); }
    std::string Write(const std::string& text)
    {
        std::string path = dir / "settings.toml";
        std::ofstream(path) << text;
        return path;
    }
    test::PrivateDir dir{"qm-settings"};
};

TEST_F(SettingsFile, TheDefaultFileReadsBackAsTheDefaults)
{
    const std::string text = DefaultSettingsText();
    // Start from different values so that reading the file has to set every one of them.
    gSettings.ContdText = "X";
    gSettings.NameExtensions[5] = "Y";
    gSettings.ActionFormat = {1, 2, 3, 4, Type::Action};
    gSettings.SaveInterval = 7;
    gSettings.ContinuedAfterName = false;
    gSettings.ColourColours.HotKeyFg = 1;
    gSettings.SceneOpeners[9] = "Z";
    std::vector<std::string> problems;
    ASSERT_TRUE(LoadSettingsFile(Write(text).c_str(), problems));
    EXPECT_TRUE(problems.empty()) << problems[0];
    EXPECT_EQ(DefaultSettingsText(), text);
    Settings defaults;
    EXPECT_EQ(gSettings.ContdText, defaults.ContdText);
    EXPECT_EQ(gSettings.NameExtensions[5], defaults.NameExtensions[5]);
    EXPECT_EQ(gSettings.ActionFormat.LeftMargin, defaults.ActionFormat.LeftMargin);
    EXPECT_EQ(gSettings.ActionFormat.StyleCode, defaults.ActionFormat.StyleCode);
    EXPECT_EQ(gSettings.SaveInterval, defaults.SaveInterval);
    EXPECT_EQ(gSettings.ContinuedAfterName, defaults.ContinuedAfterName);
    EXPECT_EQ(gSettings.ColourColours.HotKeyFg, defaults.ColourColours.HotKeyFg);
    EXPECT_EQ(gSettings.SceneOpeners[9], defaults.SceneOpeners[9]);
}

// Each setting is read from its key and printed under it with its default.
TEST_F(SettingsFile, EverySettingIsReadAndPrinted)
{
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        std::function<bool(const Settings&)> taken;
    } cases[] = {
        {"pagination", "lines_per_page", "60", [](const Settings& s) { return s.LinesPerPage == 60; }},
        {"pagination", "shorten_pages", "true", [](const Settings& s) { return s.ShortenPages; }},
        {"pagination", "number_first_page", "true", [](const Settings& s) { return s.NumberFirstPage; }},
        {"pagination", "page_number_suffix", "\")\"", [](const Settings& s) { return s.PageNumberSuffix == ")"; }},
        {"pagination", "action_split_mode", "3", [](const Settings& s) { return s.ActionSplitMode == 3; }},
        {"pagination", "speech_split_mode", "1", [](const Settings& s) { return s.SpeechSplitMode == 1; }},
        {"pagination", "speech_min_lines", "3", [](const Settings& s) { return s.SpeechMinLines == 3; }},
        {"pagination", "relax_sentence_split", "true", [](const Settings& s) { return s.RelaxSentenceSplit; }},
        {"pagination", "opening_page_lines", "4", [](const Settings& s) { return s.OpeningPageLines == 4; }},
        {"formats", "shot", "[12, 68, 21, 1]", [](const Settings& s) { return s.ShotFormat.LeftMargin == 12; }},
        {"formats", "page_break", "[2, 75, 1, 0]", [](const Settings& s) { return s.PageBreakFormat.LeftMargin == 2; }},
        {"display", "monochrome", "true", [](const Settings& s) { return s.Monochrome; }},
        {"display", "monochrome_colours", "{ text_fg = 15 }",
         [](const Settings& s) { return s.MonochromeColours.TextFg == 15; }},
        {"memory", "heap_budget", "2097152", [](const Settings& s) { return s.HeapBudget == 2097152; }},
    };
    const std::string printed = DefaultSettingsText();
    for (const Case& c : cases) {
        ResetAllState();
        EXPECT_FALSE(c.taken(gSettings)) << c.key << " differs from its default in this case";
        std::vector<std::string> problems;
        std::string file = std::string("[") + c.section + "]\n" + c.key + " = " + c.value + "\n";
        LoadSettingsFile(Write(file).c_str(), problems);
        EXPECT_TRUE(problems.empty()) << c.key << ": " << problems[0];
        EXPECT_TRUE(c.taken(gSettings)) << c.key;
        size_t section = printed.find(std::string("[") + c.section + "]");
        size_t key = printed.find(std::string("\n") + c.key + " = ", section);
        EXPECT_NE(key, std::string::npos) << c.key << " is printed in [" << c.section << "]";
    }
}

TEST_F(SettingsFile, ProblemsAreReportedByLineAndTheDefaultsStand)
{
    struct Case {
        const char* name;
        std::string file;
        const char* problem;  // after "FILE:"
    } cases[] = {
        {"unknown key", "[texts]\nmore_text = \"MEHR\"\ncolour = 3\n", "3: unknown setting 'texts.colour'"},
        {"unknown section", "[sound]\nbeep = true\n", "1: unknown section 'sound'"},
        {"wrong kind", "[files]\n\nsave_interval = \"often\"\n", "3: 'files.save_interval' must be a whole number"},
        {"out of range", "[files]\nidle_action = 7\n", "2: 'files.idle_action' must be a whole number from 0 to 1"},
        {"page too short", "[pagination]\nlines_per_page = 3\n",
         "2: 'pagination.lines_per_page' must be a whole number from 12 to 255"},
        {"heap too small", "[memory]\nheap_budget = 4096\n", "2: 'memory.heap_budget' must be a whole number from"},
        {"text too long", "[texts]\ncontd_text = \"CONTINUED CONTINUED\"\n", "2: 'texts.contd_text' must be a text of at most 13"},
        {"not on screen", "[texts]\nmore_text = \"\xE4\xB8\xAD\"\n", "2: 'texts.more_text' must be a text"},
        {"closer of two", "[texts]\ncontd_closer = \")]\"\n", "2: 'texts.contd_closer' must be a text of one character"},
        {"list too long", "[texts]\nname_extensions = [\"A\", \"B\", \"C\", \"D\", \"E\", \"F\", \"G\"]\n",
         "2: 'texts.name_extensions' must be a list of at most 6"},
        {"empty text in a list", "[recognition]\nshot_openers = [\"POV\", \"\"]\n", "2: 'recognition.shot_openers' must be a list"},
        {"background too bright", "[display]\ncolours = { text_bg = 9 }\n", "2: 'display.colours' must be a table of colours"},
        {"unknown colour", "[display]\ncolours = { text_fg = 1, glow = 2 }\n", "2: 'display.colours' must be a table of colours"},
        {"format crossed", "[formats]\naction = [70, 10, 11, 0]\n", "2: 'formats.action' must be [left, right"},
        {"format short", "[formats]\n\n\naction = [10, 70]\n", "4: 'formats.action' must be [left, right"},
        {"not TOML", "[texts\nmore_text = 1\n", "1: "},
    };
    for (const Case& c : cases) {
        ResetAllState();
        std::string path = Write(c.file);
        std::vector<std::string> problems;
        LoadSettingsFile(path.c_str(), problems);
        ASSERT_EQ(problems.size(), 1u) << c.name;
        EXPECT_EQ(problems[0].rfind(path + ":" + c.problem, 0), 0u) << c.name << ": " << problems[0];
        Settings defaults;
        EXPECT_EQ(gSettings.SaveInterval, defaults.SaveInterval) << c.name;
        EXPECT_EQ(gSettings.ContdText, defaults.ContdText) << c.name;
        EXPECT_EQ(gSettings.ActionFormat.RightMargin, defaults.ActionFormat.RightMargin) << c.name;
    }
    // The good value beside a bad one is used; a shorter list ends early; a colour table sets
    // the colours it names and keeps the others.
    std::vector<std::string> problems;
    LoadSettingsFile(Write("[texts]\nmore_text = \"MEHR\"\ncolour = 3\nname_extensions = [\"V.O.\"]\n"
                           "[display]\ncolours = { text_fg = 14 }\n").c_str(),
                     problems);
    EXPECT_EQ(gSettings.MoreText, "MEHR");
    EXPECT_EQ(gSettings.NameExtensions[0], "V.O.");
    EXPECT_TRUE(gSettings.NameExtensions[1].Empty());
    EXPECT_EQ(gSettings.ColourColours.TextFg, 14);
    EXPECT_EQ(gSettings.ColourColours.TextBg, Settings().ColourColours.TextBg);
}

TEST_F(SettingsFile, TheFileInForce)
{
    bool named = false;
    ProgramArgs = {"--settings", "/x/mine.toml", "script.scr"};
    EXPECT_EQ(SettingsFilePath(named), "/x/mine.toml");
    EXPECT_TRUE(named);
    ProgramArgs = {"--settings=/y/other.toml"};
    EXPECT_EQ(SettingsFilePath(named), "/y/other.toml");
    ProgramArgs.clear();
    setenv("XDG_CONFIG_HOME", dir.Path().c_str(), 1);
    EXPECT_EQ(SettingsFilePath(named), (dir.Path() / "quillmark" / "settings.toml").string());
    EXPECT_FALSE(named);
    unsetenv("XDG_CONFIG_HOME");

    std::vector<std::string> problems;
    EXPECT_FALSE(LoadSettingsFile((dir / "missing.toml").c_str(), problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("cannot be read (no such file or directory)"), std::string::npos) << problems[0];
}

} // namespace
} // namespace qm
