// The settings file: the default file reads back as the defaults, and every unknown key and bad
// value is reported with its file and line while the default stands for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <cctype>
#include <sstream>

#include "files/settings_file.h"
#include "model/settings.h"
#include "platform/runtime.h"
#include "shell/reset_state.h"
#include "support/private_dir.h"

namespace qm {
namespace {

// Runs small settings texts through the loader and checks what they leave in the global gSettings
// and in the list of problems. Most tests write a text to one file, load it and compare gSettings
// with expected values or a freshly made Settings. Since gSettings outlives a load, the state is
// reset before each test and again for each case of a loop. Two tests load nothing: they hold the
// documents in docs against the texts the program prints about its settings. The last test checks
// how the path is chosen from the arguments and the environment.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
    // ProgramArgs is global. Clearing it here, and not at the end of a test body, also covers a
    // test that a failed ASSERT left early.
    void TearDown() override { ProgramArgs.clear(); }
    // Each call overwrites the same file, so only the latest text can be loaded. The returned path
    // is also what a reported problem begins with.
    std::string Write(const std::string& text)
    {
        std::string path = dir / "settings.toml";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before anyone reads it. A named stream could still hold the text in its buffer
        // when the path is used.
        std::ofstream(path) << text;
        return path;
    }
    test::PrivateDir dir{"qm-settings"};
};

TEST_F(SettingsFile, TheDefaultFileReadsBackAsTheDefaults)
{
    // Taken before gSettings is changed below, so that the same call after the load can be
    // compared with it.
    const std::string text = DefaultSettingsText();
    // Start from different values so that reading the file has to set every one of them.
    gSettings.ContdText = "X";
    // Index 5 is the last of the six places a list of name extensions has, so the load must set
    // the list to its very end.
    gSettings.NameExtensions[5] = "Y";
    gSettings.ActionFormat = {1, 2, 3, 4, Type::Action};
    gSettings.SaveInterval = 7;
    gSettings.ContinuedAfterName = false;
    gSettings.ColourColours.HotKeyFg = 1;
    gSettings.SceneOpeners[9] = "Z";
    std::vector<std::string> problems;
    // An ASSERT, because the comparisons below mean nothing if the file was not read.
    ASSERT_TRUE(LoadSettingsFile(Write(text).c_str(), problems));
    // The message is evaluated only when the check fails, so problems[0] is never reached on an
    // empty list.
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
    // The value is raw TOML, put in the file as it stands, so a text carries its own quotes:
    // "\")\"" becomes ")" in the file. The predicate must be false for the defaults and true once
    // the key is read.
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
        {"pagination", "speech_split_mode", "3", [](const Settings& s) { return s.SpeechSplitMode == 3; }},
        {"pagination", "page_rules", "2",
         [](const Settings& s) { return s.PageRules == 2 && s.LinesPerPage == 56 && s.DialogueFormat.RightMargin == 55; }},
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
        // Without this a case would see the values of the one before: page_rules = 2 also changes
        // the lines per page and the dialogue margin.
        ResetAllState();
        // Guards the case itself. If the value equalled the default, a loader that ignored the key
        // would still pass the check after the load.
        EXPECT_FALSE(c.taken(gSettings)) << c.key << " differs from its default in this case";
        std::vector<std::string> problems;
        std::string file = std::string("[") + c.section + "]\n" + c.key + " = " + c.value + "\n";
        LoadSettingsFile(Write(file).c_str(), problems);
        EXPECT_TRUE(problems.empty()) << c.key << ": " << problems[0];
        EXPECT_TRUE(c.taken(gSettings)) << c.key;
        size_t section = printed.find(std::string("[") + c.section + "]");
        // The leading line break and the " = " pin the whole key: "shot" does not match inside
        // "shot_openers". If the section was not found, the search starts at npos and finds
        // nothing, so the check fails too.
        size_t key = printed.find(std::string("\n") + c.key + " = ", section);
        EXPECT_NE(key, std::string::npos) << c.key << " is printed in [" << c.section << "]";
    }
}

// The page rules set the values they govern first; the file's own keys for those values win,
// wherever they stand in the file.
TEST_F(SettingsFile, ThePageRulesComeFirstAndTheFilesOwnValuesWin)
{
    ResetAllState();
    std::vector<std::string> problems;
    // Both overriding keys stand before page_rules. A loader that applied keys in file order would
    // end with the 55 that rules 2 give the right dialogue margin, instead of the 50 written here.
    LoadSettingsFile(Write("[formats]\ndialogue = [20, 50, 1, 0]\n[pagination]\nmax_overhang = 2\npage_rules = 2\n").c_str(),
                     problems);
    EXPECT_TRUE(problems.empty()) << problems[0];
    EXPECT_EQ(gSettings.PageRules, 2);
    EXPECT_EQ(gSettings.LinesPerPage, 56) << "the classic page";
    EXPECT_EQ(gSettings.ParentheticalFormat.RightMargin, 50) << "the classic parenthetical";
    EXPECT_EQ(gSettings.DialogueFormat.RightMargin, 50) << "the file's own dialogue";
    EXPECT_EQ(gSettings.MaxOverhang, 2) << "the file's own overhang";
}

