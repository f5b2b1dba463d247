// The exit routine: the crash save and report after a run-time error, the clean end after
// SIGHUP or SIGTERM, and the removal of the work files after a normal end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <csignal>

#include "files/script_file.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "platform/end_signals.h"
#include "platform/runtime.h"
#include "platform/video.h"
#include "shell/crash_save.h"
#include "shell/reset_state.h"
#include "shell/shell.h"
#include "support/private_dir.h"
#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm {
namespace {

using test::BuildScript;
using test::ElementFields;
using test::ScriptElements;

namespace fs = std::filesystem;

// The exit routine is run inside the test process, which must outlive it. The hook OnProgramEnd
// therefore throws this type with the exit code, and EndWith catches it and hands the code to the
// test. The fixture installs CrashSave as the exit routine with a counting routine behind it, and
// points the work directory at a scratch directory where the tests look for the saved script. The
// last test goes without the fixture and sends real signals through a Scenario.
struct ProgramEnded {
    int16_t code;
};

static std::string ScreenRow(int row)
{
    // Trailing blanks are cut. On a blank row find_last_not_of gives npos, and npos + 1 wraps to
    // 0, so the result is an empty string.
    std::string s;
    for (int c = 0; c < ScreenColumns; ++c)
        s += static_cast<char>(VideoMemory[row][c].Char);
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

// Counts the runs of the routine chained behind CrashSave. It lies outside the fixture because the
// lambda that raises it captures nothing.
static int chainedAfter = 0;

class CrashSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        work = scratch.Path();
        WorkDirectory = std::string_view(work.string());
        BuildScript({{Type::SceneHeading, 10, 70, 21, 1, 18, "INT. LAB - NIGHT"},
                     {Type::Action, 10, 70, 11, 0, 18, "Sparks fly."}});
        OnProgramEnd = [](int16_t code) { throw ProgramEnded{code}; };
        chainedAfter = 0;
        SavedExitProc = [] { ++chainedAfter; };
        ExitProc = CrashSave;
    }
    void TearDown() override
    {
        // Without this, a program end in a later test would still throw ProgramEnded, with no
        // EndWith there to catch it.
        OnProgramEnd = nullptr;
    }
    // Runs `end` and returns the exit code the program ended with.
    template <typename F>
    int16_t EndWith(F end)
    {
        try {
            end();
        } catch (const ProgramEnded& e) {
            return e.code;
        }
        // Reached only when `end` returns normally; the -1 differs from every code the tests
        // expect.
        ADD_FAILURE() << "the program did not end";
        return -1;
    }
    bool WorkFile(const char* name) const { return fs::exists(work / name); }
    test::PrivateDir scratch{"qm-crash"};
    fs::path work;
};

TEST_F(CrashSaveTest, ARunTimeErrorSavesTheScriptAndReports)
{
    struct Case {
        uint8_t error;
        bool debugLine;
    } cases[] = {{203, false}, {204, true}, {200, false}};
    for (const Case& c : cases) {
        // Each case needs a fresh state: SetUp puts the exit routines back and sets the counter to
        // 0, so the count of 1 below holds per case.
        SetUp();
        // The trace code is set for all three errors, yet only 204 is expected to show it, as
        // "Debug Error Number:12" on row 8.
        TraceCode = 12;
        // The expected text is taken before the error, while the script is still as built.
        const std::string script = WriteScriptText();
        EXPECT_EQ(EndWith([&] { RunError(c.error); }), c.error);
        ASSERT_TRUE(WorkFile("EXITSAVE.SCR"));
        std::ifstream in(work / "EXITSAVE.SCR");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), script);
        EXPECT_EQ(ScreenRow(0), "ATTENTION:  Due to an internal Run-Time Error,");
        EXPECT_EQ(ScreenRow(1), "Quillmark has crashed!");
        EXPECT_EQ(ScreenRow(3), "I have attempted to save your script as 'ExitSave'");
        EXPECT_EQ(ScreenRow(5), std::string(gSettings.SupportPhone.View()) + " so that we can attempt to determine what");
        EXPECT_EQ(ScreenRow(6), "caused this program crash.");
        EXPECT_EQ(ScreenRow(8), c.debugLine ? "Debug Error Number:12" : "") << int(c.error);
        EXPECT_EQ(chainedAfter, 1) << "the previous exit routine runs after the crash save";
        TearDown();
    }
}

TEST_F(CrashSaveTest, ANormalEndRemovesTheWorkFiles)
{
    // The second pass starts with none of the work files there, so the end must also cope with
    // having nothing to remove.
    for (bool present : {true, false}) {
        for (const char* name : {"EXITSAVE.SCR", "DOC1", "DOC2"})
            if (present)
                std::ofstream(work / name) << "x";
        std::ofstream(work / "keep.scr") << "x";
        EXPECT_EQ(EndWith([] { Halt(0); }), 0);
        for (const char* name : {"EXITSAVE.SCR", "DOC1", "DOC2"})
            EXPECT_FALSE(WorkFile(name)) << name;
        EXPECT_TRUE(WorkFile("keep.scr"));
        EXPECT_EQ(ScreenRow(0), "");
        // SetUp is not repeated in this loop, so the exit routine is put in place again for the
        // next pass.
        ExitProc = CrashSave;
    }
}

TEST_F(CrashSaveTest, SignalsToEndSaveTheScriptAndEndCleanly)
{
    // 1 is SIGHUP and 15 is SIGTERM, so the codes expected are 129 and 143. The routine is called
    // directly here; no signal is raised.
    for (int signal : {1, 15}) {
        SetUp();
        const std::string script = WriteScriptText();
        EXPECT_EQ(EndWith([&] { SaveAndEndOnSignal(signal); }), 128 + signal);
        std::ifstream in(work / "EXITSAVE.SCR");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), script) << signal;
        EXPECT_EQ(ScreenRow(0), "") << "no crash report after signal " << signal;
        EXPECT_EQ(chainedAfter, 1);
        TearDown();
    }
}

// The whole way: the signal caught while the editor runs, taken by the host when it next looks
// for input, the script saved, the program ended with 128 + the signal.
TEST(EndSignals, TerminateAndHangUpReachTheSaveThroughTheHost)
{
    for (int signal : {SIGTERM, SIGHUP}) {
        test::Scenario world;
        test::BuildScript({{Type::SceneHeading, "INT. LAB - NIGHT"}, {Type::Action, "Sparks fly."}});
        const std::string script = WriteScriptText();
        world.Run("", [signal] {
            StartUp();
            // The handlers must be in place before the raise, since the default action of both
            // signals would end the test process itself.
            CatchEndSignals();
            std::raise(signal);
            // Asking for a key is what lets the host notice the caught signal and start the save.
            KeyWaiting();
        });
        // Signal handlers belong to the whole process, so the default is restored for whatever
        // runs next.
        std::signal(signal, SIG_DFL);
        EXPECT_EQ(world.ExitCode(), 128 + signal);
        fs::path saved = fs::path(std::string(WorkDirectory.View())) / "EXITSAVE.SCR";
        std::ifstream in(saved);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), script) << signal;
        // Removed so that the next pass cannot take this file for its own save.
        fs::remove(saved);
    }
}

} // namespace
} // namespace qm
