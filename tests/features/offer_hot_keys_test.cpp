// The lists offered while typing (name extensions, transitions, shots) give every row a hot key
// of its own, so that the first letter the writer types chooses the row it begins.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace qm::test {
namespace {

TEST(OfferHotKeys, TheLetterOfAnExtensionChoosesIt)
{
    const struct {
        const char* keys;
        const char* cue;
    } cases[] = {
        {"(v", "Character Name\t0\tMARY"},   // V.O. comes before "<Nevermind...>", whose hot key is V too
        {"(o", "Character Name\t3\tMARY"},   // O.S.
        {"(c", "Character Name\t6\tMARY"},   // O.C. has its C, the O being taken
        {"(<Esc>", "Character Name\t18\tMARY"},
    };
    for (const auto& c : cases) {
        Scenario world;
        world.Play(std::string("Rain.<Enter><Tab>mary ") + c.keys + "<Enter>Hi.<Enter>");
        std::vector<std::string> elements = world.Elements();
        ASSERT_GE(elements.size(), 2u) << c.keys;
        EXPECT_EQ(elements[1], c.cue) << c.keys;
    }
}

} // namespace
} // namespace qm::test
