// A short scene typed the way a writer types it, checked element by element with the typing
// options on and off: the elements, their types, capitals and continuation marks must be what a
// screenplay needs in every case.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "model/settings.h"
#include "support/scenario.h"

namespace qm::test {
namespace {

// A heading, action, three speeches by two speakers (one with a parenthetical, the last one
// resumed after an action), a transition and the next heading. Names are typed in small letters
// and the transition is typed straight into the line after the speech's Action.
constexpr const char* SceneKeys =
    "INT. KITCHEN - NIGHT<Enter>"
    "Mary waits by the stove.<Tab>"
    "mary<Enter>Where were you?<Tab>"
    "john<Enter>(quietly<Enter>Out.<Enter>"
    "He sits.<Tab>"
    "john<Enter>All night.<Enter>"
    "CUT TO:"
    "EXT. STREET - DAY<Enter>"
    "Rain.";

struct Options {
    const char* name;
    bool smartFlow, nameCompletion, plainParens, continuedAfterName;
};

void PrintTo(const Options& c, std::ostream* os) { *os << c.name; }

// Suffix codes: 18 a plain element, 19 marked CONT'D.
std::vector<std::string> ExpectedScene(const Options& o)
{
    std::vector<std::string> e = {
        "Scene Heading\t18\tINT. KITCHEN - NIGHT",
        "Action\t18\tMary waits by the stove.",
        "Character Name\t18\tMARY",
        "Dialogue\t18\tWhere were you?",
        "Character Name\t18\tJOHN",
    };
    if (o.plainParens) {
        e.push_back("Parenthetical\t18\tquietly");
        e.push_back("Dialogue\t18\tOut.");
    } else {
        e.push_back("Dialogue\t18\t(quietly) Out.");
    }
    e.push_back("Action\t18\tHe sits.");
    e.push_back("Character Name\t19\tJOHN");
    if (!o.continuedAfterName)
        e.push_back("Parenthetical\t19\tCONT'D");
    e.push_back("Dialogue\t18\tAll night.");
    e.push_back("Transition\t18\tCUT TO:");
    e.push_back("Scene Heading\t18\tEXT. STREET - DAY");
    e.push_back("Action\t18\tRain.");
    return e;
}

class TypingAScene : public ::testing::TestWithParam<Options> {};

TEST_P(TypingAScene, GivesTheElementsAScreenplayNeeds)
{
    const Options& o = GetParam();
    Scenario s;
    gSettings.SmartFlow = o.smartFlow;
    gSettings.NameCompletion = o.nameCompletion;
    gSettings.PlainParensInDialogue = o.plainParens;
    gSettings.ContinuedAfterName = o.continuedAfterName;
    s.Play(SceneKeys);
    EXPECT_EQ(Trimmed(s.Elements()), ExpectedScene(o));
    EXPECT_EQ(s.ErrorBeeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Options, TypingAScene,
                         ::testing::Values(Options{"AllOn", true, true, true, true},
                                           Options{"SmartFlowOff", false, true, true, true},
                                           Options{"NameCompletionOff", true, false, true, true},
                                           Options{"InlineParentheses", true, true, false, true},
                                           Options{"ContinuationParenthetical", true, true, true, false},
                                           Options{"AllOff", false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qm::test