TEST_F(SettingsFile, ProblemsAreReportedByLineAndTheDefaultsStand)
{
    // Each file holds exactly one mistake. The expected problem is only a beginning, so it may
    // stop before wording or limits the case does not depend on.
    struct Case {
        const char* name;
        std::string file;
        const char* problem;  // after "FILE:"
    } cases[] = {
        {"unknown key", "[texts]\nmore_text = \"MEHR\"\ncolour = 3\n", "3: unknown setting 'texts.colour'"},
        {"unknown section", "[sound]\nbeep = true\n", "1: unknown section 'sound'"},
        {"key in the wrong section", "[display]\n\nplain_parens_in_dialogue = false\n",
         "3: unknown setting 'display.plain_parens_in_dialogue' (it belongs in [editing])"},
        {"key outside a section", "lines_per_page = 60\n", "1: setting 'lines_per_page' outside a section (it belongs in [pagination])"},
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
        // Must be an ASSERT: the next check reads problems[0]. It also catches a single mistake
        // being reported twice.
        ASSERT_EQ(problems.size(), 1u) << c.name;
        // rfind with position 0 tries only the start of the string, so this asks whether the
        // report begins with path, colon, line number and text.
        EXPECT_EQ(problems[0].rfind(path + ":" + c.problem, 0), 0u) << c.name << ": " << problems[0];
        Settings defaults;
        // These three are checked after every case. For the cases that give a bad value to one of
        // them it shows the value was refused; for the others, that the mistake did not spill
        // over.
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
    // Only one text is given, so the second place must come out empty rather than keep an earlier
    // entry.
    EXPECT_TRUE(gSettings.NameExtensions[1].Empty());
    EXPECT_EQ(gSettings.ColourColours.TextFg, 14);
    EXPECT_EQ(gSettings.ColourColours.TextBg, Settings().ColourColours.TextBg);
}

// The manual lists every setting from the same table the program reads: its key under its
// section, its default and the values it takes. When the table changes, the test writes the list
// the manual must hold beside the build, to be put into docs/settings.md.
TEST_F(SettingsFile, TheManualListsEverySettingAsTheProgramHasIt)
{
    const std::string begin = "<!-- settings reference: made from the table of settings -->\n";
    const std::string end = "<!-- end of the settings reference -->";
    std::ifstream in(std::string(QM_SOURCE_DIR) + "/docs/settings.md");
    std::string manual((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t from = manual.find(begin), to = manual.find(end);
    // Both markers must be found before any arithmetic: adding to npos would wrap round to a
    // small, valid-looking position.
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    // The opening marker includes its line break, so the compared stretch begins on the next line.
    // It must then hold a line break, the reference text and another line break, right up to the
    // closing marker.
    from += begin.size();
    const std::string listed = manual.substr(from, to - from);
    const std::string wanted = "\n" + SettingsReferenceText() + "\n";
    if (listed != wanted) {
        // Only the copy in memory is changed. The document in the source tree stays as it is, and
        // the corrected one goes into the directory of the program's binary.
        manual.replace(from, to - from, wanted);
        const auto corrected = std::filesystem::path(QM_BINARY).parent_path() / "settings.md";
        std::ofstream(corrected) << manual;
        ADD_FAILURE() << "docs/settings.md does not list the settings as the program has them; the manual as it "
                         "should be is in "
                      << corrected;
    }
    // Spot checks that the list is made from the values in force, not from the comments.
    EXPECT_NE(wanted.find("| `plain_parens_in_dialogue` | `true` | true or false |"), std::string::npos);
    // These rows are fixed by hand, so they catch a wrong default or range that the comparison
    // above would accept once the manual had been updated to match it.
    EXPECT_NE(wanted.find("| `idle_interval` | `600` | a whole number from 0 to 65535 |"), std::string::npos);
    EXPECT_NE(wanted.find("| `lines_per_page` | `57` | a whole number from 12 to 255 |"), std::string::npos);
}

// Where the manual names a setting it uses the file's own name for it, `section.key`, and never
// the program's inner name (KeepNameCase) that the file does not know.
TEST_F(SettingsFile, TheManualNamesSettingsAsTheFileDoes)
{
    // The names come from the printed default file, so a new setting is covered without touching
    // this test. "[texts]" gives the section "texts", and a line "contd_text = ..." below it gives
    // the key "texts.contd_text". Lines starting with # are skipped.
    const std::string text = DefaultSettingsText();
    std::vector<std::string> sections, keys;
    std::string section;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.size() > 2 && line[0] == '[')
            sections.push_back(section = line.substr(1, line.size() - 2));
        else if (line.find(" = ") != std::string::npos && line[0] != '#')
            keys.push_back(section + "." + line.substr(0, line.find(" = ")));
    }
    // contd_text -> ContdText; a key of one word would be an ordinary word of the text.
    std::vector<std::string> innerNames;
    for (const std::string& key : keys) {
        std::string name = key.substr(key.find('.') + 1), inner;
        if (name.find('_') == std::string::npos)
            continue;
        // A letter at the start or after an underscore is raised by the distance between 'a' and
        // 'A', which relies on lower-case letters there. Underscores themselves are dropped.
        for (size_t i = 0; i < name.size(); ++i)
            if (name[i] != '_')
                inner += i == 0 || name[i - 1] == '_' ? char(name[i] - 'a' + 'A') : name[i];
        innerNames.push_back(inner);
    }
    // The cast matters: the documents may hold bytes above 0x7F, which can be negative as char,
    // and isalnum is undefined for those.
    auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (const auto& doc : std::filesystem::directory_iterator(std::string(QM_SOURCE_DIR) + "/docs")) {
        std::ifstream in(doc.path());
        std::string manual((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Every `section.key` in code quotes whose section is one of the file's.
        for (size_t open = manual.find('`'); open != std::string::npos; open = manual.find('`', open + 1)) {
            size_t close = manual.find('`', open + 1), dot = manual.find('.', open);
            if (close == std::string::npos)
                break;
            std::string quoted = manual.substr(open + 1, close - open - 1);
            // Moves on to the closing quote before any continue, so the loop's next search starts
            // behind it. Otherwise the closing quote would be taken for an opening one and the
            // text between two quoted names would be tested.
            open = close;
            // A dot beyond the closing quote, or none at all since npos is the largest value,
            // means the quoted text has no dot. A quoted file name such as notes.txt is passed
            // over too, unless "notes" is a section.
            if (dot > close || std::find(sections.begin(), sections.end(), quoted.substr(0, quoted.find('.'))) ==
                                   sections.end())
                continue;
            EXPECT_NE(std::find(keys.begin(), keys.end(), quoted), keys.end())
                << doc.path().filename() << " names `" << quoted << "`, which the settings file does not have";
        }
        // Looks at the whole document, inside code quotes or not. A match is accepted only as part
        // of a longer word, with a letter, digit or underscore on either side; the position tests
        // keep the lookups inside the text.
        for (const std::string& inner : innerNames)
            for (size_t at = manual.find(inner); at != std::string::npos; at = manual.find(inner, at + 1))
                EXPECT_TRUE((at > 0 && isWordChar(manual[at - 1])) ||
                            (at + inner.size() < manual.size() && isWordChar(manual[at + inner.size()])))
                    << doc.path().filename() << " names a setting by the program's inner name " << inner;
    }
}

TEST_F(SettingsFile, TheFileInForce)
{
    bool named = false;
    // The path may follow as its own argument or, as below, after an equals sign. The script name
    // behind it must not be taken for the settings file.
    ProgramArgs = {"--settings", "/x/mine.toml", "script.scr"};
    EXPECT_EQ(SettingsFilePath(named), "/x/mine.toml");
    EXPECT_TRUE(named);
    ProgramArgs = {"--settings=/y/other.toml"};
    EXPECT_EQ(SettingsFilePath(named), "/y/other.toml");
    ProgramArgs.clear();
    // With no argument left, the path is built from this variable. Nothing has been written there,
    // so the path is given whether or not the file exists.
    setenv("XDG_CONFIG_HOME", dir.Path().c_str(), 1);
    EXPECT_EQ(SettingsFilePath(named), (dir.Path() / "quillmark" / "settings.toml").string());
    // The flag was still true from the calls above, so this shows that it is cleared for a path
    // the user did not name.
    EXPECT_FALSE(named);
    // The environment belongs to the whole process, so the variable would otherwise reach tests
    // that run later.
    unsetenv("XDG_CONFIG_HOME");

    std::vector<std::string> problems;
    // An unreadable file gives false as well as a problem, and the report must carry the system's
    // reason.
    EXPECT_FALSE(LoadSettingsFile((dir / "missing.toml").c_str(), problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("cannot be read (no such file or directory)"), std::string::npos) << problems[0];
}

} // namespace
} // namespace qm
