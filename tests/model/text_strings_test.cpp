// Texts and their heap copies.
#include <gtest/gtest.h>

#include "model/text_strings.h"
#include "platform/heap.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

class TextStrings : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
};

TEST_F(TextStrings, HeapCopiesAreRoundedToEightBytes)
{
    struct Case {
        const char* text;
        uint32_t bytes;
    } cases[] = {{"1234567", 8}, {"12345678", 16}, {"123456789", 16}, {"x", 8}};
    for (const Case& c : cases) {
        uint32_t before = MemAvail();
        char* copy = AllocStr(c.text);
        ASSERT_NE(copy, nullptr);
        EXPECT_STREQ(copy, c.text);
        EXPECT_EQ(before - MemAvail(), c.bytes) << c.text;
        DisposeStr(copy);
        EXPECT_EQ(copy, nullptr);
        EXPECT_EQ(MemAvail(), before);
    }
    EXPECT_EQ(AllocStr(""), nullptr);
    EXPECT_EQ(AllocStr(nullptr), nullptr);
}

TEST_F(TextStrings, ComparisonsFollowTheFirstDifferingByte)
{
    EXPECT_EQ(TextCompare("abc", "abc"), 0);
    EXPECT_EQ(TextCompare("ab", "abc"), -'c');
    EXPECT_LT(TextCompareNoCase("abc", "ABD"), 0);
    EXPECT_EQ(TextCompareNoCase("abc", "ABC"), 0);
    EXPECT_EQ(TextCompareMax("abc", "xyz", 0), 0);
    EXPECT_EQ(TextCompareMax("abcd", "abcz", 3), 0);
}

TEST_F(TextStrings, CaseTableCoversTheAccentedPairsOnly)
{
    char text[] = "caf\x82 \xA0";
    TextUpper(text);
    EXPECT_STREQ(text, "CAF\x90 \xA0");
    TextLower(text);
    EXPECT_STREQ(text, "caf\x82 \xA0");
}

TEST_F(TextStrings, SearchesAndShortConversion)
{
    const char* s = "hello";
    EXPECT_EQ(TextFind(s, ""), nullptr);
    EXPECT_EQ(TextFind(s, "llo"), s + 2);
    EXPECT_EQ(TextFindChar(s, 0), s + 5);
    char longText[301];
    std::memset(longText, 'a', 300);
    longText[300] = 0;
    EXPECT_EQ(ShortFromText(longText).Len, 254);
}

} // namespace
} // namespace qm
