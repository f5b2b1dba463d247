// Start-up, the main loop's handling of requests, shut-down, and the hooks the shell installs.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "display/display.h"
#include "input/input_events.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "platform/clock.h"
#include "platform/heap.h"
#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "platform/text_console.h"
#include "platform/video.h"
#include "printing/printer_channel.h"
#include "shell/crash_save.h"
#include "shell/reset_state.h"
#include "shell/shell.h"
#include "support/private_dir.h"
#include "support/scenario.h"

namespace qm {
namespace {

using test::Scenario;

void EarlierExitRoutine() {}
void EarlierBreakHandler() {}

TEST(StartUp, InstallsTheHooksAndLeavesAClearScreenWithAHiddenCursor)
{
    Scenario world;
    VideoMemory[5][5] = {'X', 0x1F};
    ExitProc = EarlierExitRoutine;
    SetBreakVector(EarlierBreakHandler);
    uint16_t shapeBefore = ReadCursorShape();
    SetBlinkMode(false);
    world.Run("", [] { StartUp(); });
    EXPECT_EQ(HeapError, &HeapErrorHandler);
    EXPECT_EQ(GetBreakVector(), &CtrlBreakHandler);
    EXPECT_EQ(SavedBreakVector, &EarlierBreakHandler);
    EXPECT_EQ(ExitProc, &CrashSave);
    EXPECT_EQ(SavedExitProc, &EarlierExitRoutine);
    EXPECT_EQ(DocumentState, 3);
    EXPECT_EQ(LayoutBottomRow, 24);
    EXPECT_FALSE(CtrlBreakChecking);
    EXPECT_TRUE(BlinkEnabled);
    EXPECT_TRUE(CursorHidden());
    EXPECT_EQ(PrinterFile.Port, 0);
    for (int row = 1; row <= ScreenRows; ++row)
        EXPECT_EQ(world.Row(row), "") << "start-up shows no line and no box; row " << row;
    ShowTextCursor(true);
    EXPECT_EQ(ReadCursorShape(), shapeBefore);
}

// The writer's settings file is in force once the program has started: the colours it names are
// on the screen, and the heap has the size it asks for.
TEST(StartUp, TheWritersSettingsAreInForce)
{
    struct Case {
        const char* name;
        const char* file;
        uint8_t textFg, textBg, styleUFg;  // colours on the screen
        uint32_t heap;
    } cases[] = {
        {"monochrome", "[display]\nmonochrome = true\n", 7, 0, Settings().MonochromeColours.StyleUFg,
         Settings().HeapBudget},
        {"own colours", "[display]\ncolours = { text_fg = 14, text_bg = 1 }\n", 14, 1,
         Settings().ColourColours.StyleUFg, Settings().HeapBudget},
        {"a smaller heap", "[memory]\nheap_budget = 1048576\n", 7, 0, Settings().ColourColours.StyleUFg, 1048576},
    };
    test::PrivateDir dir("qm-start");
    std::string path = dir / "settings.toml";
    for (const Case& c : cases) {
        std::ofstream(path) << c.file;
        ProgramArgs = {"--settings", path};
        Scenario world;
        ResetWithWriterSettings();
        world.Run("", [] { StartUp(); });
        EXPECT_EQ(ScreenColours.TextFg, c.textFg) << c.name;
        EXPECT_EQ(ScreenColours.TextBg, c.textBg) << c.name;
        EXPECT_EQ(ScreenColours.StyleUFg, c.styleUFg) << c.name;
        EXPECT_EQ(HeapBudget(), c.heap) << c.name;
        EXPECT_EQ(gSettings.HeapBudget, c.heap) << c.name;
        EXPECT_TRUE(MessageLines[1].Empty()) << c.name << ": " << MessageLines[1].View();
    }
    ProgramArgs.clear();
}

TEST(ShutDown, GivesTheBreakVectorBackAndEndsWithExitCodeZero)
{
    Scenario world;
    SetBreakVector(EarlierBreakHandler);
    world.Run("", [] {
        StartUp();
        TextAttr = 0x4E;
        ShutDown();
    });
    EXPECT_EQ(world.ExitCode(), 0);
    EXPECT_EQ(GetBreakVector(), &EarlierBreakHandler);
    EXPECT_EQ(TextAttr, NormalAttr);
}

TEST(MainLoop, ANormalRunOfTheProgramEndsWithExitCodeZero)
{
    Scenario world;
    EXPECT_EQ(world.Play("abc"), 0);
}

// Fake cycle routines: the dispatcher and the resolver take their next ControlCode from a list,
// and every call is logged (D! marks a dispatcher entered with a request still pending).
struct FakeCycle {
    std::vector<int16_t> dispatch, resolve;
    size_t d = 0, r = 0;
    std::string log;
};
FakeCycle* fake = nullptr;

void FakeBegin() { fake->log += 'B'; }
void FakeDispatch()
{
    fake->log += ControlCode == 0 ? "D" : "D!";
    ControlCode = fake->dispatch[fake->d++];
}
void FakeResolve()
{
    fake->log += 'R';
    ControlCode = fake->resolve[fake->r++];
}

TEST(MainLoop, RequestsDecideBetweenDispatcherNewCycleAndEnd)
{
    struct Case {
        std::vector<int16_t> dispatch, resolve;
        const char* log;
        int16_t last;
    } cases[] = {
        {{100}, {100}, "BDR", 100},                      // any other value ends the loop
        {{0, 0, 100}, {5}, "BDDDR", 5},                  // 0: the dispatcher runs again
        {{100, 100}, {19, 7}, "BDRDR", 7},               // 19: back to the dispatcher, no new cycle
        {{100, 100}, {1000, -1}, "BDRBD!R", -1},         // 1000: a new cycle; BeginEditing sees the 1000
        {{1000, 60}, {19, 0}, "BDRDR", 0},               // 0 left by the resolver ends the loop too
    };
    for (const Case& c : cases) {
        Scenario world;
        FakeCycle f;
        f.dispatch = c.dispatch;
        f.resolve = c.resolve;
        fake = &f;
        RunEditingCycles({FakeBegin, FakeDispatch, FakeResolve});
        EXPECT_EQ(f.log, c.log);
        EXPECT_EQ(ControlCode, c.last) << c.log;
        EXPECT_EQ(f.d, c.dispatch.size()) << c.log;
    }
}

TEST(HeapErrorHandler, AnswersByTheSizeAsked)
{
    struct Case {
        uint32_t budget;
        uint16_t size;
        int answer;
        int beeps;
    } cases[] = {
        {4096, 0, 1, 0},      // nothing asked: no block, no box
        {4096, 5000, 0, 0},   // more than the largest free block: run-time error 203
        {4096, 100, 1, 1},    // otherwise the writer is warned and the caller gets no block
    };
    for (const Case& c : cases) {
        Scenario world;
        world.LeaveFreeHeap(c.budget);
        int answer = -1;
        world.Run("x", [&] { answer = HeapErrorHandler(c.size); });
        EXPECT_EQ(answer, c.answer) << c.size;
        EXPECT_EQ(world.ErrorBeeps(), c.beeps) << c.size;
    }
}

TEST(HeapErrorHandler, EmptiesTheKeyboardAndShowsTheWarning)
{
    Scenario world;
    world.LeaveFreeHeap(4096);
    std::string firstLine = "Heap Error: 100 MemAvail:" + std::to_string(MemAvail());
    world.Run("<Pace:0>abc", [] {
        while (KeysWaiting() < 3)
            WaitForInput(10);
        HeapErrorHandler(100);  // no key comes after the typed-ahead ones: the run ends in the box
    });
    EXPECT_EQ(KeysWaiting(), 0);
    EXPECT_EQ(MessageLines[1].View(), firstLine);
    std::string screen;
    for (int row = 1; row <= 25; ++row)
        screen += world.Row(row) + "\n";
    for (std::string line : {firstLine, std::string("You are EXTREMELY low on memory"), std::string("and are in danger of problems!")})
        EXPECT_NE(screen.find(line), std::string::npos) << line << "\n" << screen;
}

TEST(HeapErrorHandler, AnAllocationLargerThanTheHeapEndsWithRunTimeError203)
{
    Scenario world;
    world.LeaveFreeHeap(1024);
    HeapError = HeapErrorHandler;
    world.Run("", [] { HeapAlloc(2000); });
    EXPECT_EQ(world.ExitCode(), 203);
}

TEST(CtrlBreak, SigintBeepsAndBecomesTheBreakEventWithoutStopping)
{
    Scenario world;
    bool returned = world.Run("", [] {
        StartUp();
        CatchInterruptSignal();
        std::raise(SIGINT);
        KeyWaiting();  // the host looks for input and finds the Ctrl-Break
    });
    std::signal(SIGINT, SIG_DFL);
    EXPECT_TRUE(returned);
    EXPECT_EQ(CurrentEvent, Event::CtrlBreak);
    EXPECT_EQ(world.ErrorBeeps(), 1);
}

} // namespace
} // namespace qm
