// The spelling check played through the running editor, on a small dictionary made by the test:
// misspelled words in action and dialogue found, offered and replaced; the screenplay's own
// words passed over; Ignore all and Add to dictionary holding; the main menu and Edit left and
// come back from; a word with a style switch inside mended without losing the switch; and a
// missing dictionary reported with nothing changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/feature_calls.h"
#include "support/fixture_dictionary.h"
#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm::test {
namespace {

const std::vector<std::string> FixtureWords = {"the", "kettle", "boils", "i", "love", "you", "hello", "door",
                                               "opens", "a", "to", "and", "waits", "walks", "in", "kitchen"};

bool Shows(const Scenario& s, const std::string& text) { return s.Screen().find(text) != std::string::npos; }

void BuildKitchen()
{
    BuildScript({{Type::SceneHeading, "INT. KITCHEN - NIGHT"},
                 {Type::Action, "The kettel boils."},
                 {Type::CharacterName, "MARY"},
                 {Type::Dialogue, "I luve you."}});
}

void PlayKitchen(Scenario& s, const char* keys)
{
    FixtureDictionary::Use();
    BuildKitchen();
    s.Play(keys);
}

class SpellCheck : public ::testing::Test {
protected:
    FixtureDictionary dictionary{FixtureWords};
};

TEST_F(SpellCheck, StopsAtEachMisspelledWordOffersSuggestionsAndReplaces)
{
    struct Case {
        const char* keys;
        std::vector<std::string> shown;
        std::vector<std::string> elements;  // the action and the speech
    } cases[] = {
        // Ctrl-L Enter checks the whole script: the first stop is in the action, marked, with
        // the dictionary's suggestion first in the list.
        {"<C-l><Enter>",
         {"Not in the dictionary: kettel", "Spelling: kettel", "kettle", "Ignore all", "Add to dictionary", "Edit"},
         {"The kettel boils.", "I luve you."}},
        {"<C-l><Enter><Enter>", {"Not in the dictionary: luve", "love"}, {"The kettle boils.", "I luve you."}},
        {"<C-l><Enter><Enter><Enter>", {"Spelling checked: 9 words, 2 changed."}, {"The kettle boils.", "I love you."}},
        // Ignore passes over the word once; Stop checking ends the check where it stands.
        {"<C-l><Enter>i<Enter>", {"Spelling checked: 9 words, 1 changed."}, {"The kettel boils.", "I love you."}},
        {"<C-l><Enter>t", {"Spelling checked: 5 words, 0 changed."}, {"The kettel boils.", "I luve you."}},
        // Ctrl-F2 opens the same menu.
        {"<C-F2><Enter><Enter><Enter>", {"Spelling checked: 9 words, 2 changed."}, {"The kettle boils.", "I love you."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Scenario s;
        PlayKitchen(s, c.keys);
        for (const std::string& text : c.shown)
            EXPECT_TRUE(Shows(s, text)) << text << " in:\n" << s.Screen();
        std::vector<std::string> elements = s.Elements();
        ASSERT_EQ(elements.size(), 4u);
        EXPECT_EQ(elements[1], "Action\t18\t" + c.elements[0]);
        EXPECT_EQ(elements[3], "Dialogue\t18\t" + c.elements[1]);
    }
}

TEST_F(SpellCheck, TheWordIsMarkedInTheWindowWithTheCursorOnIt)
{
    Scenario s;
    PlayKitchen(s, "<C-l><Enter>");
    // The action is on screen row 4 at column 10: "The " then the marked word.
    EXPECT_EQ(s.Row(4), "         The kettel boils.");
    for (int col = 14; col <= 19; ++col)
        EXPECT_EQ(s.Attribute(col, 4), s.Attribute(14, 4)) << col;
    EXPECT_NE(s.Attribute(14, 4), s.Attribute(10, 4)) << "the word is marked";
    EXPECT_EQ(s.Attribute(21, 4), s.Attribute(10, 4)) << "the text after the word is not";
    EXPECT_TRUE(Shows(s, "Spelling: kettel"));
}

TEST_F(SpellCheck, EachReplacementIsOneUndoStep)
{
    struct Case {
        const char* keys;
        const char* action;
        const char* speech;
    } cases[] = {
        {"<C-l><Enter><Enter><Enter><Enter>", "The kettle boils.", "I love you."},
        {"<C-l><Enter><Enter><Enter><Enter><A-z>", "The kettle boils.", "I luve you."},
        {"<C-l><Enter><Enter><Enter><Enter><A-z><A-z>", "The kettel boils.", "I luve you."},
        {"<C-l><Enter><Enter><Enter><Enter><A-z><A-z><A-y>", "The kettle boils.", "I luve you."},
    };
    // Without automatic pagination no repagination between the words takes a step by the way.
    for (bool autoPaginate : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.keys) + (autoPaginate ? "" : " without automatic pagination"));
            Scenario s;
            gSettings.AutoPaginate = autoPaginate;
            PlayKitchen(s, c.keys);
            ASSERT_EQ(s.Elements().size(), 4u);
            EXPECT_EQ(s.Elements()[1], std::string("Action\t18\t") + c.action);
            EXPECT_EQ(s.Elements()[3], std::string("Dialogue\t18\t") + c.speech);
        }
}

TEST_F(SpellCheck, TheScreenplaysOwnWordsAreNeverFlagged)
{
    Scenario s;
    FixtureDictionary::Use();
    // Names (in the action too), a location in capitals, openers, times of day, transitions,
    // extensions and the continuation word: none of them is in the fixture's words.
    BuildScript({{Type::SceneHeading, "INT. ZORBLAX MANOR - NIGHT"},
                 {Type::Action, "QUENTIN walks in. Quentin waits."},
                 {Type::CharacterName, "QUENTIN"},
                 {Type::Dialogue, "Hello."},
                 {Type::Transition, "CUT TO:"},
                 {Type::SceneHeading, "EXT. BRAMBLEWOOD - CONTINUOUS"},
                 {Type::Action, "FADE OUT."}});
    gSettings.StandingNames[0] = "FENWICK";
    s.Play("<C-l><Enter>");
    EXPECT_TRUE(Shows(s, "Spelling checked: 17 words, 0 changed.")) << s.Screen();
}

TEST_F(SpellCheck, ALocationTypedInSmallLettersIsChecked)
{
    Scenario s;
    FixtureDictionary::Use();
    BuildScript({{Type::SceneHeading, "int. kitchn - night"}, {Type::Action, "The door opens."}});
    s.Play("<C-l><Enter>");
    EXPECT_TRUE(Shows(s, "Not in the dictionary: kitchn")) << s.Screen();
}

TEST_F(SpellCheck, IgnoreAllAndAddToDictionaryHoldOnTheNextCheckAndAfterReopening)
{
    const std::string path = dictionary / "kitchen.scr";
    {
        Scenario s;
        FixtureDictionary::Use();
        BuildScript({{Type::Action, "The zorp boils."}, {Type::CharacterName, "MARY"}, {Type::Dialogue, "Zorp and blick."}});
        ASSERT_TRUE(SaveScriptAs(path.c_str()));
        // Ignore all at the first zorp passes the second; blick goes into the writer's words.
        // The script is saved from the File menu, and the second check finds nothing.
        s.Play("<C-l><Enter>la<Enter><Esc>s<C-l><Enter>");
        EXPECT_TRUE(Shows(s, "Spelling checked: 6 words, 0 changed.")) << s.Screen();
    }
    EXPECT_EQ(FileContents(dictionary.WordsFile()), "blick\n");
    EXPECT_NE(FileContents(path).find("ignored-word = zorp\n"), std::string::npos) << FileContents(path);
    // Opened again in a fresh program: both still hold.
    Scenario again;
    FixtureDictionary::Use();
    ASSERT_TRUE(again.LoadScript(path.c_str()));
    again.Play("<C-l><Enter>");
    EXPECT_TRUE(Shows(again, "Spelling checked: 6 words, 0 changed.")) << again.Screen();
}

// Escape opens the main menu and the check comes back to its word when it closes; Edit leaves
// the writer at the word, and Enter goes on with the check from there.
TEST_F(SpellCheck, TheCheckIsLeftForTheMenuOrAnEditAndComesBack)
{
    struct Case {
        const char* keys;
        const char* shown;
        const char* action;
    } cases[] = {
        {"<C-l><Enter><Esc>", "File", "The kettel boils."},
        {"<C-l><Enter><Esc><Esc>", "Not in the dictionary: kettel", "The kettel boils."},
        // Moving along the menu bar and back does not lose the check either.
        {"<C-l><Enter><Esc><Right><Left><Esc>", "Spelling: kettel", "The kettel boils."},
        {"<C-l><Enter><Esc><Esc><Enter>", "Not in the dictionary: luve", "The kettle boils."},
        {"<C-l><Enter><Esc><Esc><Enter><Enter>", "Spelling checked: 9 words, 2 changed.", "The kettle boils."},
        {"<C-l><Enter>e", "Press ENTER to resume Spell Check", "The kettel boils."},
        // The cursor stands at the word: the writer retypes it and Enter goes on to the next
        // (it does not split the action).
        {"<C-l><Enter>e<Del><Del><Del><Del><Del><Del>kettle<Enter>", "Not in the dictionary: luve", "The kettle boils."},
        {"<C-l><Enter>e<Del><Del><Del><Del><Del><Del>kettle<Enter><Enter>", "Spelling checked: 9 words, 2 changed.",
         "The kettle boils."},
        // Left as it was, the word is offered again.
        {"<C-l><Enter>e<Right><Enter>", "Not in the dictionary: kettel", "The kettel boils."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Scenario s;
        PlayKitchen(s, c.keys);
        EXPECT_TRUE(Shows(s, c.shown)) << s.Screen();
        ASSERT_EQ(s.Elements().size(), 4u);
        EXPECT_EQ(s.Elements()[1], std::string("Action\t18\t") + c.action);
    }
}

TEST_F(SpellCheck, AWordWithAStyleSwitchInsideIsOneWordAndKeepsTheSwitch)
{
    Scenario s;
    FixtureDictionary::Use();
    // Bold from the middle of the word to its end.
    BuildScript({{Type::Action, "The ket\xF3tel\xF2 boils."}});
    s.Play("<C-l><Enter><Enter>");
    EXPECT_EQ(s.Elements()[0], "Action\t18\tThe ket\xE2\x89\xA4tle\xE2\x89\xA5 boils.");
    EXPECT_TRUE(Shows(s, "Spelling checked: 3 words, 1 changed.")) << s.Screen();
}

TEST_F(SpellCheck, TheSmallerChecksStayInsideTheirPart)
{
    struct Case {
        const char* name;
        const char* keys;  // after the cursor was put on the second scene's action
        const char* shown;
    } cases[] = {
        {"from the cursor", "<C-l>c", "Not in the dictionary: Blick"},
        // Enter on Blick ignores it (it has no suggestions); on luve it takes "love"; on Zorp
        // it ignores it.
        {"from the cursor to the end", "<C-l>c<Enter><Enter><Enter>", "Spelling checked: 9 words, 1 changed."},
        // The scene from its heading; the element from its start, wherever the cursor stands in it.
        {"scene", "<C-l>s<Enter><Enter>", "Spelling checked: 8 words, 1 changed."},
        {"element", "<End><C-l>e<Enter>", "Spelling checked: 2 words, 0 changed."},
        {"word", "<C-l>o", "Not in the dictionary: Blick"},
        {"a sound word", "<Right><Right><Right><Right><Right><Right><Right><C-l>o", "Spelling checked: 1 word, 0 changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        FixtureDictionary::Use();
        BuildScript({{Type::SceneHeading, "INT. KITCHEN - NIGHT"},
                     {Type::Action, "The kettel boils."},
                     {Type::SceneHeading, "EXT. KITCHEN - NIGHT"},
                     {Type::Action, "Blick waits."},
                     {Type::CharacterName, "MARY"},
                     {Type::Dialogue, "I luve you."},
                     {Type::SceneHeading, "INT. HOUSE - DAY"},
                     {Type::Action, "Zorp."}});
        GoTo(Elements()[3]);
        s.Play(c.keys);
        EXPECT_TRUE(Shows(s, c.shown)) << s.Screen();
        EXPECT_EQ(s.Elements()[1], "Action\t18\tThe kettel boils.") << "nothing before the cursor is checked";
    }
}

TEST_F(SpellCheck, WithoutTheDictionaryTheMenuSaysSoAndNothingChanges)
{
    Scenario s;
    BuildKitchen();
    gSettings.SpellingDictionary = "xx_XX";
    s.Play("<C-l><Enter>");
    EXPECT_TRUE(Shows(s, "No spelling dictionary xx_XX is installed.")) << s.Screen();
    EXPECT_GE(s.ErrorBeeps(), 1);
    Scenario untouched;
    BuildKitchen();
    untouched.Play("");
    EXPECT_EQ(s.Elements(), untouched.Elements());
}

// The installed en_US dictionary, as the writer has it.
TEST(SpellCheckEnglish, FindsTyposOffersTheRightWordAndLeavesTheScreenplayAlone)
{
    struct Case {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"<C-l><Enter>", "Not in the dictionary: wlaks"},
        {"<C-l><Enter><Enter>", "Not in the dictionary: teh"},
        {"<C-l><Enter><Enter><Enter>", "Spelling checked: 17 words, 2 changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Scenario s;
        BuildScript({{Type::SceneHeading, "INT. MCALLISTER FARMHOUSE - CONTINUOUS"},
                     {Type::Action, "ZEBADIAH wlaks to the door."},
                     {Type::CharacterName, "ZEBADIAH"},
                     {Type::Dialogue, "Don't open teh well-known door."},
                     {Type::Transition, "SMASH CUT TO:"}});
        s.Play(c.keys);
        EXPECT_TRUE(Shows(s, c.shown)) << s.Screen();
        if (std::string(c.keys) == "<C-l><Enter>") {
            EXPECT_TRUE(Shows(s, "║ walks")) << "the best suggestion comes first:\n" << s.Screen();
        }
    }
}

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

// Live marking, on the fixture dictionary: the action row is screen row 4 from column 10.
class LiveMarking : public ::testing::Test {
protected:
    FixtureDictionary dictionary{FixtureWords};
};

TEST_F(LiveMarking, MisspelledWordsAreMarkedAfterAPauseAndOnlyWhenTheSettingIsOn)
{
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        Scenario s;
        FixtureDictionary::Use();
        gSettings.LiveSpelling = on;
        BuildScript({{Type::SceneHeading, "INT. KITCHEN - NIGHT"},
                     {Type::Action, "The kettel boils. MARY waits."},
                     {Type::CharacterName, "MARY"},
                     {Type::Dialogue, "I luve you."}});
        s.Play("<Pause:2>");
        ASSERT_EQ(s.Row(4), "         The kettel boils. MARY waits.");
        const uint8_t text = s.Attribute(10, 4);
        for (int col = 14; col <= 19; ++col)
            EXPECT_EQ(s.Attribute(col, 4) != text, on) << "kettel, column " << col;
        for (int col : {21, 28, 33})  // boils, MARY (a name), waits
            EXPECT_EQ(s.Attribute(col, 4), text) << "column " << col;
        // The speech: "I luve you." from column 20 on row 7.
        EXPECT_EQ(s.Attribute(22, 7) != text, on) << "luve";
        EXPECT_EQ(s.Attribute(27, 7), text) << "you";
    }
}

TEST_F(LiveMarking, TheWordBeingTypedIsNotMarkedUntilTheWriterMovesOn)
{
    struct Case {
        const char* keys;
        bool marked;
    } cases[] = {{"The kettel", false}, {"The kettel ", true}, {"The kettel<Home>", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Scenario s;
        FixtureDictionary::Use();
        gSettings.LiveSpelling = true;
        s.Play(std::string(c.keys) + "<Pause:2>");
        ASSERT_EQ(s.Row(2).substr(0, 19), "         The kettel");
        EXPECT_EQ(s.Attribute(14, 2) != s.Attribute(10, 2), c.marked) << s.Screen();
    }
}

TEST_F(LiveMarking, WithoutTheDictionaryTheWriterIsToldOnceAndNothingIsMarked)
{
    struct Case {
        const char* keys;
        bool told;
        const char* text;
    } cases[] = {
        {"The kettel boils.<Pause:2>", true, "The kettel boils."},
        // The key that closes the message is not typed; later pauses say nothing more.
        {"The kettel boils.<Pause:2><Enter>x<Pause:2>", false, "The kettel boils.x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Scenario s;
        gSettings.LiveSpelling = true;
        gSettings.SpellingDictionary = "xx_XX";
        s.Play(c.keys);
        EXPECT_EQ(Shows(s, "Misspelled words are not marked:"), c.told) << s.Screen();
        EXPECT_EQ(Shows(s, "No spelling dictionary xx_XX is installed."), c.told) << s.Screen();
        EXPECT_EQ(s.Elements()[0], std::string("Action\t18\t") + c.text);
        EXPECT_EQ(s.Attribute(14, 2), s.Attribute(10, 2));
    }
}

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

// A speech that pagination divides across a page break, with typos on both sides: each
// replacement is followed by pagination, which joins and divides the speech again, and the check
// goes on from the same character.
TEST(SpellCheckEnglish, ASpeechDividedAcrossAPageIsCheckedThroughTheDivision)
{
    std::string keys = "INT. HOUSE - DAY<Enter>";
    for (int i = 0; i < 14; ++i)
        keys += "John waits by the window, watching the rain run down the glass in long slow streaks. "
                "He does not move.<Enter>";
    keys += "Mary comes in.<Tab>mary<Enter>";
    for (int i = 0; i < 3; ++i)
        keys += "I waited untill dawn for you. ";
    for (int i = 0; i < 10; ++i)
        keys += "I waited for you all night. ";
    for (int i = 0; i < 3; ++i)
        keys += "I waited untill dawn for you. ";
    keys += "<Enter>She leaves.<Pause:2>";
    {
        Scenario divided;
        divided.Play(keys);
        int speeches = 0;
        for (const std::string& e : divided.Elements())
            speeches += e.rfind("Dialogue", 0) == 0;
        ASSERT_EQ(speeches, 2) << "the speech is divided across the page";
    }
    Scenario s;
    s.Play(keys + "<C-l><Enter><Enter><Enter><Enter><Enter><Enter><Enter>");
    EXPECT_TRUE(Shows(s, "6 changed.")) << s.Screen();
    for (const std::string& e : s.Elements())
        EXPECT_EQ(e.find("untill"), std::string::npos) << e;
}

} // namespace
} // namespace qm::test
