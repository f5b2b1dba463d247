// Texts and their heap copies.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dialogs/dialogs.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "platform/heap.h"
#include "platform/runtime.h"
#include "shell/reset_state.h"
#include "support/scenario.h"

namespace qm {
namespace {

// The tests cover null-terminated texts: comparing, copying, searching and case, and above all
// their heap copies. AllocStr makes a copy and DisposeStr gives it back and clears the caller's
// pointer; MemAvail before and after shows what the heap really did. Global hooks, TraceCode and
// the message lines steer or record the failure paths, so a test that replaces a hook puts the old
// one back.
class TextStrings : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
};

TEST_F(TextStrings, HeapCopiesAreRoundedToEightBytes)
{
    // The terminator counts: 7 + 1 bytes fill one unit of 8, while 8 + 1 = 9 already take 16.
    struct Case {
        const char* text;
        uint32_t bytes;
    } cases[] = {{"1234567", 8}, {"12345678", 16}, {"123456789", 16}, {"x", 8}, {"123456789012345", 16}};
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
    uint32_t before = MemAvail();
    EXPECT_EQ(AllocStr(""), nullptr);
    EXPECT_EQ(AllocStr(nullptr), nullptr);
    // With the terminator 65531 bytes round up to 65536, one more than a 16-bit size can hold.
    std::string huge(65530, 'x');  // would need a block beyond the heap's largest
    EXPECT_EQ(AllocStr(huge.c_str()), nullptr);
    EXPECT_EQ(MemAvail(), before);
}

TEST_F(TextStrings, ComparisonsFollowTheFirstDifferingByte)
{
    // The result is the difference of the first two bytes that differ, not just a sign. Where one
    // text ends early its terminator takes part, so "ab" against "abc" gives 0 - 'c'.
    struct Case {
        int16_t (*compare)(const char*, const char*);
        const char *a, *b;
        int16_t expected;
    } cases[] = {
        {TextCompare, "abc", "abc", 0},
        {TextCompare, "ab", "abc", -'c'},
        {TextCompare, "abd", "abc", 1},
        {TextCompare, "\x82", "a", 0x82 - 'a'},  // bytes compare unsigned
        {TextCompare, "abc", "ABC", 'a' - 'A'},
        {TextCompareNoCase, "abc", "ABC", 0},
        {TextCompareNoCase, "abc", "ABD", 'C' - 'D'},
        {TextCompareNoCase, "\x82", "\x90", 0x82 - 0x90},  // accented letters are not folded
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.compare(c.a, c.b), c.expected) << c.a << " / " << c.b;
    EXPECT_EQ(TextCompareMax("abc", "xyz", 0), 0);
    EXPECT_EQ(TextCompareMax("abcd", "abcz", 3), 0);
    EXPECT_EQ(TextCompareMax("ab", "ab", 10), 0);  // stops after the terminator
    EXPECT_LT(TextCompareMax("abcd", "abcz", 4), 0);
    EXPECT_EQ(TextCompareMaxNoCase("ABCx", "abcy", 3), 0);
    // The last argument asks for an exact match of case.
    EXPECT_EQ(TextCompareShort("Bob", PString<20>("BOB"), false), 0);
    EXPECT_NE(TextCompareShort("Bob", PString<20>("BOB"), true), 0);
}

TEST_F(TextStrings, CopiesAppendsAndSearches)
{
    char buffer[32] = "old";
    // A null source acts as an empty text: the old content is cleared, and the destination is
    // returned.
    EXPECT_EQ(TextCopy(buffer, nullptr), buffer);
    EXPECT_STREQ(buffer, "");
    TextCopy(buffer, "screen");
    TextAppend(buffer, "play");
    TextAppend(buffer, nullptr);
    EXPECT_STREQ(buffer, "screenplay");
    EXPECT_EQ(LengthOfText(buffer), 10);
    EXPECT_EQ(TextEnd(buffer), buffer + 10);
    TextCopyMax(buffer, "abcdef", 3);
    EXPECT_STREQ(buffer, "abc");
    TextFromShort(buffer, PString<20>("short"));
    EXPECT_STREQ(buffer, "short");

    const char* s = "hello";
    // Unlike strstr, an empty search text is not found. Searching for the character 0 does succeed
    // and gives the terminator, as strchr does.
    EXPECT_EQ(TextFind(s, ""), nullptr);
    EXPECT_EQ(TextFind(s, "llo"), s + 2);
    EXPECT_EQ(TextFind(s, "hellos"), nullptr);
    EXPECT_EQ(TextFindChar(s, 'l'), s + 2);
    EXPECT_EQ(TextFindChar(s, 'z'), nullptr);
    EXPECT_EQ(TextFindChar(s, 0), s + 5);
    char longText[301];
    std::memset(longText, 'a', 300);
    longText[300] = 0;
    EXPECT_EQ(ShortFromText(longText).Len, 254);
    EXPECT_EQ(ShortFromText("abc"), "abc");
}

TEST_F(TextStrings, CaseTableCoversTheAccentedPairsOnly)
{
    char text[] = "az\x81\x82\x84\x86\x87\x91\x94\xA4 \xA0";
    TextUpper(text);
    EXPECT_STREQ(text, "AZ\x9A\x90\x8E\x8F\x80\x92\x99\xA5 \xA0");
    TextLower(text);
    EXPECT_STREQ(text, "az\x81\x82\x84\x86\x87\x91\x94\xA4 \xA0");
}

TEST_F(TextStrings, ReleaseRefusesATextThatBeginsWithAControlByte)
{
    test::Scenario world;  // the refusal shows a message box, which waits for a key
    char* text = AllocStr("xdamaged");
    // A first byte of 5 makes the text look damaged, which DisposeStr takes as a reason not to
    // free it.
    text[0] = 5;
    uint32_t before = MemAvail();
    // The number appears in the message, which tells where the release was attempted.
    TraceCode = 42;
    char* ref = text;
    ASSERT_TRUE(world.Run("<Enter>", [&] { DisposeStr(ref); }));
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(MemAvail(), before) << "the block stays allocated";
    EXPECT_TRUE(HeapOwns(text));
    EXPECT_EQ(MessageLines[1], "Unable to DisposeStr - Debug #42");
    PString<65> call("Please call ");
    call.Append(gSettings.SupportPhone).Append(" with this information!");
    EXPECT_EQ(MessageLines[2], call);
    // A PString cuts off silently at its capacity, so a length below 65 proves that nothing was
    // lost.
    EXPECT_LT(call.Len, 65) << "the whole line fits in a message line";
    EXPECT_TRUE(MessageLines[3].Empty());

    MessageLines[1].Clear();
    TraceCode = 4;  // the exemption releases the same block without a message
    // The refusal cleared ref, so it is set again from text, which still holds the block's
    // address.
    ref = text;
    DisposeStr(ref);
    EXPECT_FALSE(HeapOwns(text));
    EXPECT_TRUE(MessageLines[1].Empty());
}

TEST_F(TextStrings, ReleaseOfAnEmptyTextFreesNothing)
{
    char* text = AllocStr("gone");
    text[0] = '\0';
    // Measured after the allocation, so an unchanged value below means the block is still taken
    // while the pointer is cleared.
    uint32_t before = MemAvail();
    char* ref = text;
    DisposeStr(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(MemAvail(), before);
    char* none = nullptr;
    DisposeStr(none);
    EXPECT_EQ(none, nullptr);
}

TEST_F(TextStrings, ReleasingATextTheHeapDoesNotOwnIsRunTimeError204)
{
    ProgramEndHook saved = OnProgramEnd;
    // Throwing from the hook brings control back to the test instead of ending the program, and
    // carries the error code along.
    OnProgramEnd = [](int16_t code) { throw test::ProgramEnded{code}; };
    char* kept = AllocStr("still here");
    uint32_t before = MemAvail();
    // The text begins with an ordinary letter, so neither the empty-text nor the control-byte case
    // applies and ownership is what decides.
    char foreign[] = "not from the heap";
    char* ref = foreign;
    int16_t code = 0;
    try {
        DisposeStr(ref);
    } catch (const test::ProgramEnded& end) {
        code = end.Code;
    }
    OnProgramEnd = saved;
    EXPECT_EQ(code, 204);
    EXPECT_EQ(MemAvail(), before);
    EXPECT_STREQ(kept, "still here");
    // The refused release must not have disturbed the heap, so a new allocation still has to work.
    char* again = AllocStr("works");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(HeapOwns(again));
}

TEST_F(TextStrings, AFailedAllocationReachesTheFailureHook)
{
    // A heap of 64 bytes makes the sums exact: 40 characters and a terminator take 48, which
    // leaves 16, and the next text needs 32.
    InitHeap(64);
    // Static because a lambda that becomes a plain function pointer cannot capture a local. It is
    // set to 0 separately so that a repeated run starts afresh.
    static int calls;
    calls = 0;
    HeapErrorFunction saved = HeapError;
    HeapError = [](uint16_t) {
        ++calls;
        return 1;  // give the caller no block
    };
    char* fits = AllocStr("0123456789012345678901234567890123456789");  // 48 bytes
    char* refused = AllocStr("0123456789012345678901234567890");       // 32 more do not fit
    HeapError = saved;
    ASSERT_NE(fits, nullptr);
    EXPECT_EQ(refused, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(MemAvail(), 16u);
    DisposeStr(fits);
    EXPECT_EQ(MemAvail(), 64u);
    // The largest block equals the whole heap again, so the freed space was joined with the 16
    // bytes left over.
    EXPECT_EQ(MaxAvail(), 64u);
}

} // namespace
} // namespace qm
