// The screen as the writer sees it after typing a short scene through the real command cycle.
#include <gtest/gtest.h>

#include <string>

#include "model/page_rules.h"
#include "display/display.h"
#include "model/settings.h"
#include "support/scenario.h"

namespace qm::test {
namespace {

std::string AtColumn(int column, const std::string& text) { return std::string(column - 1, ' ') + text; }

TEST(ScreenLayout, TypedSceneIsLaidOutByItsFormats)
{
    Scenario s;
    UsePageRules(gSettings, PageRules::Classic);  // its last word may overhang the margin
    s.Play("INT. HOUSE - DAY<Enter>John waits by the window, watching the rain run down the glass in long "
           "slow streaks.<Tab>john<Enter>Hello. I have been waiting for you all night.");
    const Settings& g = gSettings;
    EXPECT_EQ(s.Row(2), AtColumn(g.SceneHeadingFormat.LeftMargin, "INT. HOUSE - DAY"));
    EXPECT_EQ(s.Row(3), "");
    EXPECT_EQ(s.Row(4), AtColumn(g.ActionFormat.LeftMargin, "John waits by the window, watching the rain run down the glass"));
    EXPECT_EQ(s.Row(5), AtColumn(g.ActionFormat.LeftMargin, "in long slow streaks."));
    EXPECT_EQ(s.Row(7), AtColumn(g.CharacterNameFormat.LeftMargin, "JOHN"));
    EXPECT_EQ(s.Row(8), AtColumn(g.DialogueFormat.LeftMargin, "Hello. I have been waiting for you"));
    EXPECT_EQ(s.Row(9), AtColumn(g.DialogueFormat.LeftMargin, "all night."));
    std::string top = s.Row(1), bottom = s.Row(24);
    EXPECT_EQ(top.substr(0, 19), "  Dialogue         ");
    EXPECT_EQ(top.substr(42, 10), ClockText(9, 0).View()) << "the clock at column 43";
    EXPECT_NE(bottom.find("Doc:1  Pg:1 of 1"), std::string::npos) << bottom;
    // The cursor stands after "all night." on the speech's second line: page line 8.
    EXPECT_NE(bottom.find("Line:8"), std::string::npos) << bottom;
    // Pos: the paper column of the cursor, after the speech's text on its second line, which
    // starts after "Hello. I have been waiting for you " (35 characters).
    std::string speech = s.Elements().back();
    speech = speech.substr(speech.rfind('\t') + 1);
    speech.erase(speech.find_last_not_of(' ') + 1);  // the edit buffer may hold blanks after the text
    int pos = g.DialogueFormat.LeftMargin + static_cast<int>(speech.size()) - 35 + 5;
    EXPECT_NE(bottom.find("Pos:" + std::to_string(pos)), std::string::npos) << bottom;
}

TEST(ScreenLayout, RepeatedSpeakerIsContinued)
{
    Scenario s;
    s.Play("INT. HOUSE - DAY<Enter>Rain.<Tab>john<Enter>Hello.<Enter>He sits.<Tab>john<Enter>Again.");
    EXPECT_EQ(s.Row(11), AtColumn(gSettings.CharacterNameFormat.LeftMargin, "JOHN (CONT'D)"));
    EXPECT_EQ(s.Row(12), AtColumn(gSettings.DialogueFormat.LeftMargin, "Again."));
}

} // namespace
} // namespace qm::test
