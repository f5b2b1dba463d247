// The run time: the keyboard's shift flags, the exit chain, deleting files with error codes.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "support/private_dir.h"
#include "support/scenario.h"

namespace qm {
namespace {

using test::Scenario;

// The tests drive the run time through its global state: the waiting keys, the exit routine and
// the error address. A Scenario comes first where keys are pushed or the program halts, and its
// Run returns after a Halt so that the results can be checked. The signal test resets the run time
// itself, inside the child process of a death test.
TEST(Keyboard, ShiftFlagsAreThoseOfTheKeyAboutToBeRead)
{
    Scenario world;
    PushKey({0x1C, 0x0D, LeftShiftFlag});
    PushKey({0x4B, 0x00, CtrlFlag});
    PushKey({0x1E, 'a', 0});
    EXPECT_EQ(ShiftFlags(), LeftShiftFlag);
    EXPECT_EQ(ReadKey(), 0x0D);
    EXPECT_EQ(ShiftFlags(), CtrlFlag);
    // A key whose character is 0 takes two reads, first the 0 and then the scan code, and stays
    // the current key until the second.
    EXPECT_EQ(ReadKey(), 0);
    EXPECT_EQ(ShiftFlags(), CtrlFlag) << "the scan code still belongs to the Ctrl key";
    EXPECT_EQ(ReadKey(), 0x4B);
    EXPECT_EQ(ShiftFlags(), 0);
    EXPECT_EQ(ReadKey(), 'a');
    EXPECT_EQ(ShiftFlags(), 0) << "with none waiting, the flags of the last key read";
}

std::string order;
void Second() { order += '2'; }
void First()
{
    order += '1';
    // Second puts nothing back, so the chain ends there, which needs ExitProc emptied before a
    // routine is called.
    ExitProc = Second;  // an exit routine chains to the next by putting it back
}

TEST(Runtime, TheExitChainRunsEveryRoutineOnce)
{
    Scenario world;
    order.clear();
    world.Run("", [] {
        ExitProc = First;
        Halt(7);
    });
    EXPECT_EQ(order, "12");
    EXPECT_EQ(world.ExitCode(), 7);
    EXPECT_EQ(ErrorAddr, nullptr) << "a normal stop has no error address";
}

TEST(RuntimeDeathTest, FatalSignalsEndTheProgramAsRunTimeErrors)
{
    struct Case {
        int signal;
        int code;
    } cases[] = {{SIGSEGV, 216}, {SIGFPE, 200}, {SIGABRT, 217}};
    for (const Case& c : cases) {
        // The signal is raised in a child process, since it ends the program. The expected text
        // also fixes the order: the exit chain runs before the error is printed.
        EXPECT_EXIT(
            {
                ResetRuntime();
                ExitProc = [] { std::fputs("exit chain ran\n", stderr); };
                CatchFatalSignals();
                std::raise(c.signal);
            },
            ::testing::ExitedWithCode(c.code), "exit chain ran\nRuntime error " + std::to_string(c.code) + " at")
            << c.signal;
    }
}

TEST(Runtime, DeletingFilesReportsDosErrorCodes)
{
    test::PrivateDir work("qm-delete");
    std::string dir = work.Path().string();
    std::string file = dir + "/DOC1";
    std::fclose(std::fopen(file.c_str(), "w"));
    // The order matters: the first case deletes the file, which is why the same path gives code 2
    // in the second.
    struct Case {
        std::string path;
        uint16_t code;
    } cases[] = {
        {file, 0},
        {file, 2},                   // already gone: file not found
        {dir + "/none/DOC2", 3},     // path not found
        {dir, 5},                    // a directory: access denied
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeleteFileAt(c.path.c_str()), c.code) << c.path;
}

} // namespace
} // namespace qm
