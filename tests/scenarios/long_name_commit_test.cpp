// A name typed with a leading blank and just long enough to wrap changes its line count when the
// blank goes; committing it must still keep its text.
#include <gtest/gtest.h>

#include "pagination/invariants.h"
#include "support/scenario.h"

namespace qm::test {
namespace {

TEST(CommittedName, KeepsItsTextWhenItsLineCountChangesAtTheCommit)
{
    Scenario world;
    world.Play("<Tab> abcdefghijklmnopqrstuvwxyzabcdefghijkl<Enter>x");
    std::vector<std::string> elements = world.Elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].rfind("Character Name\t18\tABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJK", 0), 0u) << elements[0];
    EXPECT_EQ(std::string(CheckScriptInvariants().View()), "");
}

} // namespace
} // namespace qm::test
