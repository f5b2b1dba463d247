// The writing aids that Enter, Tab and typing hand on to: the time of day offered for an
// unfinished heading, the openers for an empty one, a bare opener, the name extensions, the
// transitions of Ctrl-T, the shot openers, the end of an act, the names list and the '*' mark.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "features/offer_list.h"
#include "model/settings.h"
#include "support/scenario.h"

namespace qm::test {
namespace {

struct AidCase {
    const char* name;
    const char* keys;
    std::vector<std::string> expected;
    bool keepNameCase = false;
};

void PrintTo(const AidCase& c, std::ostream* os) { *os << c.name; }

class WritingAids : public ::testing::TestWithParam<AidCase> {};

TEST_P(WritingAids, DoWhatTheWriterMeant)
{
    const AidCase& c = GetParam();
    Scenario s;
    gSettings.KeepNameCase = c.keepNameCase;
    s.Play(c.keys);
    EXPECT_EQ(Trimmed(s.Elements()), c.expected);
}

// <Pause:2> is the writer hesitating; keys typed without it go straight on into the text. The
// offers end in "<Ne~vermind...>"; typing while one is shown goes on into the text.
INSTANTIATE_TEST_SUITE_P(
    Features, WritingAids,
    ::testing::Values(
        AidCase{"TimeOfDayOfferedWhenTheWriterHesitates", "INT. KITCHEN<Enter><Pause:2><Down><Enter>x",
                   {"Scene Heading\t18\tINT. KITCHEN - NIGHT", "Action\t18\tx"}},
        AidCase{"TimeOfDayAfterADash", "INT. KITCHEN -<Enter><Pause:2><Enter>x",
                   {"Scene Heading\t18\tINT. KITCHEN - DAY", "Action\t18\tx"}},
        AidCase{"NevermindLeavesTheHeading", "INT. KITCHEN<Enter><Pause:2><Up><Enter>x",
                   {"Scene Heading\t18\tINT. KITCHEN", "Action\t18\tx"}},
        // The writer who goes on typing while an offer is shown loses no key: the offer goes and
        // the keys go into the script.
        AidCase{"TypingPastTheTimeOfDayStartsTheAction", "INT. KITCHEN<Enter><Pause:2>Vera waits.",
                   {"Scene Heading\t18\tINT. KITCHEN", "Action\t18\tVera waits."}},
        AidCase{"TabPastTheOpenersStartsAName", "CUT TO:<Pause:2><Tab>mary",
                   {"Transition\t18\tCUT TO:", "Character Name\t18\tMARY"}},
        AidCase{"BackspacePastTheTimeOfDayGoesBackToTheHeading", "INT. KITCHEN<Enter><Pause:2><BS>x",
                   {"Scene Heading\t18\tINT. KITCHENx"}},
        AidCase{"TypingPastTheOpenersWritesTheHeading", "CUT TO:<Pause:2>INT. DINER - NIGHT<Enter>Rain.",
                   {"Transition\t18\tCUT TO:", "Scene Heading\t18\tINT. DINER - NIGHT", "Action\t18\tRain."}},
        AidCase{"EscapeLeavesTheHeading", "INT. KITCHEN<Enter><Pause:2><Esc>x",
                   {"Scene Heading\t18\tINT. KITCHEN", "Action\t18\tx"}},
        AidCase{"ACompleteHeadingOffersNothing", "INT. KITCHEN - DAY<Enter><Pause:2>x",
                   {"Scene Heading\t18\tINT. KITCHEN - DAY", "Action\t18\tx"}},
        AidCase{"NoHesitationNoOffer", "INT. KITCHEN<Enter>x",
                   {"Scene Heading\t18\tINT. KITCHEN", "Action\t18\tx"}},
        AidCase{"OpenersOfferedForAnEmptyHeading", "CUT TO:<Pause:2><Down><Enter>PARK",
                   {"Transition\t18\tCUT TO:", "Scene Heading\t18\tEXT. PARK"}},
        AidCase{"BareOpenerWaitsForThePlace", "int.<Enter>HALL", {"Scene Heading\t18\tINT. HALL"}},
        AidCase{"NameExtension", "<Tab>mary(<Down><Enter><Enter>Hi.",
                   {"Character Name\t3\tMARY", "Dialogue\t18\tHi."}},
        // The blank typed before '(' goes when the extension is chosen: the name goes on at once.
        AidCase{"NameExtensionAfterABlank", "<Tab>ruth (<Enter>s<Enter>Hi.",
                   {"Character Name\t0\tRUTHS", "Dialogue\t18\tHi."}},
        AidCase{"NameExtensionTakenAway", "<Tab>mary(<Enter>(<Up><Up><Enter><Enter>Hi.",
                   {"Character Name\t18\tMARY", "Dialogue\t18\tHi."}},
        AidCase{"TransitionFromCtrlT", "He waits.<C-t><Down><Enter>EXT. PARK",
                   {"Action\t18\tHe waits.", "Transition\t18\tDISSOLVE TO:", "Scene Heading\t18\tEXT. PARK"}},
        AidCase{"ShotOpenerFromCtrlO", "He waits.<C-o><Enter>the door",
                   {"Action\t18\tHe waits.", "Shot\t18\tANGLE ON the door"}},
        AidCase{"EndOfActOpensTheNextAct", "end of act<Enter>INT. HALL",
                   {"End of Act\t18\tEND OF", "New Act\t18\tACT", "Scene Heading\t18\tINT. HALL"}},
        AidCase{"NamesListWritesTheNameAsWritten", "<Tab>o'brien<Enter>Hi.<Enter>Then <C-c><Enter>",
                   {"Character Name\t18\tO'BRIEN", "Dialogue\t18\tHi.", "Action\t18\tThen O'Brien"}},
        AidCase{"NamesListKeepsTheCase", "<Tab>o'brien<Enter>Hi.<Enter>Then <C-c><Enter>",
                   {"Character Name\t18\tO'BRIEN", "Dialogue\t18\tHi.", "Action\t18\tThen O'BRIEN"}, true},
        AidCase{"StarMarksTheElement", "He waits.*", {"Action\t18\t*He waits."}},
        AidCase{"SecondStarTakesTheMarkAway", "He waits.**", {"Action\t18\tHe waits."}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

// Letters typed past an offer made on a pause go into the script, so its rows promise no hot
// keys; only "<Ne~vermind...>" keeps its marker.
TEST(HesitationOffers, ShowNoHotKeys)
{
    for (const char* keys : {"CUT TO:<Pause:2><Esc>", "INT. KITCHEN<Enter><Pause:2><Esc>"}) {
        Scenario s;
        s.Play(keys);
        int rows = 0;
        for (int line = 1; line < MessageLineCount && !MessageLines[line].Empty(); ++line, ++rows) {
            if (MessageLines[line].View() == NevermindRow)
                continue;
            EXPECT_EQ(MessageLines[line].View().find('~'), std::string_view::npos) << keys << ": " << line;
        }
        EXPECT_GT(rows, 2) << keys << ": the offer was made";
    }
}

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

// The chosen extension stands one blank after the name, with the cursor at the name's end.
TEST(NameExtension, StandsOneBlankAfterTheName)
{
    Scenario s;
    s.Play("x<Tab>ruth (<Enter>");
    EXPECT_EQ(s.Row(4), "                             RUTH (V.O.)");
    EXPECT_NE(s.Row(24).find("Pos:39 "), std::string::npos) << s.Row(24);  // after the H of RUTH
}

} // namespace
} // namespace qm::test
