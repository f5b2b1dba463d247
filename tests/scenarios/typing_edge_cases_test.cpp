// The edges of typing, Enter and recognition, each played through the real command cycle: the
// length limit, parentheses inside a speech, FADE IN:, transition lengths, the continuation
// parenthetical, and the name list opened by a name's first letter.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "display/display.h"
#include "editing/dispatcher.h"
#include "editing/editing_fixture.h"
#include "files/script_file.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "pagination/element_linking.h"
#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm::test {
namespace {

bool ScreenShows(const Scenario& s, const std::string& text)
{
    for (int row = 1; row <= 25; ++row)
        if (s.Row(row).find(text) != std::string::npos)
            return true;
    return false;
}

std::string TextOf(const std::string& listed) { return listed.substr(listed.rfind('\t') + 1); }

// ---- the length limit ----

struct LengthCase {
    ElementType type;
    int length;
    const char* keys;
    size_t expectedLength;
    bool warned;
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << ElementTypeName(c.type) << " of " << c.length << " characters, keys " << c.keys; }

class LengthLimit : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LengthLimit, AcceptsTheCharacterThatMakes2401AndRefusesTheNext)
{
    const LengthCase& c = GetParam();
    Scenario s;
    // Words, so that line breaking never has to put soft hyphens into the text.
    std::string text;
    while (static_cast<int>(text.size()) < c.length)
        text += "word ";
    text.resize(c.length);
    text.back() = 'x';
    test::BuildScript({{c.type, text.c_str()}});
    s.Play(c.keys);
    auto elements = Trimmed(s.Elements());
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(TextOf(elements.back()).size(), c.expectedLength);
    EXPECT_EQ(ScreenShows(s, "This would make the element too long."), c.warned);
}

INSTANTIATE_TEST_SUITE_P(Typing, LengthLimit,
                         ::testing::Values(LengthCase{Type::Action, 2400, "b", 2401, false},
                                           LengthCase{Type::Action, 2401, "b", 2401, true},
                                           // '(' in a speech of any length becomes a Parenthetical
                                           // before it; the speech keeps all its text.
                                           LengthCase{Type::Dialogue, 2401, "(", 2401, false}));

// A word too long for any line, as a file may hold it: the soft hyphens the layout puts in never
// count against the writer's 2400 characters.
TEST(Typing, AWordAtTheLimitTakesTheCharacterThatMakes2401)
{
    Scenario s;
    test::BuildScript({{Type::Action, std::string(2400, 'x').c_str()}});
    s.Play("bb");
    auto elements = Trimmed(s.Elements());
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(TextOf(elements[0]), "b" + std::string(2400, 'x'));
    EXPECT_TRUE(ScreenShows(s, "This would make the element too long."));
}

// ---- parentheses written inside a speech ----

struct ParenCase {
    const char* name;
    const char* text;
    const char* keys;
    const char* expected;
};

void PrintTo(const ParenCase& c, std::ostream* os) { *os << c.name; }

class InlineParentheses : public ::testing::TestWithParam<ParenCase> {};

