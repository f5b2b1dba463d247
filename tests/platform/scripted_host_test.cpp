// The scripted host: keys at a virtual pace, pauses, clicks, Ctrl-Break, recorded tones, and the
// end of the run once the keys are used up.
#include <gtest/gtest.h>

#include "console/screen_services.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/runtime.h"
#include "support/scenario.h"

namespace qm {
namespace {

using test::Keys;
using test::Scenario;

// Waits (as an idle program does) until a key is waiting; returns the virtual time since start.
uint64_t WaitForKey(ScriptedHost& host, uint64_t start = 0)
{
    // Virtual time moves on inside WaitForInput, so the call is what brings the next key due.
    while (!KeyWaiting())
        WaitForInput(50);
    return host.Elapsed() - start;
}

TEST(ScriptedHost, KeysArriveOneAtATimeAtThePace)
{
    Scenario world;
    ScriptedHost host(Keys("ab<Pace:250>c<Pause:2>d"));
    // Waits are counted from the last key read. A new pace holds for the keys after it, and a
    // pause is added to it: 'd' comes after 250 + 2000 = 2250 ms.
    struct Step {
        char ch;
        uint64_t minWait, maxWait;
    } steps[] = {{'a', 100, 100}, {'b', 100, 100}, {'c', 250, 250}, {'d', 2250, 2250}};
    uint64_t lastRead = 0;
    for (const Step& s : steps) {
        EXPECT_FALSE(KeyWaiting()) << "no key waits between typed keys, before " << s.ch;
        uint64_t waited = WaitForKey(host, lastRead);
        EXPECT_GE(waited, s.minWait) << s.ch;
        EXPECT_LE(waited, s.maxWait + 1) << s.ch;
        EXPECT_EQ(ReadKey(), s.ch);
        lastRead = host.Elapsed();
    }
    EXPECT_TRUE(host.KeysUsedUp());
}

// The first key still comes at the pace in force before; from then on the three arrows are due at
// once and wait together.
TEST(ScriptedHost, PaceZeroTypesAhead)
{
    Scenario world;
    ScriptedHost host(Keys("x<Pace:0><Down><Down><Down>"));
    WaitForKey(host);
    EXPECT_EQ(ReadKey(), 'x');
    WaitForKey(host);
    EXPECT_EQ(KeysWaiting(), 3);
    // One call returns the whole key, scan code in the high byte and character in the low: 50h and
    // 0 for Down.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ReadKeyBios(), 0x5000);
}

TEST(ScriptedHost, TheRunEndsThroughHaltWhenTheKeysAreUsedUpAndTheProgramIdles)
{
    Scenario world;
    int exitRoutines = 0;
    // The exit routine is a plain function pointer and cannot capture, so it reaches the local
    // count through a static.
    static int* counter = nullptr;
    counter = &exitRoutines;
    uint64_t endedAt = 0;
    bool returned = world.Run("k", [&] {
        ExitProc = [] { ++*counter; };
        for (;;) {  // an editor waiting for keys for ever
            while (!KeyWaiting())
                WaitForInput(1000);
            ReadKey();
            endedAt = MillisecondsOfDay();
        }
    });
    // The loop has no way out of its own, so a false result means that Halt ended it.
    EXPECT_FALSE(returned);
    EXPECT_EQ(world.ExitCode(), 0);
    EXPECT_EQ(exitRoutines, 1) << "the normal exit path runs the exit chain";
    EXPECT_GT(endedAt, 0u);
}

TEST(ScriptedHost, TheRunEndsEvenWhereTheProgramOnlyDelays)
{
    Scenario world;
    bool returned = world.Run("", [] {
        for (;;)
            ErrorBeep();  // a printer that times out for ever: beeps, no key read
    });
    EXPECT_FALSE(returned);
    // The division gives 100, so at least 99 beeps must sound before the run is ended.
    EXPECT_GE(world.ErrorBeeps(), 10000 / 100 - 1);
}

TEST(ScriptedHost, TonesAreRecorded)
{
    Scenario world;
    world.Run("", [] {
        Beep(440, 200);
        ErrorBeep();
    });
    // Beep makes one tone and ErrorBeep two, yet those two count as one error beep.
    ASSERT_EQ(world.Tones().size(), 3u);
    EXPECT_EQ(world.Tones()[0].Hz, 440);
    EXPECT_EQ(world.Tones()[0].Ms, 200u);
    EXPECT_EQ(world.ErrorBeeps(), 1);
}

TEST(ScriptedHost, AClickIsPressedUntilTheDriverReportsItThenReleased)
{
    Scenario world;
    ScriptedHost host(Keys("<Click:10,5>"));
    // The calls follow the DOS mouse driver: AX selects the function, 0 to reset and detect, 3 for
    // position and buttons, 6 for the releases of the button in BX.
    MouseRegisters r{0, 0, 0, 0};
    MouseInterrupt(r);
    ASSERT_EQ(r.AX, 0xFFFF) << "the scripted machine has a mouse driver";
    uint16_t seen = 0;
    // The limit makes a click that never arrives fail the test instead of hanging it.
    for (int reads = 0; reads < 1000 && !seen; ++reads) {  // the input layer polls between reads
        WaitForInput(10);
        // The reply overwrites the registers, so they are loaded again before each call.
        r = {3, 0, 0, 0};
        MouseInterrupt(r);
        seen = r.BX;
    }
    EXPECT_EQ(seen, 1);
    // The driver reports pixels of 8 to a cell, counted from 0: column 10 gives 72 and row 5 gives
    // 32.
    EXPECT_EQ(r.CX, 9 * 8);
    EXPECT_EQ(r.DX, 4 * 8);
    // The host releases the button during a wait, even one of no length, once the press has been
    // reported.
    WaitForInput(0);
    r = {3, 0, 0, 0};
    MouseInterrupt(r);
    EXPECT_EQ(r.BX, 0) << "released after it was seen";
    r = {6, 0, 0, 0};
    MouseInterrupt(r);
    EXPECT_EQ(r.BX, 1) << "one release counted";
}

TEST(ScriptedHost, BreakRaisesCtrlBreak)
{
    Scenario world;
    static int breaks = 0;
    // The count is static for the sake of the handler, so it is cleared here in case the test runs
    // more than once in a process.
    breaks = 0;
    SetBreakVector([] { ++breaks; });
    ScriptedHost host(Keys("<Break>z"));
    WaitForKey(host);
    // The break runs the handler and leaves no key behind, so the first key read is 'z'.
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(ReadKey(), 'z');
}

} // namespace
} // namespace qm
