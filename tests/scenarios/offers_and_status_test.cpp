// While an offer (the scene openers, the transitions, the extensions) waits for the writer, the
// screen shows where it is made: the status rows name the element the offer is for, with its
// line, column and page, and the window shows that element.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm::test {
namespace {

std::string Keys(const std::string& keys, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += keys;
    return all;
}

TEST(OffersAndStatus, TheTopRowNamesTheElementTheOfferIsFor)
{
    struct Case {
        const char* keys;
        const char* type;
    } cases[] = {
        {"CUT TO:<Pause:2>", "Scene Heading"},     // the openers for the heading after a transition
        {"<C-t>y", "Scene Heading"},               // after FADE IN:
        {"He waits.<C-t><Enter>", "Scene Heading"},  // after a transition from Ctrl-T
        {"x<Tab>ruth (", "Character Name"},
    };
    for (const Case& c : cases) {
        Scenario s;
        s.Play(c.keys);
        EXPECT_EQ(s.Row(1).find(std::string("  ") + c.type), 0u) << c.keys << ":\n" << s.Screen();
    }
}

// A transition put in at the foot of a full window: the window follows it before the openers
// are offered for the heading after it, and the bottom row tells its line and page.
TEST(OffersAndStatus, TheWindowAndTheBottomRowFollowTheNewElement)
{
    Scenario s;
    s.Play(Keys("A line of the long action.<Enter>", 130) + "<C-t><Enter>");
    std::string screen = s.Screen();
    EXPECT_NE(screen.find("CUT TO:"), std::string::npos) << screen;
    // The new heading stands on the last page: "Pg:N of N" (a page count of several pages).
    const std::string bottom = s.Row(24);
    size_t at = bottom.find("Pg:");
    ASSERT_NE(at, std::string::npos) << bottom;
    int page = 0, pages = 0;
    ASSERT_EQ(std::sscanf(bottom.c_str() + at, "Pg:%d of %d", &page, &pages), 2) << bottom;
    EXPECT_GT(pages, 1) << bottom;
    EXPECT_EQ(page, pages) << bottom;
}

} // namespace
} // namespace qm::test
