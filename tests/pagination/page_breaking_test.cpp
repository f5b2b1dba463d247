// Page breaking on small scripts: which groups fill a page, where paragraphs and speeches are
// split, how the breaks are coded and numbered.
#include <functional>

#include "files/script_file.h"
#include "pagination_fixture.h"

namespace qm::test {
namespace {

using T = std::vector<std::string>;
constexpr ElementType A = Type::Action, H = Type::SceneHeading, N = Type::CharacterName, D = Type::Dialogue,
                      P = Type::Parenthetical, Tr = Type::Transition, F = Type::ForcedPageBreak,
                      L = Type::LockedPageBreak, L2 = Type::LockedPageBreak2;

struct BreakCase {
    const char* name;
    // Changes the fixture's settings for this case; nullptr keeps them as SetUp left them.
    std::function<void(Settings&)> settings;
    std::vector<Piece> script;
    // The layout in the words of Describe. The number after "=" tells how the automatic break fell
    // in these cases: 18 before a group that moves whole, 19 inside a divided paragraph, 16
    // between two elements of one speech, and 20 before a further Dialogue that loses its blank
    // line at the top of the page. "N1(20)" is the character name repeated above the rest of a
    // speech.
    T expected;
    // Lettered pages do not add to this count: the case that ends on page 2B expects 2, and the
    // one with page 1A expects 1.
    uint16_t pages;
};

void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

// Both parameterized tests below run on every row of the table, so a new case is checked for its
// breaks and also for being undone, saved and read back.
class PageBreaking : public PaginationTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(PageBreaking, PlacesTheBreaks)
{
    const BreakCase& c = GetParam();
    // Calling an empty std::function throws, so the rows with nullptr have to be passed over. The
    // settings go in before Build so that wrapping, grouping and pagination all work under the
    // same ones.
    if (c.settings)
        c.settings(gSettings);
    Build(c.script);
    Paginate();
    EXPECT_EQ(Layout(), c.expected);
    EXPECT_EQ(PageCount, c.pages);
    // The layout words show only types, counts and codes; this runs the invariant check over the
    // script itself, which could be broken while the words still match.
    ExpectSound("Paginate");
}

// A page holds 12 lines, two of them at the top; Action and Dialogue hold four words a line.
const BreakCase BreakCases[] = {
    {"FitsOnOnePage", nullptr,
     {{A, "FADE IN:"}, {H, "INT. HOUSE - DAY"}, {A, LinesOfText(1)}, {N, "ANNA"}, {D, LinesOfText(1)}},
     {"A1", "H1b2", "A1", "N1", "D1"}, 1},
    {"NameStaysWithItsSpeech", [](Settings& s) { s.SpeechSplitMode = 0; },
     {{A, LinesOfText(5)}, {N, "ANNA"}, {D, LinesOfText(3)}, {A, LinesOfText(1)}},
     {"A5", "=18 p2", "N1", "D3", "A1"}, 2},
    {"SpeechSplitAtSentenceEndUnderRepeatedName", nullptr,
     {{A, LinesOfText(3)}, {N, "ANNA"}, {D, LinesOfText(6, {3})}, {A, LinesOfText(1)}},
     {"A3", "N1", "D3", "=19 p2", "N1(20)", "D3", "A1"}, 2},
    {"SpeechWithoutSentenceEndSplitAtLineEndInMode2", nullptr,
     {{A, LinesOfText(3)}, {N, "ANNA"}, {D, LinesOfText(6)}, {A, LinesOfText(1)}},
     {"A3", "N1", "D4", "=19 p2", "N1(20)", "D2", "A1"}, 2},
    {"SpeechWithoutSentenceEndMovesWholeInMode1", [](Settings& s) { s.SpeechSplitMode = 1; },
     {{A, LinesOfText(3)}, {N, "ANNA"}, {D, LinesOfText(6)}, {A, LinesOfText(1)}},
     {"A3", "=18 p2", "N1", "D6", "A1"}, 2},
    {"SentenceOnFirstLineNeedsRelaxing", [](Settings& s) { s.SpeechSplitMode = 1; },
     {{A, LinesOfText(3)}, {N, "ANNA"}, {D, LinesOfText(6, {1})}, {A, LinesOfText(1)}},
     {"A3", "=18 p2", "N1", "D6", "A1"}, 2},
    {"RelaxedSplitTakesFirstLineSentence", [](Settings& s) { s.SpeechSplitMode = 1; s.RelaxSentenceSplit = true; },
     {{A, LinesOfText(3)}, {N, "ANNA"}, {D, LinesOfText(6, {1})}, {A, LinesOfText(1)}},
     {"A3", "N1", "D1", "=19 p2", "N1(20)", "D5", "A1"}, 2},
    {"ContdNameRepeatedWithMoreOfItsExtension", nullptr,
     {{A, LinesOfText(3)}, {N, "ANNA", 4}, {D, LinesOfText(6, {3})}, {A, LinesOfText(1)}},
     {"A3", "N1(4)", "D3", "=19 p2", "N1(5)", "D3", "A1"}, 2},
    {"ParentheticalGoesOnWithItsDialogue", [](Settings& s) { s.SpeechSplitMode = 1; },
     {{A, LinesOfText(5)}, {N, "ANNA"}, {D, LinesOfText(2)}, {P, "(beat)"}, {D, LinesOfText(2)}, {A, LinesOfText(1)}},
     {"A5", "N1", "D2", "=16 p2", "N1(20)", "P1", "D2", "A1"}, 2},
    {"NameAndParentheticalAloneMoveWhole", nullptr,
     {{A, LinesOfText(7)}, {N, "ANNA"}, {P, "(beat)"}, {D, LinesOfText(3)}, {A, LinesOfText(1)}},
     {"A7", "=18 p2", "N1", "P1", "D3", "A1"}, 2},
    {"DialogueLosesItsBlankLineAtTopOfPage", [](Settings& s) { s.SpeechSplitMode = 1; },
     {{A, LinesOfText(5)}, {N, "ANNA"}, {D, LinesOfText(2)}, {DialogueFollow, LinesOfText(3)}, {A, LinesOfText(1)}},
     {"A5", "N1", "D2", "=20 p2", "N1(20)", "D3", "A1"}, 2},
    // The blank line before the speech's last Dialogue takes a line of the page too: only one line
    // of it would fit, so the speech is divided before it.
    {"TheLastDialoguesBlankLineIsCountedWhenItIsSplit", nullptr,
     {{A, LinesOfText(3)}, {N, "ANNA"}, {D, LinesOfText(2)}, {DialogueFollow, LinesOfText(6)}, {A, LinesOfText(1)}},
     {"A3", "N1", "D2", "=20 p2", "N1(20)", "D6", "A1"}, 2},
    {"DivisionBetweenDialoguesWithoutBlankLine", [](Settings& s) { s.SpeechSplitMode = 1; },
     {{A, LinesOfText(5)}, {N, "ANNA"}, {D, LinesOfText(2)}, {D, LinesOfText(3)}, {A, LinesOfText(1)}},
     {"A5", "N1", "D2", "=16 p2", "N1(20)", "D3", "A1"}, 2},
    {"ActionSplitAfterLastSentenceThatFits", [](Settings& s) { s.ActionSplitMode = 1; },
     {{A, LinesOfText(3)}, {A, LinesOfText(8, {2, 4, 7})}},
     {"A3", "A4", "=19 p2", "A4"}, 2},
    {"ActionSplitAtLineEndInMode3", [](Settings& s) { s.ActionSplitMode = 3; },
     {{A, LinesOfText(4)}, {A, LinesOfText(5)}},
     {"A4", "A3", "=19 p2", "A2"}, 2},
    {"ActionNeverSplitInMode0", [](Settings& s) { s.ActionSplitMode = 0; },
     {{A, LinesOfText(4)}, {A, LinesOfText(5)}},
     {"A4", "=18 p2", "A5"}, 2},
    {"HeadingMovesWithActionThatCannotKeepTwoLines", [](Settings& s) { s.ActionSplitMode = 3; },
     {{A, LinesOfText(6)}, {H, "INT. HOUSE - DAY"}, {A, LinesOfText(4)}},
     {"A6", "=18 p2", "H1b1", "A4"}, 2},
    {"HeadingKeepsTheFirstPartOfItsSplitAction", [](Settings& s) { s.ActionSplitMode = 3; },
     {{A, LinesOfText(2)}, {H, "INT. HOUSE - DAY"}, {A, LinesOfText(6)}},
     {"A2", "H1b2", "A3", "=19 p2", "A3"}, 2},
    {"TransitionTakesTheGroupBeforeItAlong", nullptr,
     {{A, LinesOfText(5)}, {A, LinesOfText(3)}, {Tr, "CUT TO:"}},
     {"A5", "=18 p2", "A3", "T1"}, 2},
    {"TransitionMayStartAPage", [](Settings& s) { s.TransitionMayStartPage = true; },
     {{A, LinesOfText(5)}, {A, LinesOfText(3)}, {Tr, "CUT TO:"}},
     {"A5", "A3", "=18 p2", "T1"}, 2},
    {"TransitionAfterGroupOpeningThePageStartsTheNextOne", [](Settings& s) { s.ActionSplitMode = 0; },
     {{A, LinesOfText(9)}, {Tr, "CUT TO:"}},
     {"A9", "=18 p2", "T1"}, 2},
    {"ForcedBreakTakesNextNumberAndOpeningLines", [](Settings& s) { s.OpeningPageLines = 1; s.ActionSplitMode = 0; },
     {{A, LinesOfText(2)}, {F, " "}, {A, LinesOfText(2)}, {A, LinesOfText(6)}, {A, LinesOfText(1)}},
     {"A2", "F p2", "A2", "=18 p3", "A6", "A1"}, 3},
    {"LockedPagesAreLettered",
     [](Settings& s) { s.PagesLocked = true; s.ActionSplitMode = 0; },
     {{A, LinesOfText(9)}, {L, " "}, {A, LinesOfText(9)}, {A, LinesOfText(9)}, {A, LinesOfText(9)}},
     {"A9", "L p2", "A9", "=18 p2A", "A9", "=18 p2B", "A9"}, 2},
    {"SecondLockLevelLettersFromItsOwnLetter",
     [](Settings& s) { s.PagesLocked = s.PagesLockedTwice = true; s.ActionSplitMode = 0; },
     {{A, LinesOfText(9)}, {L, " "}, {A, LinesOfText(9)}, {A, LinesOfText(9)}, {A, LinesOfText(9)}},
     {"A9", "L p2", "A9", "=18 p2N", "A9", "=18 p2O", "A9"}, 2},
    {"LockedPageBreak2TakesALetterWithoutANewPage", [](Settings& s) { s.ActionSplitMode = 0; },
     {{A, LinesOfText(3)}, {L2, " "}, {A, LinesOfText(3)}},
     {"A3", "M p1A", "A3"}, 1},
    {"ShortenedPagesHoldTwoLinesFewer", [](Settings& s) { s.ShortenPages = true; s.ActionSplitMode = 0; },
     {{A, LinesOfText(5)}, {A, LinesOfText(3)}},
     {"A5", "=18 p2", "A3"}, 2},
};

// Taking the breaks out gives back exactly what the writer wrote, and paginating again gives the
// same pages.
TEST_P(PageBreaking, UnpaginateGivesBackTheWritersScript)
{
    const BreakCase& c = GetParam();
    if (c.settings)
        c.settings(gSettings);
    Build(c.script);
    // This has to come before Paginate, since the list would otherwise hold the breaks, the
    // repeated names and the divided paragraphs too.
    T written = WritersScript();
    Paginate();
    T paginated = Layout();
    // Saved while the breaks are in. The same text is expected once they are out, so the file must
    // not depend on whether the script is paginated.
    std::string saved = WriteScriptText();
    Unpaginate();
    // A split Action such as "A4", "=19 p2", "A4" has to be one eight-line element again, and a
    // repeated name has to be gone. Spacing is compared too, so a heading that lost a blank line
    // at the top of a page must have it back.
    EXPECT_EQ(WritersScript(), written);
    EXPECT_EQ(WriteScriptText(), saved) << "the file of the paginated script";
    ExpectSound("Unpaginate");
    // A second run from the restored script shows that the first left nothing behind that moves a
    // break.
    Paginate();
    EXPECT_EQ(Layout(), paginated);
    // The file opens as the writer's script, which paginates to the same pages.
    ScriptFault fault;
    // An assertion, because the comparisons after it mean nothing if the text was not read; the
    // fault gives the line and the reason.
    ASSERT_TRUE(ReadScriptText(saved, fault)) << fault.Line << ": " << fault.What;
    EXPECT_EQ(WritersScript(), written);
    Paginate();
    EXPECT_EQ(Layout(), paginated);
}

// The row's name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PageBreaking, ::testing::ValuesIn(BreakCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaginationTest, ExcludedLettersAreSkippedOnLockedPages)
{
    // With no locked break in the script, the pages that follow page 1 keep its number and take
    // letters.
    gSettings.PagesLocked = true;
    // Keeps each nine-line Action whole, so every one fills a page of its own and two breaks are
    // needed.
    gSettings.ActionSplitMode = 0;
    ExcludedLetters.set('B');
    Build({{A, LinesOfText(9)}, {A, LinesOfText(9)}, {A, LinesOfText(9)}});
    Paginate();
    // The first added page is 1A. The next would be 1B, but B is excluded, so it becomes 1C.
    EXPECT_EQ(Layout(), (T{"A9", "=18 p1A", "A9", "=18 p1C", "A9"}));
}

TEST_F(PaginationTest, HeadingAtTopOfPageKeepsOneBlankLine)
{
    gSettings.ActionSplitMode = 0;
    Build({{A, LinesOfText(8)}, {H, "INT. HOUSE - DAY"}, {A, LinesOfText(2)}});
    Element* heading = FirstElement->Next;
    // Checked before paginating, so that the "b1" expected below is known to come from pagination
    // and not from the format the heading was built with.
    EXPECT_EQ(SpacingTens(heading->Format), 2);
    Paginate();
    // Eight lines, two blank lines and the heading make 11, one more than the ten lines of script
    // a page holds, so the heading opens page 2 and gives up one of its two blank lines there.
    EXPECT_EQ(Layout(), (T{"A8", "=18 p2", "H1b1", "A2"}));
}

} // namespace
} // namespace qm::test
