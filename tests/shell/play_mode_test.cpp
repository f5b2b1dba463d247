// The command line of the built program: --play with its reports and refusals, --version, --help.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>

#include "support/private_dir.h"

namespace {

struct Outcome {
    int Code;
    std::string Out, Err;
};

std::string Slurp(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program with arguments (already quoted for the shell) and the given standard input,
// in a directory of its own that is also its home, so that no settings or state of the machine's
// user count and no other run sees its files.
// prepare and inspect, when given, see the home before and after the run.
Outcome RunProgram(const std::string& args, const std::string& input = "",
                   const std::function<void(const std::string& home)>& prepare = nullptr,
                   const std::function<void(const std::string& home)>& inspect = nullptr)
{
    qm::test::PrivateDir dir("qm-play");
    std::string home = dir / "home", in = dir / "in", out = dir / "out", err = dir / "err";
    std::filesystem::create_directory(home);
    if (prepare)
        prepare(home);
    std::ofstream(in) << input;
    std::string command = "cd '" + home + "' && HOME='" + home + "' XDG_CONFIG_HOME= XDG_STATE_HOME= '" + QM_BINARY +
                          "' " + args + " <'" + in + "' >'" + out + "' 2>'" + err + "'";
    int status = std::system(command.c_str());
    if (inspect)
        inspect(home);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
}

TEST(PlayMode, ReportsTheScreenAndTheElements)
{
    Outcome o = RunProgram("--play - --screen --elements", "<Pause:3>");
    EXPECT_EQ(o.Code, 0) << o.Err;
    std::istringstream lines(o.Out);
    std::string line;
    int rows = 0;
    while (rows < 25 && std::getline(lines, line)) {
        EXPECT_EQ(line.find_last_not_of(' ') + 1, line.size()) << "trailing blanks are trimmed";
        ++rows;
    }
    EXPECT_EQ(rows, 25);
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line.substr(0, line.find('\t')), "Action") << "a new script is one empty Action";
    EXPECT_NE(line.find('\t'), std::string::npos);
}

TEST(PlayMode, MalformedScriptsAreRefusedBeforeAnythingRuns)
{
    struct Case {
        const char* keys;
        const char* position;
    } cases[] = {
        {"abc<Foo>", "line 1, column 4"},
        {"ok\n<Click:99,1>", "line 2, column 1"},
        {"<Enter", "line 1, column 1"},
    };
    for (const Case& c : cases) {
        Outcome o = RunProgram("--play - --screen", c.keys);
        EXPECT_EQ(o.Code, 2) << c.keys;
        EXPECT_NE(o.Err.find(c.position), std::string::npos) << o.Err;
        EXPECT_EQ(o.Out, "") << "nothing ran for " << c.keys;
    }
}

TEST(PlayMode, CommandLineMistakesAreRefused)
{
    struct Case {
        const char* args;
        const char* says;
    } cases[] = {
        {"--play", "needs a value"},
        {"--play - --settings", "needs a value"},
        {"--play - --frobnicate", "unknown option '--frobnicate'"},
        {"--play /nonexistent/keys.txt", "cannot read the key script /nonexistent/keys.txt"},
        {"--play - a.scr b.scr", "more than one script file"},
    };
    for (const Case& c : cases) {
        Outcome o = RunProgram(c.args);
        EXPECT_EQ(o.Code, 2) << c.args;
        EXPECT_NE(o.Err.find(c.says), std::string::npos) << c.args << ": " << o.Err;
    }
}

// The settings file named on the command line is the one read, in either spelling.
TEST(PlayMode, TheSettingsFileNamedIsRead)
{
    qm::test::PrivateDir dir("qm-named");
    std::string settings = dir / "mine.toml";
    std::ofstream(settings) << "[files]\nidle_action = 7\n";
    const std::string spellings[] = {"--settings '" + settings + "'", "'--settings=" + settings + "'"};
    for (const std::string& named : spellings) {
        Outcome o = RunProgram("--play - --screen " + named);
        EXPECT_EQ(o.Code, 0) << named << ": " << o.Err;
        EXPECT_NE(o.Out.find("Some settings were not used"), std::string::npos) << named << ":\n" << o.Out;
        EXPECT_NE(o.Out.find("idle_action"), std::string::npos) << named << ":\n" << o.Out;
    }
    Outcome missing = RunProgram("--play - --screen --settings '" + (dir / "none.toml") + "'");
    EXPECT_NE(missing.Out.find("cannot be read"), std::string::npos) << missing.Out;
}

// A headless run writes every problem of its settings file to standard error, with the file and
// the line, whatever the start-up box shows.
TEST(PlayMode, SettingsProblemsGoToStandardError)
{
    qm::test::PrivateDir dir("qm-problems");
    std::string settings = dir / "mine.toml";
    std::ofstream(settings) << "[display]\nplain_parens_in_dialogue = false\n"
                               "[pagination]\nlines_per_page = 10\n"
                               "[memory]\nheap_budget = 4096\n"
                               "[sound]\nbeep = true\n";
    Outcome o = RunProgram("--play - --settings '" + settings + "'");
    EXPECT_EQ(o.Code, 0) << o.Err;
    for (const std::string& problem :
         {"quillmark: " + settings + ":2: unknown setting 'display.plain_parens_in_dialogue' (it belongs in [editing])\n",
          "quillmark: " + settings + ":4: 'pagination.lines_per_page' must be a whole number from 12 to 255; the default stands\n",
          "quillmark: " + settings + ":6: 'memory.heap_budget' must be a whole number from 1048576 to 1073741824",
          "quillmark: " + settings + ":7: unknown section 'sound'\n"})
        EXPECT_NE(o.Err.find(problem), std::string::npos) << problem << " in:\n" << o.Err;
}

// A heap budget of the writer's own size makes the program start again on a heap of that size;
// the problems of the file are still told.
TEST(PlayMode, SettingsProblemsAreToldAlsoWithTheWritersHeapBudget)
{
    qm::test::PrivateDir dir("qm-budget");
    std::string settings = dir / "mine.toml";
    std::ofstream(settings) << "[memory]\nheap_budget = 2097152\n[texts]\ncolour = 3\n";
    Outcome o = RunProgram("--play - --screen --settings '" + settings + "'");
    EXPECT_EQ(o.Code, 0) << o.Err;
    EXPECT_NE(o.Err.find(settings + ":4: unknown setting 'texts.colour'"), std::string::npos) << o.Err;
    EXPECT_NE(o.Out.find("Some settings were not used"), std::string::npos) << o.Out;
}

TEST(PlayMode, OpensFileAndSavesTheScriptItEndsWith)
{
    qm::test::PrivateDir dir("qm-files");
    std::string script = dir / "night.scr", copy = dir / "copy.scr";
    std::ofstream(script) << "Quillmark script 1\nelements\n"
                             "scene-heading 10 70 21 1 18 | INT. CAF\xC3\x89 - NIGHT\n"
                             "action 10 70 11 0 18 | Ren\xC3\xA9" "e waits.\n"
                             "end\n";
    Outcome opened = RunProgram("--play - --elements --save '" + copy + "' '" + script + "'");
    EXPECT_EQ(opened.Code, 0) << opened.Err;
    EXPECT_EQ(opened.Out, "Scene Heading\t18\tINT. CAF\xC3\x89 - NIGHT\nAction\t18\tRen\xC3\xA9" "e waits.\n");
    Outcome reopened = RunProgram("--play - --elements '" + copy + "'");
    EXPECT_EQ(reopened.Out, opened.Out) << "what was saved opens as the same script";
}

TEST(PlayMode, AFileThatCannotBeOpenedOrSavedGivesExitCodeOne)
{
    qm::test::PrivateDir dir("qm-bad");
    std::string foreign = dir / "foreign.scr";
    std::ofstream(foreign) << "not a script\n";
    struct Case {
        std::string args;
        const char* says;
    } cases[] = {
        {"--play - --screen '" + foreign + "'", "could not be opened"},
        {"--play - --save '" + dir / "missing/x.scr" + "'", "could not be saved to"},
    };
    for (const Case& c : cases) {
        Outcome o = RunProgram(c.args);
        EXPECT_EQ(o.Code, 1) << c.args;
        EXPECT_NE(o.Err.find(c.says), std::string::npos) << c.args << ": " << o.Err;
    }
    Outcome shown = RunProgram(cases[0].args);
    EXPECT_NE(shown.Out.find("foreign.scr"), std::string::npos) << "the refusal names the file on the screen";
    // Standard error tells what the screen tells: the line and the fault.
    std::string bad = dir / "bad.scr";
    std::ofstream(bad) << "Quillmark script 1\nelements\naction 10 70 11 0 18 | Fine.\nmonologue 10 70 11 0 18 | x\nend\n";
    for (const std::string& keys : {std::string(""), std::string("<Enter>")}) {  // box left up, or answered
        Outcome refused = RunProgram("--play - '" + bad + "'", keys);
        EXPECT_EQ(refused.Code, 1);
        EXPECT_NE(refused.Err.find("could not be opened: " + bad), std::string::npos) << refused.Err;
        EXPECT_NE(refused.Err.find("Line 4: unknown element type 'monologue'"), std::string::npos) << refused.Err;
    }
}

// A headless run gives the same result on any machine: the writer's settings file and crash save
// are neither read nor moved, and the first key is the run's own.
TEST(PlayMode, KeepsOutOfTheWritersFiles)
{
    namespace fs = std::filesystem;
    const std::string saved = "Quillmark script 1\nelements\naction 10 70 11 0 18 | Saved before.\nend\n";
    std::string crashSave, after;
    std::vector<fs::path> state;
    Outcome o = RunProgram(
        "--play - --screen --elements", "Typed.",
        [&](const std::string& home) {
            fs::create_directories(home + "/.local/state/quillmark");
            fs::create_directories(home + "/.config/quillmark");
            crashSave = home + "/.local/state/quillmark/EXITSAVE.SCR";
            std::ofstream(crashSave) << saved;
            std::ofstream(home + "/.config/quillmark/settings.toml") << "[files]\nidle_action = 7\n";
        },
        [&](const std::string& home) {
            after = Slurp(crashSave);
            for (const auto& entry : fs::directory_iterator(home + "/.local/state/quillmark"))
                state.push_back(entry.path().filename());
        });
    EXPECT_EQ(o.Code, 0) << o.Err;
    EXPECT_EQ(o.Out.find("Some settings were not used"), std::string::npos) << o.Out;
    EXPECT_EQ(o.Out.find("did not end normally"), std::string::npos) << o.Out;
    EXPECT_NE(o.Out.find("Action\t18\tTyped.\n"), std::string::npos) << "no box ate the first key:\n" << o.Out;
    EXPECT_EQ(after, saved) << "the crash save is left as it was";
    EXPECT_EQ(state, std::vector<fs::path>{"EXITSAVE.SCR"}) << "and nothing is put beside it";
}

// Devices and pipes never end or never begin: as the script, the settings file or the key script
// they are refused at once, and the run goes on where it can.
TEST(PlayMode, EndlessAndBlockingFilesAreRefused)
{
    qm::test::PrivateDir dir("qm-endless");
    std::string fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& file : {std::string("/dev/zero"), fifo}) {
        Outcome script = RunProgram("--play - --screen '" + file + "'");
        EXPECT_EQ(script.Code, 1) << file;
        EXPECT_NE(script.Out.find("not a file but a device or a pipe"), std::string::npos) << file << ":\n" << script.Out;
        Outcome settings = RunProgram("--play - --screen --settings '" + file + "'");
        EXPECT_EQ(settings.Code, 0) << file << ": " << settings.Err;
        EXPECT_NE(settings.Err.find("not a file but a device or a pipe"), std::string::npos) << file << ": "
                                                                                              << settings.Err;
        Outcome keys = RunProgram("--play '" + file + "'");
        EXPECT_EQ(keys.Code, 2) << file;
        EXPECT_NE(keys.Err.find("cannot read the key script"), std::string::npos) << keys.Err;
    }
}

TEST(PlayMode, VersionAndHelpAnswerAsAUnixProgramDoes)
{
    Outcome version = RunProgram("--version");
    EXPECT_EQ(version.Code, 0);
    EXPECT_EQ(version.Out, std::string("quillmark ") + QM_VERSION + "\n");
    Outcome help = RunProgram("--help");
    EXPECT_EQ(help.Code, 0);
    EXPECT_EQ(help.Out.rfind("Usage: quillmark", 0), 0u);
    EXPECT_NE(help.Out.find("--play KEYS"), std::string::npos);
}

} // namespace
