// The gap sequence the undo shadow keeps the script in: after any run of replacements, near one
// another or far apart, growing it or shrinking it, it holds what a plain vector given the same
// replacements holds, and every item knows on which side of the gap it lies.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "edit_commands/gap_vector.h"

namespace qm {
namespace {

// An item that is told when it crosses the gap, as the shadow's element prints are.
struct Item {
    std::string Text;
    bool AfterGap = false;
};

void ExpectSame(const GapVector<Item>& gap, const std::vector<std::string>& plain)
{
    ASSERT_EQ(gap.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(gap[i].Text, plain[i]) << "item " << i;
        EXPECT_EQ(gap[i].AfterGap, !gap.BeforeGap(i)) << "item " << i;
    }
}

std::vector<Item> Items(std::initializer_list<const char*> texts)
{
    std::vector<Item> items;
    for (const char* t : texts)
        items.push_back({t});
    return items;
}

TEST(GapVector, ReplacementsGiveWhatAPlainVectorGives)
{
    // Long enough texts that a copy moved onto itself would lose them.
    auto text = [](int n) { return "a text long enough to live on the heap, number " + std::to_string(n); };
    const struct {
        const char* name;
        int nearby;  // how far from the last change the next one falls, at most (0: anywhere)
    } cases[] = {{"each change next to the one before", 3}, {"changes anywhere", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(7);
        std::vector<std::string> plain;
        std::vector<Item> first;
        for (int i = 0; i < 40; ++i) {
            plain.push_back(text(i));
            first.push_back({text(i)});
        }
        GapVector<Item> gap;
        gap.Assign(first);
        auto crossed = [](Item& item) { item.AfterGap = !item.AfterGap; };
        size_t last = plain.size() / 2;
        int made = 1000;
        for (int step = 0; step < 400; ++step) {
            size_t at = random() % (plain.size() + 1);
            if (c.nearby) {
                size_t from = last > size_t(c.nearby) ? last - c.nearby : 0;
                at = std::min(plain.size(), from + random() % (2 * c.nearby + 1));
            }
            size_t count = std::min(plain.size() - at, size_t(random() % 4));
            std::vector<Item> with;
            for (size_t k = random() % (step < 200 ? 5 : 3); k > 0; --k)
                with.push_back({text(made++)});
            gap.Replace(at, count, with, crossed);
            plain.erase(plain.begin() + at, plain.begin() + at + count);
            for (size_t k = 0; k < with.size(); ++k)
                plain.insert(plain.begin() + at + k, with[k].Text);
            last = at + with.size();
            ExpectSame(gap, plain);
            if (testing::Test::HasFailure())
                return;
        }
    }
}

TEST(GapVector, AReplacementAtEitherEndAndOfEverything)
{
    GapVector<Item> gap;
    auto crossed = [](Item& item) { item.AfterGap = !item.AfterGap; };
    gap.Assign(Items({"b", "c"}));
    gap.Replace(0, 0, Items({"a"}), crossed);
    ExpectSame(gap, {"a", "b", "c"});
    gap.Replace(3, 0, Items({"d"}), crossed);
    ExpectSame(gap, {"a", "b", "c", "d"});
    gap.Replace(0, 4, Items({"e"}), crossed);
    ExpectSame(gap, {"e"});
    gap.Replace(0, 1, {}, crossed);
    ExpectSame(gap, {});
    EXPECT_TRUE(gap.empty());
}

} // namespace
} // namespace qm
