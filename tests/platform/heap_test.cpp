// The heap: 8-byte units against a budget, largest free block against total free, the failure
// hook, and run-time error 204 for a block the heap does not own.
#include <gtest/gtest.h>

#include "platform/heap.h"
#include "platform/runtime.h"
#include "support/scenario.h"

namespace qm {
namespace {

using test::Scenario;

// The tests size a small heap, take and release blocks, and read the totals back after each step.
// A Scenario is made before the heap is sized. Requests and releases that may end the program run
// inside Scenario::Run, so that the exit code can be checked afterwards. The hook is a plain
// function, so its answer and what it saw pass through variables at file level.
TEST(Heap, BlocksAreTakenInEightByteUnitsFromTheBudget)
{
    Scenario world;
    InitHeap(1000);  // rounded down to whole units
    EXPECT_EQ(HeapBudget(), 1000u);
    struct Case {
        uint16_t size;
        uint32_t cost;
    } cases[] = {{1, 8}, {8, 8}, {9, 16}, {0, 8}, {100, 104}};
    // A request for 9 bytes takes two units, 16 bytes, and one for 0 bytes still takes a unit of
    // 8. Release gets the same size as the request, so the total must return to where it was.
    for (const Case& c : cases) {
        uint32_t before = MemAvail();
        void* p = HeapAlloc(c.size);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(before - MemAvail(), c.cost) << c.size;
        EXPECT_TRUE(HeapOwns(p));
        HeapFree(p, c.size);
        EXPECT_EQ(MemAvail(), before) << c.size;
    }
    InitHeap(1001);
    EXPECT_EQ(HeapBudget(), 1000u);
}

// Four blocks fill the 64 bytes. With the first and third released, 32 bytes are free but lie in
// two holes of 16, parted by the second.
TEST(Heap, LargestFreeBlockAndTotalFreeDifferOnceFragmented)
{
    Scenario world;
    InitHeap(64);
    void* a = HeapAlloc(16);
    void* b = HeapAlloc(16);
    void* c = HeapAlloc(16);
    void* d = HeapAlloc(16);
    EXPECT_EQ(MemAvail(), 0u);
    HeapFree(a, 16);
    HeapFree(c, 16);
    EXPECT_EQ(MemAvail(), 32u);
    EXPECT_EQ(MaxAvail(), 16u);
    HeapFree(b, 16);  // joins with both neighbours
    EXPECT_EQ(MaxAvail(), 48u);
    HeapFree(d, 16);
    EXPECT_EQ(MaxAvail(), 64u);
}

int hookAnswer = 0;
int hookCalls = 0;
uint16_t hookSize = 0;
void* reserve = nullptr;
// Answer 1 makes the request return null, 2 has it tried again, and 0 stops the program with error
// 203.
int Hook(uint16_t size)
{
    ++hookCalls;
    hookSize = size;
    // Only the first call may release the reserve, as a second release of the same block would
    // itself be an error.
    if (hookAnswer == 2 && hookCalls == 1)
        HeapFree(reserve, 136);  // room made: the retry succeeds
    return hookAnswer;
}

TEST(Heap, TheFailureHookDecidesWhatATooLargeRequestGets)
{
    struct Case {
        int answer;
        bool block;
        int exitCode;
    } cases[] = {{1, false, -1}, {2, true, -1}, {0, false, 203}};
    for (const Case& c : cases) {
        Scenario world;
        world.LeaveFreeHeap(200);
        reserve = HeapAlloc(136);  // 64 bytes stay free
        HeapError = Hook;
        hookAnswer = c.answer;
        // The hook makes room on its first call alone, so the count starts again for each case.
        hookCalls = 0;
        void* block = nullptr;
        world.Run("", [&] { block = HeapAlloc(100); });
        EXPECT_EQ(block != nullptr, c.block) << c.answer;
        EXPECT_EQ(hookSize, 100) << "the hook hears the size asked for";
        EXPECT_EQ(world.ExitCode(), c.exitCode) << c.answer;
    }
}

TEST(Heap, ReleasingABlockTheHeapDoesNotOwnIsRunTimeError204)
{
    // Static, because the release functions are plain pointers and their lambdas can capture
    // nothing.
    static char outside[16];
    struct Case {
        const char* name;
        void (*release)();
    } cases[] = {
        {"a pointer outside the heap", [] { HeapFree(outside, 16); }},
        {"a pointer into the middle of a block", [] { HeapFree(static_cast<char*>(HeapAlloc(32)) + 8, 24); }},
        {"a block released twice", [] {
             void* p = HeapAlloc(8);
             HeapFree(p, 8);
             HeapFree(p, 8);
         }},
        {"no block at all", [] { HeapFree(nullptr, 8); }},
    };
    for (const Case& c : cases) {
        Scenario world;
        world.Run("", c.release);
        EXPECT_EQ(world.ExitCode(), 204) << c.name;
        EXPECT_EQ(ExitCode, 204) << c.name;
        EXPECT_NE(ErrorAddr, nullptr) << c.name;
    }
}

} // namespace
} // namespace qm