TEST_P(InlineParentheses, KeepOneBlankOnEachSide)
{
    const ParenCase& c = GetParam();
    Scenario s;
    gSettings.PlainParensInDialogue = false;
    test::BuildScript({{Type::Dialogue, c.text}});
    s.Play(c.keys);
    auto elements = Trimmed(s.Elements());
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0], std::string("Dialogue\t18\t") + c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Typing, InlineParentheses,
    ::testing::Values(
        // The cursor stands after the blank that follows "Hello"; 'x' shows where it is left.
        ParenCase{"OpenBetweenWords", "Hello there", "<Right><Right><Right><Right><Right><Right>(x", "Hello (x) there"},
        ParenCase{"OpenAtTheStart", "Go.", "(x", "(x) Go."},
        ParenCase{"OpenAtTheEnd", "Go.", "<End>(x", "Go. (x)"},
        ParenCase{"CloseAfterThreeBlanks", "(softly   ", "<End>)Go", "(softly) Go"},
        // A writer types the parenthetical through: the ')' that '(' put in is stepped over, and
        // the blank typed after it is not doubled.
        ParenCase{"TypedThroughAtTheEnd", "Where is it", "<End> (angrily) now?", "Where is it (angrily) now?"},
        ParenCase{"TypedThroughInTheMiddle", "Fine there", "<Right><Right><Right><Right><Right>(beat) ",
                  "Fine (beat) there"},
        ParenCase{"ClosedTwiceClosesOnce", "Go", "<End> (beat<Right>)x", "Go (beat) x"},
        ParenCase{"EnterStepsOverTheClose", "(softly)Go",
                  "<Right><Right><Right><Right><Right><Right><Right><Enter>", "(softly) Go"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- recognition by the text ----

struct RecognitionCase {
    const char* name;
    std::vector<std::pair<ElementType, const char*>> script;
    std::string keys;
    std::vector<std::string> expected;
};

void PrintTo(const RecognitionCase& c, std::ostream* os) { *os << c.name; }

class Recognition : public ::testing::TestWithParam<RecognitionCase> {};

TEST_P(Recognition, GivesTheElementItsType)
{
    const RecognitionCase& c = GetParam();
    Scenario s;
    if (!c.script.empty()) {
        // BuildScript takes an initializer list; the cases hold at most two elements.
        if (c.script.size() == 1)
            test::BuildScript({{c.script[0].first, c.script[0].second}});
        else
            test::BuildScript({{c.script[0].first, c.script[0].second}, {c.script[1].first, c.script[1].second}});
        // The writer starts at the top of the script.
        test::GoTo(FirstElement);
        CursorPos = 0;
    }
    s.Play(c.keys);
    EXPECT_EQ(Trimmed(s.Elements()), c.expected);
}

const std::string Long30 = std::string(26, 'X') + " TO:";  // 30 characters: a transition
const std::string Long31 = std::string(27, 'X') + " TO:";  // 31 characters: too long for one

INSTANTIATE_TEST_SUITE_P(
    Typing, Recognition,
    ::testing::Values(
        RecognitionCase{"FadeInOpensTheFirstScene",
                        {},
                        "fade in:INT. HALL - DAY",
                        {"Action\t18\tFADE IN:", "Scene Heading\t18\tINT. HALL - DAY"}},
        RecognitionCase{"FadeInAgainBeforeAHeadingAddsNone",
                        {{Type::Action, "fade in"}, {Type::SceneHeading, "INT. HALL - DAY"}},
                        "<End>:",
                        {"Action\t18\tFADE IN:", "Scene Heading\t18\tINT. HALL - DAY"}},
        RecognitionCase{"SevenCharacterTransition", {}, "CUT TO:", {"Transition\t18\tCUT TO:", "Scene Heading\t18\t"}},
        RecognitionCase{"ThirtyCharacterTransition",
                        {},
                        Long30,
                        {"Transition\t18\t" + Long30, "Scene Heading\t18\t"}},
        RecognitionCase{"ThirtyOneCharactersStayAction", {}, Long31, {"Action\t18\t" + Long31}},
        RecognitionCase{"TransitionWord", {}, "fade to black.", {"Transition\t18\tfade to black.", "Scene Heading\t18\t"}},
        RecognitionCase{"ShotOpener", {}, "ANGLE ON the door", {"Shot\t18\tANGLE ON the door"}},
        RecognitionCase{"AWordBeginningLikeAnOpenerStaysAction", {}, "Povertyville sleeps.",
                        {"Action\t18\tPovertyville sleeps."}},
        RecognitionCase{"PrologueWord", {}, "prologue", {"Prologue\t18\tprologue"}},
        RecognitionCase{"NewSceneLeftAloneInASceneInfo",
                        {{Type::SceneInfo, "NEWSCEN"}},
                        "<End>E",
                        {"Scene Info\t18\tNEWSCENE"}},
        // Enter on the only, empty Action asks "Put in 'FADE IN:'?".
        RecognitionCase{"FadeInQuestionYes", {}, "<Enter>y", {"Action\t18\tFADE IN:", "Scene Heading\t18\t"}},
        RecognitionCase{"FadeInQuestionNo", {}, "<Enter>n", {"Scene Heading\t18\t"}},
        // With SmartFlow on, Enter on an empty heading offers the openers and stays in it.
        RecognitionCase{"EnterOnEmptyHeadingStaysInIt",
                        {{Type::SceneHeading, ""}, {Type::Action, "Rain."}},
                        "<Enter>x",
                        {"Scene Heading\t18\tx", "Action\t18\tRain."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnterKey, WithoutSmartFlowAnEmptyHeadingGoesIntoTheActionAfterIt)
{
    Scenario s;
    gSettings.SmartFlow = false;
    test::BuildScript({{Type::SceneHeading, ""}, {Type::Action, "Rain."}});
    test::GoTo(FirstElement);
    CursorPos = 0;
    s.Play("<Enter>x");
    EXPECT_EQ(Trimmed(s.Elements()), (std::vector<std::string>{"Scene Heading\t18\t", "Action\t18\txRain."}));
}

// The act words of an End of Act are its decoration: the act it ends is named once.
TEST(Recognition, EndOfActNamesTheActItEnds)
{
    Scenario s;
    s.Play("NEWACT<Enter>INT. HALL - DAY<Enter>Rain.<Enter>end of act<Enter>INT. ROOF - NIGHT");
    auto elements = Trimmed(s.Elements());
    ASSERT_EQ(elements.size(), 6u);
    EXPECT_EQ(elements[3], "End of Act\t18\tEND OF");
    EXPECT_TRUE(ScreenShows(s, "END OF ACT ONE"));
    EXPECT_FALSE(ScreenShows(s, "ACT ACT"));
}

// The left margins of the New Act elements, in script order.
std::vector<int> ActMargins()
{
    std::vector<int> margins;
    for (const Element* e = FirstElement; e; e = e->Next)
        if (e->Format.Type == Type::NewAct)
            margins.push_back(e->Format.LeftMargin);
    return margins;
}

// An act numbered again because a new act went in before it stands centred for its new number at
// once, as it would be once the cursor came to it, and prints so.
TEST(Recognition, AnActNumberedAgainIsCentredForItsNewNumber)
{
    Scenario s;
    s.Play("NEWACT<Enter>INT. A - DAY<Enter>Ann waits.<Enter>NEWACT<Enter>INT. B - DAY<Enter>Ben waits.");
    ASSERT_TRUE(ScreenShows(s, "ACT TWO"));
    std::vector<int> before = ActMargins();
    ASSERT_EQ(before.size(), 2u);
    Element* ann = FirstElement;
    while (ann && !(ann->Text && std::string(ann->Text) == "Ann waits."))
        ann = ann->Next;
    ASSERT_NE(ann, nullptr);
    GoTo(ann);
    s.Play("<End><Enter>NEWACT<Enter>INT. C - DAY<Enter>Cal waits.");
    ASSERT_TRUE(ScreenShows(s, "ACT THREE"));
    std::vector<int> after = ActMargins();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_NE(after[2], before[1]) << "ACT THREE is wider than ACT TWO was";
    for (Element* e = FirstElement; e; e = e->Next) {
        if (e->Format.Type != Type::NewAct)
            continue;
        GoTo(e);
        DrawElement(true);
    }
    EXPECT_EQ(ActMargins(), after);
}

// A line that becomes a transition opens its own layout group; the lines after it in its old
// group must follow it there, or the groups no longer run in script order. (Keys found by the
// random key driver: they leave an Action inside the speech's group before " TO:" is typed.)
TEST(Recognition, ATransitionTypedInsideAGroupKeepsTheGroupsInScriptOrder)
{
    Scenario s;
    gSettings.NameCompletion = false;
    gSettings.PlainParensInDialogue = false;
    gSettings.DialogueAfterDialogue = true;
    test::StartWith({{Type::SceneHeading, "INT. KITCHEN - NIGHT"},
                     {Type::Action, "Rain hits the window."},
                     {Type::CharacterName, "MARY"},
                     {Type::Dialogue, "You came back."}});
    AfterEachCommand = [] { ASSERT_EQ(test::ModelCheck(), ""); };
    s.Play("<Enter><Left> TO:ACTINFO<Enter><C-o><Esc><Tab><Enter><Enter> TO:a");
    AfterEachCommand = nullptr;
    EXPECT_EQ(test::ModelCheck(), "");
}

TEST(Recognition, LockedScenesMakeALockedScene2)
{
    Scenario s;
    gSettings.ScenesLocked = gSettings.ScenesLockedTwice = true;
    s.Play("INT. HALL - DAY");
    EXPECT_EQ(Trimmed(s.Elements()), std::vector<std::string>{"Locked Scene2\t18\tINT. HALL - DAY"});
}

// A heading started while scenes are locked or revisions are marked is the writer's new scene:
// only a heading of the script that the writer empties stands for an omitted scene.
TEST(Recognition, AHeadingStartedAfterTextIsNoOmittedScene)
{
    struct Case {
        const char* name;
        bool revisions;  // revision marking instead of locked scenes
        const char* keys;
        const char* heading;
    } cases[] = {
        {"Ctrl-S after an action, scenes locked", false, "A dog barks.<C-s>ext. yard - night<Enter>Quiet.",
         "Locked Scene\t18\text. yard - night"},
        {"Ctrl-S after an action, revisions marked", true, "A dog barks.<C-s>ext. yard - night<Enter>Quiet.",
         "Scene Heading\t18\t*ext. yard - night"},
        {"after a transition", false, "CUT TO:ext. yard - night<Enter>Quiet.", "Locked Scene\t18\text. yard - night"},
        {"after FADE IN:", false, "FADE IN:ext. yard - night<Enter>Quiet.", "Locked Scene\t18\text. yard - night"},
    };
    for (const Case& c : cases) {
        Scenario s;
        gSettings.ScenesLocked = !c.revisions;
        gSettings.RevisionMarking = c.revisions;
        s.Play(c.keys);
        auto elements = Trimmed(s.Elements());
        ASSERT_EQ(elements.size(), 3u) << c.name;
        EXPECT_EQ(elements[1], c.heading) << c.name;
    }
}

TEST(Recognition, AnEmptiedHeadingOfTheScriptKeepsItsPlaceAsAnOmittedScene)
{
    Scenario s;
    test::BuildScript({{Type::Action, "Rain."}, {Type::SceneHeading, "EXT. YARD - NIGHT"}, {Type::Action, "Quiet."}});
    gSettings.ScenesLocked = true;
    s.Play("<Down><C-End><Down>");
    EXPECT_EQ(Trimmed(s.Elements()), (std::vector<std::string>{"Action\t18\tRain.", "Scene Heading\t18\tOMITTED",
                                                                "Action\t18\tQuiet."}));
}

// "FADE IN:" put in by the question of Ctrl-T on an empty script is the one typed.
TEST(Recognition, FadeInFromCtrlTIsTheTypedOne)
{
    std::vector<std::string> written;
    for (const char* keys : {"<C-t>yext. yard - night", "FADE IN:ext. yard - night"}) {
        Scenario s;
        s.Play(keys);
        written.push_back(WriteScriptText());
        EXPECT_EQ(FirstElement->Format.StyleCode, gSettings.FadeInFormat.StyleCode) << keys;
    }
    EXPECT_EQ(written[0], written[1]);
}

// ---- the continuation parenthetical of a resumed speech ----

struct ContinuationCase {
    const char* name;
    const char* keys;
    std::vector<std::string> expected;
    bool continuedAfterName = false;  // CONT'D after the name instead of a parenthetical
};

void PrintTo(const ContinuationCase& c, std::ostream* os) { *os << c.name; }

class ContinuationParenthetical : public ::testing::TestWithParam<ContinuationCase> {};

TEST_P(ContinuationParenthetical, FollowsTheNamesMark)
{
    const ContinuationCase& c = GetParam();
    Scenario s;
    gSettings.ContinuedAfterName = c.continuedAfterName;
    s.Play(c.keys);
    EXPECT_EQ(Trimmed(s.Elements()), c.expected);
}

#define RESUMED "<Tab>mary<Enter>Hi.<Enter>She turns.<Tab>mary<Enter>Again."

INSTANTIATE_TEST_SUITE_P(
    Typing, ContinuationParenthetical,
    ::testing::Values(
        ContinuationCase{"AppearsWhenTheSpeakerResumes",
                         RESUMED,
                         {"Character Name\t18\tMARY", "Dialogue\t18\tHi.", "Action\t18\tShe turns.",
                          "Character Name\t19\tMARY", "Parenthetical\t19\tCONT'D", "Dialogue\t18\tAgain."}},
        // Another speaker put in before the resumed speech: MARY no longer continues.
        ContinuationCase{"GoesAwayWhenAnotherSpeakerComesBetween",
                         RESUMED "<Up><Up><Up><End><Tab>john<Enter>Yes.",
                         {"Character Name\t18\tMARY", "Dialogue\t18\tHi.", "Action\t18\tShe turns.",
                          "Character Name\t18\tJOHN", "Dialogue\t18\tYes.", "Character Name\t18\tMARY",
                          "Dialogue\t18\tAgain."}},
        // Entered from either side, the parenthetical keeps what is typed after its "CONT'D)".
        ContinuationCase{"KeepsAWordTypedAfterRightFromTheName",
                         RESUMED "<Up><Up><End><Right><Right>softly<Down>",
                         {"Character Name\t18\tMARY", "Dialogue\t18\tHi.", "Action\t18\tShe turns.",
                          "Character Name\t19\tMARY", "Parenthetical\t19\tCONT'D)softly", "Dialogue\t18\tAgain."}},
        ContinuationCase{"KeepsAWordTypedAfterLeftFromTheSpeech",
                         RESUMED "<Home><Left>softly<Down>",
                         {"Character Name\t18\tMARY", "Dialogue\t18\tHi.", "Action\t18\tShe turns.",
                          "Character Name\t19\tMARY", "Parenthetical\t19\tCONT'D)softly", "Dialogue\t18\tAgain."}},
        // With CONT'D after the name, the writer's own parenthetical under it is left alone.
        ContinuationCase{"AWritersParentheticalIsKeptUnderACueMarkedContd",
                         "<Tab>mary<Enter>Hi.<Enter>She turns.<Enter><Tab>mary<Enter>(softly)<Enter>Again.",
                         {"Character Name\t18\tMARY", "Dialogue\t18\tHi.", "Action\t18\tShe turns.",
                          "Character Name\t19\tMARY", "Parenthetical\t18\tsoftly", "Dialogue\t18\tAgain."},
                         true},
        ContinuationCase{"AWritersLongParentheticalKeepsAllItsText",
                         "<Tab>mary<Enter>Hi.<Enter>She turns.<Enter><Tab>mary<Enter>(to the window)<Enter>Again.",
                         {"Character Name\t18\tMARY", "Dialogue\t18\tHi.", "Action\t18\tShe turns.",
                          "Character Name\t19\tMARY", "Parenthetical\t18\tto the window", "Dialogue\t18\tAgain."},
                         true}),
    [](const auto& info) { return std::string(info.param.name); });

#undef RESUMED

// ---- the "Char Names" list opened by a name's first letter ----

struct InitialCase {
    const char* name;
    const char* initial;
    bool capitals;  // the Character Name format writes names in capitals
    bool opens;
};

void PrintTo(const InitialCase& c, std::ostream* os) { *os << c.name; }

class CharNamesInitial : public ::testing::TestWithParam<InitialCase> {};

TEST_P(CharNamesInitial, OpensForALetterWithNames)
{
    const InitialCase& c = GetParam();
    Scenario s;
    if (!c.capitals)
        gSettings.CharacterNameFormat.StyleCode = 0;
    s.Play(std::string("<Tab>eve<Enter>Hi.<Enter>Waits.<Tab>") + c.initial);
    EXPECT_EQ(ScreenShows(s, "Char Names"), c.opens);
}

INSTANTIATE_TEST_SUITE_P(Typing, CharNamesInitial,
                         ::testing::Values(InitialCase{"SmallLetter", "e", false, true},
                                           InitialCase{"Capital", "E", false, true},
                                           // é (82h) is not one of the initials; É (90h) is, and a
                                           // name format in capitals turns é into É as it is typed.
                                           InitialCase{"SmallAccented", "\xC3\xA9", false, false},
                                           InitialCase{"CapitalAccented", "\xC3\x89", false, true},
                                           InitialCase{"SmallAccentedInCapitals", "\xC3\xA9", true, true},
                                           InitialCase{"LetterWithoutNames", "x", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CharNamesList, BackspaceOnTheFirstLetterGoesOnAsBackspace)
{
    Scenario s;
    s.Play("<Tab>mary<Enter>Hi.<Enter>Waits.<Tab>m<BS>X");
    EXPECT_EQ(Trimmed(s.Elements()),
              (std::vector<std::string>{"Character Name\t18\tMARY", "Dialogue\t18\tHi.", "Action\t18\tWaits.X"}));
}

TEST(CharNamesList, EnterTakesTheNameAndStartsTheSpeech)
{
    Scenario s;
    s.Play("<Tab>margaret<Enter>Hi.<Enter>Waits.<Tab>m<Enter>Yes.");
    auto elements = Trimmed(s.Elements());
    ASSERT_EQ(elements.size(), 5u);
    EXPECT_EQ(elements[3], "Character Name\t19\tMARGARET");  // she speaks again after the action
    EXPECT_EQ(elements[4], "Dialogue\t18\tYes.");
}

TEST(CharNamesList, ANewNameIsKeptAsTyped)
{
    Scenario s;
    s.Play("<Tab>mary<Enter>Hi.<Enter>Waits.<Tab>mark<Enter>Yes.");
    auto elements = Trimmed(s.Elements());
    ASSERT_EQ(elements.size(), 5u);
    EXPECT_EQ(elements[3], "Character Name\t18\tMARK");
    EXPECT_EQ(s.ErrorBeeps(), 0);
}

// ---- Enter after the speech elements ----

struct EnterCase {
    const char* name;
    bool dialogueAfterDialogue;
    const char* keys;
    std::vector<std::string> expected;
};

void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.name; }

class EnterInASpeech : public ::testing::TestWithParam<EnterCase> {};

TEST_P(EnterInASpeech, ChoosesWhatComesNext)
{
    const EnterCase& c = GetParam();
    Scenario s;
    gSettings.DialogueAfterDialogue = c.dialogueAfterDialogue;
    s.Play(c.keys);
    EXPECT_EQ(Trimmed(s.Elements()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Typing, EnterInASpeech,
    ::testing::Values(
        EnterCase{"ActionAfterTheSpeech", false, "<Tab>ann<Enter>Hi.<Enter>x",
                  {"Character Name\t18\tANN", "Dialogue\t18\tHi.", "Action\t18\tx"}},
        EnterCase{"MoreDialogueWhenAsked", true, "<Tab>ann<Enter>Hi.<Enter>x",
                  {"Character Name\t18\tANN", "Dialogue\t18\tHi.", "Dialogue\t18\tx"}},
        EnterCase{"EmptySpeechBecomesAction", false, "<Tab>ann<Enter><Enter>x",
                  {"Character Name\t18\tANN", "Action\t18\tx"}},
        EnterCase{"DialogueAfterAParenthetical", false, "<Tab>ann<Enter>(aside<Enter>x",
                  {"Character Name\t18\tANN", "Parenthetical\t18\taside", "Dialogue\t18\tx"}},
        EnterCase{"TabOnAnEmptyActionMakesAName", false, "<Tab>x",
                  {"Character Name\t18\tX"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

// ---- '(' in a speech starts a Parenthetical ----

struct SplitCase {
    const char* name;
    const char* text;
    const char* keys;
    std::vector<std::string> expected;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class ParenthesisStartsAParenthetical : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ParenthesisStartsAParenthetical, WhereverItIsTyped)
{
    const SplitCase& c = GetParam();
    Scenario s;
    test::BuildScript({{Type::Dialogue, c.text}});
    s.Play(c.keys);
    EXPECT_EQ(Trimmed(s.Elements()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Typing, ParenthesisStartsAParenthetical,
    ::testing::Values(SplitCase{"InAnEmptySpeech", "", "(aside", {"Parenthetical\t18\taside"}},
                      SplitCase{"InTheMiddle", "Hello there", "<Right><Right><Right><Right><Right><Right>(aside",
                                {"Dialogue\t18\tHello", "Parenthetical\t18\taside", "Dialogue\t18\tthere"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- ')' closes a Parenthetical whose parentheses the display draws ----

struct CloseCase {
    const char* name;
    const char* keys;
    std::vector<std::string> expected;
    const char* shown;  // the parenthetical as the screen shows it
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class ClosingParenthesis : public ::testing::TestWithParam<CloseCase> {};

TEST_P(ClosingParenthesis, IsStoredOnlyInsideTheText)
{
    const CloseCase& c = GetParam();
    Scenario s;
    s.Play(c.keys);
    EXPECT_EQ(Trimmed(s.Elements()), c.expected);
    EXPECT_TRUE(ScreenShows(s, c.shown)) << c.shown;
    EXPECT_FALSE(ScreenShows(s, std::string(c.shown) + ")")) << c.shown;
}

INSTANTIATE_TEST_SUITE_P(
    Typing, ClosingParenthesis,
    ::testing::Values(
        CloseCase{"AtTheEndItIsTakenAsDone", "<Tab>ann<Enter>(quietly)<Enter>Hello.",
                  {"Character Name\t18\tANN", "Parenthetical\t18\tquietly", "Dialogue\t18\tHello."},
                  "(quietly)"},
        CloseCase{"TheCursorStaysAtTheEnd", "<Tab>ann<Enter>(quietly)!",
                  {"Character Name\t18\tANN", "Parenthetical\t18\tquietly!"}, "(quietly!)"},
        CloseCase{"BlanksBeforeItGo", "<Tab>ann<Enter>(quietly  )<Enter>Hello.",
                  {"Character Name\t18\tANN", "Parenthetical\t18\tquietly", "Dialogue\t18\tHello."},
                  "(quietly)"},
        // The empty speech that Enter starts under a cue becomes the Parenthetical.
        CloseCase{"UnderATypedCue", "<Tab>ann<Enter>(aside",
                  {"Character Name\t18\tANN", "Parenthetical\t18\taside"}, "(aside)"},
        CloseCase{"UnderACueFromTheList", "<Tab>ann<Enter>Hi.<Enter><Tab>a<Enter>(aside",
                  {"Character Name\t18\tANN", "Dialogue\t18\tHi.", "Character Name\t19\tANN",
                   "Parenthetical\t18\taside"},
                  "(aside)"},
        CloseCase{"TypedTwiceItIsStillOne", "<Tab>ann<Enter>(quietly))",
                  {"Character Name\t18\tANN", "Parenthetical\t18\tquietly"}, "(quietly)"},
        CloseCase{"InsideTheTextItIsKept", "<Tab>ann<Enter>(to Bob softly<Home><Right><Right><Right><Right><Right><Right>)",
                  {"Character Name\t18\tANN", "Parenthetical\t18\tto Bob) softly"}, "(to Bob) softly)"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- typing while a block is marked moves the block's end ----

struct BlockSearchCase {
    const char* name;
    const char* keys;
    int beeps;
};

void PrintTo(const BlockSearchCase& c, std::ostream* os) { *os << c.name; }

class BlockSearch : public ::testing::TestWithParam<BlockSearchCase> {};

TEST_P(BlockSearch, MovesTheEndInsteadOfTyping)
{
    const BlockSearchCase& c = GetParam();
    Scenario s;
    test::BuildScript({{Type::Action, "abc, x"}});
    s.Play(c.keys);
    EXPECT_EQ(Trimmed(s.Elements()), std::vector<std::string>{"Action\t18\tabc, x"});
    EXPECT_EQ(s.ErrorBeeps(), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(Typing, BlockSearch,
                         ::testing::Values(BlockSearchCase{"ACharacterFurtherOn", "<S-Right>c", 0},
                                           BlockSearchCase{"InCapitals", "<S-Right>C", 0},
                                           BlockSearchCase{"LessThanStandsForComma", "<S-Right><lt>", 0},
                                           BlockSearchCase{"OnlyAsTheLastCharacter", "<S-Right>x", 1},
                                           BlockSearchCase{"NotInTheText", "<S-Right>q", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qm::test

#include "editing/enter_keys.h"
#include "model/script_list.h"
#include "model/text_strings.h"

namespace qm::test {
namespace {

// ---- the "Names" list inserts the names of its first 99 rows ----

struct RowCase {
    const char* name;
    const char* keys;
    const char* expected;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class NamesListRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(NamesListRows, FromTheHundredthOnAreNotInserted)
{
    const RowCase& c = GetParam();
    Scenario s;
    gSettings.KeepNameCase = true;
    // A script of 120 speakers A000..A119, then the empty Action the writer is in.
    test::BuildScript({{Type::CharacterName, "A000"}});
    char name[8];
    for (int i = 1; i < 120; ++i) {
        std::snprintf(name, sizeof name, "A%03d", i);
        NewElementFormat = gSettings.CharacterNameFormat;
        InsertElementAfter();
        TextCopy(EditLine, name);
    }
    NewElementFormat = gSettings.ActionFormat;
    InsertElementAfter();
    ASSERT_TRUE(s.Run(c.keys, [] { NamesList(); }));
    EXPECT_STREQ(EditLine, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Typing, NamesListRows,
                         ::testing::Values(RowCase{"FirstRow", "<Enter>", "A000"},
                                           RowCase{"NinetyNinthRow", "a098<Enter>", "A098"},
                                           RowCase{"HundredthRow", "a099<Enter>", ""},
                                           RowCase{"LaterRow", "a110<Enter>", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qm::test
