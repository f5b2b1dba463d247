// The industry's page rules on small scripts: a page holds its lines below the page number, a
// continued part opens its page without a blank line, and paragraphs and speeches are divided
// only at sentence ends with two lines on each side.
#include "pagination_fixture.h"

namespace qm::test {
namespace {

using T = std::vector<std::string>;
constexpr ElementType A = Type::Action, H = Type::SceneHeading, N = Type::CharacterName, D = Type::Dialogue,
                      P = Type::Parenthetical, Tr = Type::Transition;

struct RuleCase {
    const char* name;
    std::vector<Piece> script;
    T expected;
    uint16_t pages;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class IndustryRules : public PaginationTest, public ::testing::WithParamInterface<RuleCase> {
protected:
    void SetUp() override
    {
        PaginationTest::SetUp();
        gSettings.PageRules = PageRules::Industry;  // the rules, in the fixture's narrow formats
        gSettings.ActionSplitMode = gSettings.SpeechSplitMode = 1;
    }
};

TEST_P(IndustryRules, PlacesTheBreaks)
{
    const RuleCase& c = GetParam();
    Build(c.script);
    const T written = WritersScript();
    Paginate();
    EXPECT_EQ(Layout(), c.expected);
    EXPECT_EQ(PageCount, c.pages);
    ExpectSound("Paginate");
    Unpaginate();
    EXPECT_EQ(WritersScript(), written) << "taking the breaks out gives back the writer's script";
}

// Pages of 12 lines: the page number and the blank under it, then ten lines; four words a line.
const RuleCase RuleCases[] = {
    // The page ends exactly at its tenth line: "(MORE)" takes none of them.
    {"SpeechSplitsAtItsLastFullSentenceThatFits",
     {{A, LinesOfText(3)}, {N, "ANNA"}, {D, LinesOfText(8, {2, 4, 6})}, {A, LinesOfText(1)}},
     {"A3", "N1", "D4", "=19 p2", "N1(20)", "D4", "A1"}, 2},
    {"SpeechWithoutASentenceEndMovesWhole",
     {{A, LinesOfText(3)}, {N, "ANNA"}, {D, LinesOfText(6)}, {A, LinesOfText(1)}},
     {"A3", "=18 p2", "N1", "D6", "A1"}, 2},
    {"SpeechKeepsTwoLinesOnEachSide",
     {{A, LinesOfText(3)}, {N, "ANNA"}, {D, LinesOfText(6, {1, 5})}, {A, LinesOfText(1)}},
     {"A3", "=18 p2", "N1", "D6", "A1"}, 2},
    {"SpeechDividedAfterADialogueBeforeItsParenthetical",
     {{A, LinesOfText(3)}, {N, "ANNA"}, {D, LinesOfText(3)}, {P, "(beat)"}, {D, LinesOfText(3)}, {A, LinesOfText(1)}},
     {"A3", "N1", "D3", "=16 p2", "N1(20)", "P1", "D3", "A1"}, 2},
    {"SpeechNeverDividedRightAfterAParenthetical",
     {{A, LinesOfText(3)}, {N, "ANNA"}, {D, LinesOfText(1)}, {P, "(beat)"}, {D, LinesOfText(4)}, {A, LinesOfText(1)}},
     {"A3", "=18 p2", "N1", "D1", "P1", "D4", "A1"}, 2},
    {"NameNeverLeftAlone",
     {{A, LinesOfText(7)}, {N, "ANNA"}, {D, LinesOfText(3, {1})}, {A, LinesOfText(1)}},
     {"A7", "=18 p2", "N1", "D3", "A1"}, 2},
    // The continued speech opens page 2 without a blank line: its name and nine lines fill it.
    {"ContinuedSpeechOpensItsPageWithoutABlankLine",
     {{A, LinesOfText(2)}, {N, "ANNA"}, {D, LinesOfText(13, {4})}, {A, LinesOfText(1)}},
     {"A2", "N1", "D4", "=19 p2", "N1(20)", "D9", "=18 p3", "A1"}, 3},
    {"ActionSplitsAtASentenceEndWithTwoLinesEachSide",
     {{A, LinesOfText(5)}, {A, LinesOfText(4, {2})}},
     {"A5", "A2", "=19 p2", "A2"}, 2},
    {"ActionWithoutRoomForTwoLinesMovesWhole",
     {{A, LinesOfText(5)}, {A, LinesOfText(6, {1, 5})}},
     {"A5", "=18 p2", "A6"}, 2},
    {"ActionWithoutASentenceEndMovesWhole",
     {{A, LinesOfText(5)}, {A, LinesOfText(6)}},
     {"A5", "=18 p2", "A6"}, 2},
    {"HeadingNeverEndsAPage",
     {{A, LinesOfText(6)}, {H, "INT. HOUSE - DAY"}, {A, LinesOfText(4, {2})}},
     {"A6", "=18 p2", "H1b1", "A4"}, 2},
    {"HeadingKeepsTheFirstPartOfItsSpeech",
     {{A, LinesOfText(2)}, {H, "INT. HOUSE - DAY"}, {N, "ANNA"}, {D, LinesOfText(6, {2})}, {A, LinesOfText(1)}},
     {"A2", "H1b2", "N1", "D2", "=19 p2", "N1(20)", "D4", "A1"}, 2},
    {"HeadingMovesWithASpeechThatCannotStay",
     {{A, LinesOfText(5)}, {H, "INT. HOUSE - DAY"}, {N, "ANNA"}, {D, LinesOfText(4, {2})}, {A, LinesOfText(1)}},
     {"A5", "=18 p2", "H1b1", "N1", "D4", "A1"}, 2},
    // The paragraph before the transition could be split, but goes on whole with it.
    {"TransitionNeverStartsAPage",
     {{A, LinesOfText(5)}, {A, LinesOfText(3, {2})}, {Tr, "CUT TO:"}},
     {"A5", "=18 p2", "A3", "T1"}, 2},
    // Two speeches side by side take the lines of the taller one: five here, not seven.
    {"DualDialogueTakesTheTallerColumn",
     {{A, LinesOfText(3)}, {N, "ANNA"}, {D, LinesOfText(1)}, {N, "BEN", PlainNameSuffix, true}, {D, LinesOfText(4)},
      {A, LinesOfText(1)}},
     {"A3", "N1", "D1", "N1", "D4", "=18 p2", "A1"}, 2},
    // Ben's speech alone could be divided after its second line; the pair moves whole.
    {"DualDialogueIsNeverSplit",
     {{A, LinesOfText(3)}, {N, "ANNA"}, {D, LinesOfText(2, {1})}, {N, "BEN", PlainNameSuffix, true},
      {D, LinesOfText(6, {2, 4})}, {A, LinesOfText(1)}},
     {"A3", "=18 p2", "N1", "D2", "N1", "D6", "A1"}, 2},
    {"TransitionTakesTheWholePairAlong",
     {{A, LinesOfText(4)}, {N, "ANNA"}, {D, LinesOfText(1)}, {N, "BEN", PlainNameSuffix, true}, {D, LinesOfText(2)},
      {Tr, "CUT TO:"}},
     {"A4", "=18 p2", "N1", "D1", "N1", "D2", "T1"}, 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, IndustryRules, ::testing::ValuesIn(RuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& i) { return std::string(i.param.name); });

} // namespace
} // namespace qm::test
