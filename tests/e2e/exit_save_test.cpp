// The writer's work survives the end of a running editor: a scene typed in a real terminal (tmux)
// is found in EXITSAVE.SCR after SIGSEGV, SIGTERM or SIGHUP, and the next normal start and end
// takes the file away again, keeping its script as a rescued file the writer is told about.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/tmux_pane.h"

namespace qm::e2e {
namespace {

namespace fs = std::filesystem;

class ExitSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TmuxPane::Available())
            GTEST_SKIP() << "tmux is not installed";
    }
    TmuxPane pane;
    fs::path ExitSaveFile() const { return pane.StateDir() / "EXITSAVE.SCR"; }
};

TEST_F(ExitSave, TheTypedSceneSurvivesTheEndOfTheProgramUntilTheNextNormalEnd)
{
    const struct {
        int signal;
        const char* name;
    } cases[] = {{SIGSEGV, "SEGV"}, {SIGTERM, "TERM"}, {SIGHUP, "HUP"}};
    for (const auto& c : cases) {
        pane.StartEditor();
        ASSERT_TRUE(pane.PaneShows("Pg:1 of 1")) << c.name << ":\n" << pane.Pane();
        pane.Type("INT. LIGHTHOUSE - NIGHT");
        pane.Bytes("\r");
        pane.Type("The lamp turns and turns.");
        ASSERT_TRUE(pane.PaneShows("The lamp turns and turns.")) << c.name << ":\n" << pane.Pane();
        int pid = pane.Pid();
        ASSERT_GT(pid, 0);
        ::kill(pid, c.signal);
        ASSERT_TRUE(Eventually([&] { return ReadFile(ExitSaveFile()).find("end\n") != std::string::npos; }))
            << c.name << ": no EXITSAVE.SCR";
        std::string saved = ReadFile(ExitSaveFile());
        EXPECT_NE(saved.find("INT. LIGHTHOUSE - NIGHT"), std::string::npos) << c.name << ":\n" << saved;
        EXPECT_NE(saved.find("The lamp turns and turns."), std::string::npos) << c.name << ":\n" << saved;

        // The next start tells of the rescue; its normal end (File, Exit) takes the crash save away.
        pane.StartAgain(std::string(QM_BINARY) + "; echo ENDED; sleep 30");
        ASSERT_TRUE(pane.PaneShows("did not end normally")) << c.name << ":\n" << pane.Pane();
        pane.Bytes("\r");
        ASSERT_TRUE(pane.PaneShows("Pg:1 of 1")) << c.name << ":\n" << pane.Pane();
        pane.Bytes("\x1b");
        ASSERT_TRUE(pane.PaneShows("Exit")) << c.name << ":\n" << pane.Pane();
        pane.Type("x");
        ASSERT_TRUE(pane.PaneShows("ENDED")) << c.name << ":\n" << pane.Pane();
        EXPECT_FALSE(fs::exists(ExitSaveFile())) << c.name;
        int rescued = 0;
        for (const auto& f : fs::directory_iterator(pane.StateDir()))
            if (f.path().filename().string().rfind("rescued-", 0) == 0 && ReadFile(f.path()) == saved)
                ++rescued;
        EXPECT_EQ(rescued, 1) << c.name;
    }
}

// With a second document open, a fatal error or a request to end keeps both: the open one in
// EXITSAVE.SCR, the other in its work file; the next start rescues both and names them.
TEST_F(ExitSave, BothDocumentsSurviveTheEndOfTheProgram)
{
    for (int signal : {SIGSEGV, SIGTERM}) {
        pane.StartEditor();
        ASSERT_TRUE(pane.PaneShows("Pg:1 of 1")) << signal << ":\n" << pane.Pane();
        pane.Type("The first script.");
        pane.Bytes("\x17");  // Ctrl-W
        ASSERT_TRUE(pane.PaneShows("Doc:2")) << signal << ":\n" << pane.Pane();
        pane.Type("The second script.");
        ASSERT_TRUE(pane.PaneShows("The second script.")) << signal << ":\n" << pane.Pane();
        ::kill(pane.Pid(), signal);
        ASSERT_TRUE(Eventually([&] { return ReadFile(ExitSaveFile()).find("end\n") != std::string::npos; }))
            << signal << ": no EXITSAVE.SCR";
        EXPECT_NE(ReadFile(ExitSaveFile()).find("The second script."), std::string::npos) << signal;
        EXPECT_NE(ReadFile(pane.StateDir() / "DOC1").find("The first script."), std::string::npos) << signal;

        pane.StartAgain(std::string(QM_BINARY) + "; echo ENDED; sleep 30");
        ASSERT_TRUE(pane.PaneShows("Its scripts were kept:")) << signal << ":\n" << pane.Pane();
        pane.Bytes("\r");
        pane.Bytes("\x1b");
        ASSERT_TRUE(pane.PaneShows("Exit")) << signal << ":\n" << pane.Pane();
        pane.Type("x");
        ASSERT_TRUE(pane.PaneShows("ENDED")) << signal << ":\n" << pane.Pane();
        std::string rescued;
        for (const auto& f : fs::directory_iterator(pane.StateDir()))
            if (f.path().filename().string().rfind("rescued-", 0) == 0) {
                rescued += ReadFile(f.path());
                fs::remove(f.path());
            }
        EXPECT_NE(rescued.find("The first script."), std::string::npos) << signal;
        EXPECT_NE(rescued.find("The second script."), std::string::npos) << signal;
        EXPECT_FALSE(fs::exists(pane.StateDir() / "DOC1")) << signal;
    }
}

