// The memory check's warning levels and the progress dots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "dialogs/memory_guard.h"
#include "platform/heap.h"
#include "shell/reset_state.h"
#include "support/scenario.h"

namespace qm {
namespace {

class MemoryGuard : public ::testing::Test {
protected:
    void SetUp() override { InitHeap(64000); }
    void TearDown() override
    {
        for (void* block : held)
            HeapFree(block, 0);
    }

    // Takes blocks until the largest free block is `bytes`, then runs the check; returns the
    // first message line it left ("" when it gave no warning).
    std::string CheckAt(uint32_t bytes)
    {
        while (MaxAvail() > bytes) {
            uint32_t take = MaxAvail() - bytes;
            held.push_back(HeapAlloc(static_cast<uint16_t>(take > 8000 ? 8000 : take)));
        }
        MessageLines[1].Clear();
        beeps = 0;
        // A warning shows a message box, which waits for a key.
        EXPECT_TRUE(world.Run("<Enter>", [] { MemoryCheck(); }));
        beeps = world.ErrorBeeps();
        return std::string(MessageLines[1].View());
    }

    test::Scenario world;
    std::vector<void*> held;
    int beeps = 0;
};

TEST_F(MemoryGuard, EachLevelWarnsOnceAsTheLargestBlockShrinks)
{
    struct Step {
        uint32_t largest;
        const char* warning;
    } steps[] = {
        {40000, ""},
        {30000, ""},
        {29999, " You only have 29K Available!"},
        {25000, ""},  // the first level has warned
        {19000, " You only have 19K Available!"},
        {16000, ""},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(CheckAt(s.largest), s.warning) << s.largest;
        EXPECT_EQ(beeps, *s.warning ? 1 : 0) << s.largest;
        EXPECT_EQ(FreeMemory, static_cast<int32_t>(MemAvail())) << "the check ends with the total free";
    }
}

TEST_F(MemoryGuard, ADropPastSeveralLevelsWarnsForTheLowestOnly)
{
    EXPECT_EQ(CheckAt(9000), " You only have 9K Available!");
    EXPECT_EQ(MessageLines[3], " You are approaching DANGEROUSLY LOW ");
    EXPECT_EQ(MessageLines[8], " 30K available Memory to function.");
    EXPECT_TRUE(MessageLines[9].Empty());
    // Memory freed and used again: the level not yet warned still warns once.
    for (void* block : held)
        HeapFree(block, 0);
    held.clear();
    EXPECT_EQ(CheckAt(12000), " You only have 12K Available!");
    EXPECT_EQ(CheckAt(11000), "");
    EXPECT_EQ(CheckAt(8000), "") << "the fourth level warned before";
}

TEST_F(MemoryGuard, ProgressGrowsOneDotEveryEightCalls)
{
    std::vector<std::string> shown;
    for (int call = 1; call <= 65; ++call)
        shown.emplace_back(NextProgressText().View());
    EXPECT_EQ(shown[0], ".      ");
    EXPECT_EQ(shown[7], ".      ");
    EXPECT_EQ(shown[8], "..     ");
    EXPECT_EQ(shown[48], ".......");
    EXPECT_EQ(shown[56], "       ") << "after seven dots, a blank field";
    EXPECT_EQ(shown[64], ".      ") << "and it starts again";
}

} // namespace
} // namespace qm
