// Text and number formatting: case, capitalisation rules, ordering, numbers, rounding and the
// cursor's step over markers.
#include <gtest/gtest.h>

#include <string>

#include "display/display.h"
#include "editing/cursor_movement.h"
#include "features/feature_calls.h"
#include "model/script_list.h"
#include "model/text_format.h"
#include "names/sentence_capitals.h"
#include "pagination/layout_groups.h"
#include "shell/reset_state.h"
#include "support/script_builder.h"

namespace qm {
namespace {

// Small pure functions on text and numbers are checked here, mostly through tables of input and
// expected output. The capitalisation rules rewrite a char array in place, so they are given
// writable copies. Two tests depend on shared state as well: name capitals need a script and
// rebuilt groups, and the marker step reads EditLine and ShowCodes and moves CursorPos. That state
// is reset before each test.
class TextFormat : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
};

TEST_F(TextFormat, CaseConversionCoversTheCodePagePairs)
{
    // 0xA0 stands in both strings because it has no partner in the conversion and must come
    // through unchanged.
    PString<20> small("\x81\x82\x84\x86\x87\x91\x94\xA4\xA0z");
    PString<20> capital("\x9A\x90\x8E\x8F\x80\x92\x99\xA5\xA0Z");
    EXPECT_EQ(UpperString(small), capital);
    EXPECT_EQ(LowerString(capital), small);
    EXPECT_EQ(UpperChar('\xA0'), '\xA0');
    EXPECT_EQ(LowerChar('\x90'), '\x82');
}

TEST_F(TextFormat, CapitalisationRules)
{
    struct Case {
        const char* in;
        const char* words;  // WordCapitals
    } wordCases[] = {{"mary ann o'neil", "Mary Ann O'neil"}, {"\x90LAN VITAL", "\x90lan Vital"},
                     {"caf\x82 noir", "Caf\x90 Noir"}, {"", ""}};
    for (const Case& c : wordCases)
        EXPECT_EQ(WordCapitals(c.in), c.words) << c.in;

    // capFirst governs only the start of the text: with false, "i think, i'd go" keeps its first i
    // small while the later one becomes a capital. A sentence end still counts through a closing
    // quote, so in "go.\" then" the t is raised.
    struct TextCase {
        const char* in;
        bool capFirst;
        const char* out;
        // CapitalizeWords takes no flag, so lambdas without captures adapt it to the common
        // signature.
        void (*rule)(char*, bool);
    } textCases[] = {
        {"THE OLD MAN", false, "The Old Man", [](char* t, bool) { CapitalizeWords(t); }},
        {"a \xF3" "bold move", false, "A \xF3" "Bold Move", [](char* t, bool) { CapitalizeWords(t); }},
        {"he left. she stayed.", true, "He left. She stayed.", CapitalizeSentences},
        {"so i said", true, "So I said", CapitalizeSentences},
        {"i think, i'd go", false, "i think, I'd go", CapitalizeSentences},
        {"wait!   now", false, "wait!   Now", CapitalizeSentences},
        {"she said \"go.\" then", false, "she said \"Go.\" Then", CapitalizeSentences},
        {"ends with a dot.", false, "ends with a dot.", CapitalizeSentences},
        {"trailing.   ", false, "trailing.   ", CapitalizeSentences},
    };
    for (const TextCase& c : textCases) {
        char text[64];
        TextCopy(text, c.in);
        c.rule(text, c.capFirst);
        EXPECT_STREQ(text, c.out) << c.in;
    }
}

TEST_F(TextFormat, SentencesCapitaliseTheKnownNamesAsWholeWords)
{
    test::BuildScript({{Type::CharacterName, "ANN"}, {Type::Dialogue, "x"}, {Type::CharacterName, "BEN"},
                       {Type::Dialogue, "y"}}, 3);
    // The names of the script just built have to be known before CapitalizeSentences can recognise
    // them.
    RebuildGroups();
    // "annie" and "banner" contain the names but are not whole words, so they stay. The byte F3
    // counts as a word edge. The literal is split after \xF3 because the a of "ann" is a hex digit
    // and would be read as part of the escape.
    char text[] = "annie saw ann and ben, then \xF3" "ann; banner ben";
    CapitalizeSentences(text, false);
    EXPECT_STREQ(text, "annie saw Ann and Ben, then \xF3" "Ann; banner Ben");
    // Far into a long text the search still moves on and ends.
    std::string longText(300, 'x');
    // The names start beyond position 300, past what a single byte could count.
    longText += " ben ann. ben";
    CapitalizeSentences(longText.data(), false);
    EXPECT_EQ(longText.substr(300), " Ben Ann. Ben");
    test::GoTo(FirstElement);
}

TEST_F(TextFormat, FindTextFindsWholeWordsFromAPosition)
{
    PString<65> name("ANN");
    const char* text = "annie ann, joanna ann";
    // Case is ignored. The match at 6 is the first whole word, and a search from 7 passes over the
    // "ann" inside "joanna" at 13 and stops at 18.
    EXPECT_EQ(FindText(text, 0, name), 6);
    EXPECT_EQ(FindText(text, 7, name), 18);
    EXPECT_EQ(FindText(text, 19, name), -1);
    EXPECT_EQ(FindText("ann", 0, name), 0);
    // An empty name is never found; otherwise it would match at every position.
    EXPECT_EQ(FindText("x", 0, PString<65>()), -1);
}

TEST_F(TextFormat, OrderingNumbersAndRounding)
{
    // Equal texts count as "after", and a text comes after its own prefix. Otherwise the first
    // difference decides, so "B" follows "AZZ" despite being shorter.
    struct Order {
        const char *a, *b;
        bool after;
    } orders[] = {{"ABC", "AB", true}, {"AB", "ABC", false}, {"AB", "AB", true}, {"\x8E", "Z", true},
                  {"JOHN", "JOHNNY", false}, {"B", "AZZ", true}};
    for (const Order& o : orders)
        EXPECT_EQ(StringAfter(o.a, o.b), o.after) << o.a << " / " << o.b;
    PString<10> a("ZED"), b("AMY"), work;
    OrderPair(a, b, work);
    EXPECT_EQ(a, "AMY");
    EXPECT_EQ(b, "ZED");

    struct Digits {
        uint16_t n;
        uint8_t count;
    } digits[] = {{0, 1}, {9, 1}, {10, 2}, {999, 3}, {1000, 4}, {9999, 4}, {10000, 5}, {65535, 5}};
    for (const Digits& d : digits)
        EXPECT_EQ(DigitCount(d.n), d.count) << d.n;

    // -1 is the answer for text that is not a number or does not fit 32 bits; a leading blank is
    // enough to be refused. The loop therefore skips the way back for -1.
    struct Number {
        const char* text;
        int32_t value;
    } numbers[] = {{"12", 12}, {"-7", -7}, {"12x", -1}, {"", -1}, {"-", -1}, {"2147483647", 2147483647},
                   {"99999999999", -1}, {" 5", -1}};
    for (const Number& n : numbers) {
        EXPECT_EQ(TextToInteger(n.text), n.value) << n.text;
        if (n.value != -1) {
            EXPECT_EQ(NumberText(n.value), n.text) << "and back";
        }
    }
    EXPECT_EQ(NumberText(0), "0");
    // Written as a subtraction because 2147483648 does not fit an int before the minus is applied.
    EXPECT_EQ(NumberText(-2147483647 - 1), "-2147483648");

    EXPECT_EQ(RoundHalfUp(2.5), 3);
    EXPECT_EQ(RoundHalfUp(2.49), 2);
    EXPECT_EQ(RoundHalfUp(-0.2), 0);
    EXPECT_EQ(RoundHalfUp(0.5), 1);

    // The decrease stops at zero: 3 - 5 would otherwise wrap to 254 in a byte.
    uint8_t byte = 3;
    DecreaseByte(byte, 5);
    EXPECT_EQ(byte, 0);
    byte = 5;
    DecreaseByte(byte, 5);
    EXPECT_EQ(byte, 0);
    byte = 9;
    DecreaseByte(byte, 5);
    EXPECT_EQ(byte, 4);
    uint16_t word = 0;
    DecreaseWord(word, 1);
    EXPECT_EQ(word, 0);
    word = 700;
    DecreaseWord(word, 300);
    EXPECT_EQ(word, 400);
}

TEST_F(TextFormat, SkipMarkersStepsOverHiddenBytes)
{
    // The markers are at 1, 2 and 3, between a at 0 and b at 4. Forward from 1 lands on 4, back
    // from 3 lands on 0, and with codes shown the cursor does not move. Position 5 is the
    // terminator, where a forward step stays.
    TextCopy(EditLine, "a*~\xF3" "b");
    struct Case {
        uint16_t from;
        bool forward;
        bool showCodes;
        uint16_t to;
    } cases[] = {{1, true, false, 4}, {3, false, false, 0}, {1, true, true, 1}, {0, true, false, 0},
                 {5, true, false, 5}};
    for (const Case& c : cases) {
        CursorPos = c.from;
        ShowCodes = c.showCodes;
        SkipMarkers(c.forward);
        EXPECT_EQ(CursorPos, c.to) << c.from << (c.forward ? " forward" : " back");
    }
    // There is no visible character to the left, so the step back ends at 0 although a marker
    // stands there.
    TextCopy(EditLine, "*~");
    CursorPos = 1;
    ShowCodes = false;
    SkipMarkers(false);
    EXPECT_EQ(CursorPos, 0) << "stops at the start";
}

} // namespace
} // namespace qm
