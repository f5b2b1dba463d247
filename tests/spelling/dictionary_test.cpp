// The dictionary behind the spelling check: words go to it in its own encoding and its
// suggestions come back in the PC's character set; a dictionary that is not there is reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/settings.h"
#include "shell/reset_state.h"
#include "spelling/dictionary.h"
#include "support/fixture_dictionary.h"

namespace qm {
namespace {

using test::FixtureDictionary;

// The comparison is byte for byte, so the expected suggestion must be spelled in code page 437
// like the word asked about.
bool Offers(const std::string& word, const std::string& suggestion)
{
    std::vector<std::string> all = DictionarySuggestions(word);
    return std::find(all.begin(), all.end(), suggestion) != all.end();
}

TEST(Dictionary, WordsAreConvertedToTheDictionarysEncodingAndBack)
{
    // café, naïve and Ångström in UTF-8 and in ISO 8859-1; the same words in code page 437.
    struct Case {
        const char* encoding;
        std::vector<std::string> words;
    } cases[] = {
        {"UTF-8", {"caf\xC3\xA9", "na\xC3\xAFve", "\xC3\x85ngstr\xC3\xB6m", "door"}},
        {"ISO8859-1", {"caf\xE9", "na\xEFve", "\xC5ngstr\xF6m", "door"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoding);
        ResetAllState();
        // Both cases hold the same four words and differ only in their bytes, so the code page 437
        // checks below must give the same answers for either encoding.
        FixtureDictionary dictionary(c.words, c.encoding);
        FixtureDictionary::Use();
        ASSERT_TRUE(DictionaryReady());
        // In code page 437 é is 0x82, ï is 0x8B, Å is 0x8F and ö is 0x94. "Door" is not in the
        // list: the capitalised form of a listed word counts as known.
        for (const char* known : {"caf\x82", "na\x8Bve", "\x8Fngstr\x94m", "door", "Door"})
            EXPECT_TRUE(DictionaryKnows(known)) << known;
        for (const char* unknown : {"cafe", "dooor", "\xE0lpha" /* a Greek letter no Latin-1 word holds */})
            EXPECT_FALSE(DictionaryKnows(unknown)) << unknown;
        EXPECT_TRUE(Offers("cafe", "caf\x82"));
        EXPECT_TRUE(Offers("naive", "na\x8Bve"));
    }
}

TEST(Dictionary, AMissingDictionaryOrABadNameIsReportedAndNothingIsLoaded)
{
    struct Case {
        const char* name;
        const char* said;
    } cases[] = {
        {"xx_XX", "No spelling dictionary xx_XX is installed."},
        {"../../etc/passwd", "is not a dictionary"},
        {"", "is not a dictionary"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAllState();
        gSettings.SpellingDictionary = c.name;
        EXPECT_FALSE(DictionaryReady());
        EXPECT_FALSE(DictionaryLoaded());
        // An assertion that stops the test, since the next line takes the first element.
        ASSERT_FALSE(DictionaryProblem().empty());
        EXPECT_NE(DictionaryProblem()[0].find(c.said), std::string::npos) << DictionaryProblem()[0];
        for (const std::string& line : DictionaryProblem())
            EXPECT_LE(line.size(), 65u) << line;
        // With nothing loaded the question is still allowed, and even a common word is answered as
        // unknown.
        EXPECT_FALSE(DictionaryKnows("door"));
    }
}

TEST(Dictionary, TheInstalledEnglishDictionaryIsTheDefault)
{
    ResetAllState();
    // The streamed message is evaluated only on failure, so a ready dictionary with no problem
    // lines is never indexed.
    ASSERT_TRUE(DictionaryReady()) << DictionaryProblem()[0];
    EXPECT_TRUE(DictionaryKnows("screenplay"));
    EXPECT_TRUE(DictionaryKnows("don't"));
    EXPECT_TRUE(DictionaryKnows("well-known"));
    EXPECT_FALSE(DictionaryKnows("recieve"));
    EXPECT_EQ(DictionarySuggestions("recieve").front(), "receive");
}

TEST(Dictionary, TheSettingPicksAnotherInstalledDictionaryByName)
{
    struct Case {
        const char* name;
        bool colour;  // knows the British spelling
    } cases[] = {{"en_GB", true}, {"en_US", false}, {"en_GB", true}};
    // The state is reset once, outside the loop, so each later name must replace a dictionary
    // already in use; the third case goes back to the first name.
    ResetAllState();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gSettings.SpellingDictionary = c.name;
        ASSERT_TRUE(DictionaryReady()) << DictionaryProblem()[0];
        EXPECT_EQ(DictionaryKnows("colour"), c.colour);
        // Only en_US is held to knowing "color"; for en_GB the right-hand side is true and the
        // check passes either way.
        EXPECT_TRUE(DictionaryKnows("color") || c.colour);
    }
}

} // namespace
} // namespace qm