// Two editors running at once, with the same work directory chosen for both: the second keeps
// its work files apart, rescues nothing of the first's at its start, removes nothing of them at
// its normal end, and what either leaves when it is ended is rescued by the next start.
TEST_F(ExitSave, TwoRunningEditorsKeepOutOfEachOthersWorkFiles)
{
    pane.StartEditor();
    const fs::path work = pane.StateDir(), second = work / "instance-2";
    ASSERT_TRUE(pane.PaneShows("Pg:1 of 1")) << pane.Pane();
    pane.Type("The first script.");
    pane.Bytes("\x17");  // Ctrl-W: the first script goes to its work file
    ASSERT_TRUE(pane.PaneShows("Doc:2")) << pane.Pane();
    pane.Type("The second script.");
    ASSERT_TRUE(pane.PaneShows("The second script.")) << pane.Pane();
    ASSERT_NE(ReadFile(work / "DOC1").find("The first script."), std::string::npos);

    // Another editor under the same state directory, started and ended normally.
    TmuxPane other;
    const std::string again = pane.Env() + QM_BINARY + "; echo ENDED; sleep 30";
    other.Start(again);
    ASSERT_TRUE(other.PaneShows("Pg:1 of 1")) << other.Pane();
    EXPECT_EQ(other.Pane().find("did not end normally"), std::string::npos) << other.Pane();
    other.Bytes("\x1b");
    ASSERT_TRUE(other.PaneShows("Exit")) << other.Pane();
    other.Type("x");
    ASSERT_TRUE(other.PaneShows("ENDED")) << other.Pane();
    EXPECT_NE(ReadFile(work / "DOC1").find("The first script."), std::string::npos) << "removed by the other's end";

    // Another one again, ended by a signal while the first still runs: its crash save is its own.
    other.StartAgain(again);
    ASSERT_TRUE(other.PaneShows("Pg:1 of 1")) << other.Pane();
    other.Type("The other scene.");
    ASSERT_TRUE(other.PaneShows("The other scene.")) << other.Pane();
    ::kill(other.ChildPid(), SIGTERM);
    ASSERT_TRUE(Eventually([&] { return ReadFile(second / "EXITSAVE.SCR").find("end\n") != std::string::npos; }))
        << "no EXITSAVE.SCR of its own";
    EXPECT_FALSE(fs::exists(work / "EXITSAVE.SCR"));

    // The first ends by a signal too; the next start rescues the work of both.
    ::kill(pane.Pid(), SIGTERM);
    ASSERT_TRUE(Eventually([&] { return ReadFile(work / "EXITSAVE.SCR").find("end\n") != std::string::npos; }));
    other.StartAgain(again);
    ASSERT_TRUE(other.PaneShows("Its scripts were kept:")) << other.Pane();
    std::string rescued;
    for (const fs::path& dir : {work, second})
        for (const auto& f : fs::directory_iterator(dir))
            if (f.path().filename().string().rfind("rescued-", 0) == 0)
                rescued += ReadFile(f.path());
    for (const char* text : {"The first script.", "The second script.", "The other scene."})
        EXPECT_NE(rescued.find(text), std::string::npos) << text << " in:\n" << rescued;
    EXPECT_FALSE(fs::exists(work / "DOC1"));
    EXPECT_FALSE(fs::exists(second / "EXITSAVE.SCR"));
}

// After a fatal error the terminal is given back, and the crash report, which tells the writer
// where the script went, stays readable above the run time's own line.
TEST_F(ExitSave, TheCrashReportStaysReadableAboveTheRunTimesLine)
{
    const struct {
        int signal;
        const char* runtimeLine;
    } cases[] = {{SIGSEGV, "Runtime error 216 at"}, {SIGBUS, "Runtime error 216 at"},
                 {SIGFPE, "Runtime error 200 at"}, {SIGABRT, "Runtime error 217 at"}};
    for (const auto& c : cases) {
        // Under a shell: tmux may drop what a pane's own process writes as it dies.
        pane.Start(std::string(QM_BINARY) + "; echo ENDED; sleep 30");
        ASSERT_TRUE(pane.PaneShows("Pg:1 of 1")) << c.runtimeLine << ":\n" << pane.Pane();
        pane.Type("The lamp turns.");
        ASSERT_TRUE(pane.PaneShows("The lamp turns.")) << c.runtimeLine << ":\n" << pane.Pane();
        ::kill(pane.ChildPid(), c.signal);
        ASSERT_TRUE(pane.PaneShows("ENDED")) << c.runtimeLine << ":\n" << pane.Pane();
        EXPECT_EQ(pane.Format("#{alternate_on}"), "0\n") << c.runtimeLine;
        std::string shown = pane.Pane();
        size_t at = 0;
        for (const char* line : {"ATTENTION:  Due to an internal Run-Time Error,", "Quillmark has crashed!",
                                 "I have attempted to save your script as 'ExitSave'",
                                 "caused this program crash.", c.runtimeLine}) {
            size_t found = shown.find(line, at);
            EXPECT_NE(found, std::string::npos) << c.runtimeLine << ": \"" << line << "\" in its place:\n" << shown;
            if (found != std::string::npos)
                at = found;
        }
        EXPECT_EQ(shown.find("The lamp turns."), std::string::npos) << "only the last screen is shown:\n" << shown;
    }
}

} // namespace
} // namespace qm::e2e
