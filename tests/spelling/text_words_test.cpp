// The words of a text as the spelling check takes them, and a word replaced inside its markers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "spelling/text_words.h"

namespace qm {
namespace {

std::vector<std::string> WordsOf(const char* text)
{
    std::vector<std::string> words;
    TextWord w;
    for (uint16_t from = 0; NextTextWord(text, from, w); from = w.To)
        words.push_back(w.Text + "@" + std::to_string(w.From) + "-" + std::to_string(w.To));
    return words;
}

TEST(TextWords, WordsAreLettersWithTheirJoinersAndWithoutMarkers)
{
    struct Case {
        const char* text;
        std::vector<std::string> words;
    } cases[] = {
        {"John waits.", {"John@0-4", "waits@5-10"}},
        // Contractions and compounds stay whole; a joiner that joins nothing is not part of a word.
        {"don't well-known 'quoted' -- dash- o'", {"don't@0-5", "well-known@6-16", "quoted@18-24", "dash@29-33", "o@35-36"}},
        // A style switch inside a word leaves it one word; switches around it are not part of it.
        {"a \xF3" "bo\xF2ld\xF3 word", {"a@0-1", "bold@3-8", "word@10-14"}},
        {"re*vised soft~hyphen", {"revised@0-8", "softhyphen@9-20"}},
        {"\xF4under\xF5", {"under@1-6"}},
        // Numbers are not words, and nor is a word that holds a digit.
        {"Scene 12A at 9pm, 2nd take", {"Scene@0-5", "at@10-12", "take@22-26"}},
        // The accented letters of the character set are letters.
        {"caf\x82 na\x8Bve \xA5o\xA4o stra\xE1" "e", {"caf\x82@0-4", "na\x8Bve@5-10", "\xA5o\xA4o@11-15", "stra\xE1" "e@16-22"}},
        {"'''", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordsOf(c.text), c.words) << c.text;
}

TEST(TextWords, TheWordAtAnIndexIncludesTheIndexAfterIt)
{
    const char* text = "The kettle boils.";
    struct Case {
        uint16_t index;
        bool found;
        const char* word;
    } cases[] = {{0, true, "The"}, {3, true, "The"}, {4, true, "kettle"}, {10, true, "kettle"},
                 {16, true, "boils"}, {17, false, ""}};
    for (const Case& c : cases) {
        TextWord w;
        EXPECT_EQ(TextWordAt(text, c.index, w), c.found) << c.index;
        if (c.found) {
            EXPECT_EQ(w.Text, c.word) << c.index;
        }
    }
}

TEST(TextWords, AReplacementKeepsTheMarkersInsideTheWord)
{
    struct Case {
        const char* text;
        const char* replacement;
        const char* result;
    } cases[] = {
        {"The kettel boils.", "kettle", "The kettle boils."},
        // Bold from the middle of the word on: the switch stays after the same three letters.
        {"The ket\xF3tel\xF2 boils.", "kettle", "The ket\xF3tle\xF2 boils."},
        // A switch after more letters than the replacement has stands at its end.
        {"A lenghtyy\xF7yy w", "long", "A long\xF7 w"},
        {"x bo\xF4o\xF5k y", "brook", "x br\xF4o\xF5ok y"},
        {"misteak", "mistake", "mistake"},
    };
    for (const Case& c : cases) {
        char text[64];
        std::snprintf(text, sizeof text, "%s", c.text);
        TextWord w;
        ASSERT_TRUE(TextWordAt(text, 4, w)) << c.text;
        ASSERT_TRUE(ReplaceTextWord(text, sizeof text, w, c.replacement)) << c.text;
        EXPECT_STREQ(text, c.result) << c.text;
    }
}

TEST(TextWords, AReplacementThatDoesNotFitChangesNothing)
{
    char text[12] = "a wrod b";
    TextWord w;
    ASSERT_TRUE(TextWordAt(text, 2, w));
    EXPECT_FALSE(ReplaceTextWord(text, sizeof text, w, "wonderful"));
    EXPECT_STREQ(text, "a wrod b");
    EXPECT_TRUE(ReplaceTextWord(text, sizeof text, w, "words"));
    EXPECT_STREQ(text, "a words b");
}

} // namespace
} // namespace qm
