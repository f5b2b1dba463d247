// Shift+Enter typed in a short scene: the window keeps showing the script from its first line,
// the rule stands where the break went in, and the cursor waits on the element after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/settings.h"
#include "support/scenario.h"

namespace qm::test {
namespace {

struct Case {
    const char* name;
    bool withSpeech;       // a speech follows the scene's action
    const char* moves;     // from the end of the script to where the break goes
    const char* afterRule; // the element after the break, as the screen shows it after "Z" is typed
};

constexpr const char* Scene = "INT. HOUSE - DAY<Enter>John waits by the window. He watches the rain.";
constexpr const char* Speech = "<Tab>john<Enter>Hello there.<Enter>He sits down.";

// Action paragraphs before the scene, enough to push its first lines above the window.
std::string Opening(int paragraphs)
{
    std::string keys;
    for (int i = 0; i < paragraphs; ++i)
        keys += "The rain runs down the glass in long slow streaks while the house sleeps.<Enter>";
    return keys;
}

TEST(PageBreakKey, TheWindowStaysInPlaceAndTheCursorFollowsTheBreak)
{
    const Case cases[] = {
        {"inside an action", false, "<C-Left><C-Left><C-Left><C-Left>", "ZHe watches the rain."},
        {"before a character name", true, "<Up><Up><Home>", "ZJOHN"},
        {"inside a speech", true, "<C-Left><C-Left><C-Left><C-Left>", "ZJOHN"},
        {"at the end of the script", true, "", "Z"},
    };
    for (int opening : {0, 10}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (opening ? ", long script" : ", short script"));
            std::string keys = Opening(opening) + Scene + (c.withSpeech ? Speech : "") + c.moves;
            std::vector<std::string> above;
            {
                Scenario before;
                before.Play(keys + "<Pause:2>");
                for (int row = 1; row <= 24; ++row)
                    above.push_back(before.Row(row));
            }
            Scenario s;
            s.Play(keys + "<S-Enter>Z<Pause:2>");
            int rule = 2;
            while (rule < 24 && s.Row(rule).find("\u2550\u2550\u2550") == std::string::npos)
                ++rule;
            ASSERT_LT(rule, 24) << "no page rule on the screen";
            if (opening == 0) {
                EXPECT_EQ(s.Row(2), std::string(gSettings.SceneHeadingFormat.LeftMargin - 1, ' ') + "INT. HOUSE - DAY")
                    << "a short script is shown from its first line";
            }
            // What stands above the break does not move, unless the window must scroll to keep
            // the cursor's element on its last text row (screen row 23); only the line the break
            // split changes.
            int shift = 0;
            auto standsShiftedBy = [&](int k) {
                for (int row = 2; row < rule - 1; ++row)
                    if (row + k > 24 || s.Row(row) != above[row + k - 1])
                        return false;
                return true;
            };
            while (shift < 22 && !standsShiftedBy(shift))
                ++shift;
            ASSERT_LT(shift, 22) << "the lines above the break were redrawn wrong";
            if (shift > 0) {
                EXPECT_EQ(rule + 2, 23) << "the window scrolled " << shift << " rows more than it had to";
            }
            EXPECT_EQ(s.Row(rule + 1), "") << "the element after the break keeps its blank line";
            std::string next = s.Row(rule + 2);
            EXPECT_EQ(next.substr(next.find_first_not_of(' ')), c.afterRule);
        }
    }
}

} // namespace
} // namespace qm::test
