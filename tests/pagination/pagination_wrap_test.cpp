// The pagination wrap: line starts, sentence ends by the classic and the industry rules, and
// texts larger than the tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/format_codes.h"
#include "model/page_rules.h"
#include "model/settings.h"
#include "pagination/pagination_wrap.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

class PaginationWrap : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }

    // Wraps `text` in an element `width` columns wide.
    void Wrap(const std::string& text, uint8_t width, ElementType type = Type::Action)
    {
        buffer = text;
        element = Element{};
        element.Format = {10, static_cast<uint8_t>(10 + width - 1), 1, 0, type};
        element.Text = buffer.data();
        WrapForPagination(element);
    }

    // The text of each wrapped line.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (uint16_t k = 1; k <= WrapLineCount; ++k) {
            uint16_t from = WrapBreakAt(k - 1), to = WrapBreakAt(k);
            lines.push_back(buffer.substr(from, std::min<size_t>(to, buffer.size()) - from));
        }
        return lines;
    }

    std::vector<uint16_t> Ends() const { return {SentenceEnds + 1, SentenceEnds + 1 + SentenceCount}; }

    std::string buffer;
    Element element{};
};

TEST_F(PaginationWrap, AnElementWithoutTextHasNoLines)
{
    Element e{};
    e.Format = gSettings.ActionFormat;
    WrapForPagination(e);
    EXPECT_EQ(WrapLineCount, 0);
    EXPECT_EQ(SentenceCount, 0);
    SetLineCount(e);
    EXPECT_EQ(e.LineCount, 1) << "an element always takes a row";
}

TEST_F(PaginationWrap, LinesBreakAtBlanksAndHyphens)
{
    gSettings.MaxOverhang = 3;
    struct Case {
        const char* text;
        uint8_t width;
        std::vector<std::string> lines;
    } cases[] = {
        {"short", 10, {"short"}},
        {"exactly10!", 10, {"exactly10!"}},
        {"one two three four", 10, {"one two ", "three four"}},
        {"one   two three", 5, {"one   ", "two ", "three"}},  // a line never begins with blanks
        {"a well-known face", 9, {"a well-", "known ", "face"}},
        {"ab cdefghij", 9, {"ab cdefghij"}},  // a last word 2 past the margin stays on the line
        {"ab cdefghijklm", 9, {"ab ", "cdefghijklm"}},  // one that overhangs too far goes down
        {"abcde fghijkl mn", 10, {"abcde fghijkl ", "mn"}},  // ends 3 past the margin: stays
        {"abcdefghijklmnopqrstuvwxyz", 10, {"abcdefghij", "klmnopqrst", "uvwxyz"}},  // cut at the margin
        {"*one\xF3 two\xF2 three", 10, {"*one\xF3 two\xF2 ", "three"}},  // markers take no column
    };
    for (const Case& c : cases) {
        Wrap(c.text, c.width);
        EXPECT_EQ(Lines(), c.lines) << c.text;
        EXPECT_EQ(WrapBreaks[0], 0);
        EXPECT_EQ(WrapBreakAt(WrapLineCount), buffer.size() + 1) << "the last line ends after the text";
    }
}

TEST_F(PaginationWrap, TheContinuationCloserIsABreakInAParenthetical)
{
    gSettings.ContdCloser = ')';
    gSettings.MaxOverhang = 0;
    Wrap("(aaaa)bbbbbb", 8, Type::Parenthetical);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"(aaaa)", "bbbbbb"}));
    Wrap("(aaaa)bbbbbb", 8, Type::Action);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"(aaaa)bb", "bbbb"}));
}

// A transition is wrapped where its text places it on the screen, not at the margin it was last
// given (a format given to every transition leaves them at the format's margin until each is
// drawn): a 23-character transition takes one line, whether it ends at the right margin or grows
// to the left, and the stored margin is left as it was.
TEST_F(PaginationWrap, ATransitionIsWrappedWhereItsTextPlacesIt)
{
    for (bool flushRight : {true, false}) {
        gSettings.TransitionsFlushRight = flushRight;
        buffer = "SLOW DISSOLVE TO BLACK:";
        element = Element{};
        element.Format = {49, 66, 11, 1, Type::Transition};  // 18 columns at the given margin
        element.Text = buffer.data();
        WrapForPagination(element);
        EXPECT_EQ(Lines(), std::vector<std::string>{buffer}) << flushRight;
        EXPECT_EQ(element.Format.LeftMargin, 49) << "the wrap only reads the format";
    }
}

TEST_F(PaginationWrap, SentenceEndsSkipHonorifics)
{
    gSettings.PageRules = PageRules::Classic;
    struct Case {
        const char* text;
        std::vector<uint16_t> ends;
    } cases[] = {
        {"HE LEFT. SHE STAYED.", {7}},
        {"Wait! Why? Go.", {4, 9}},
        {"He said \"no.\" Then left.", {12}},  // the closing quote belongs to the sentence
        {"It's Bob.' Yes.", {9}},
        {"Mr. Smith left. Dr. Jones too.", {14}},
        {"DR. JONES and Mrs. Lee and Ms. Kay and Drs. Wu and MRS. X came.", {}},
        {"mr. smith came.", {2}},  // the first letter must be a capital as written
        {"MD. Not a title.", {2}},
        {"Ends here... ", {11}},
        {". Leading period.", {}},
    };
    for (const Case& c : cases) {
        Wrap(c.text, 60);
        EXPECT_EQ(Ends(), c.ends) << c.text;
    }
}

// The industry's sentence ends: after closing quotes and parentheses and before a blank, and
// never after an abbreviation or an initial. Each case lists the sentences that end inside it.
TEST_F(PaginationWrap, IndustrySentenceEndsSkipAbbreviationsAndTakeClosers)
{
    ASSERT_EQ(gSettings.PageRules, PageRules::Industry);
    struct Case {
        std::string text;
        std::vector<std::string> sentences;  // the text from its start to each sentence end
    } cases[] = {
        {"Lt. Dan, Sgt. Pepper and Capt. Kirk came. Then Col. Gen. Prof. Rev. St. Jr. Sr. went.",
         {"Lt. Dan, Sgt. Pepper and Capt. Kirk came."}},
        {"SGT. HARRIS waits. mr. Lee and dr. No go.", {"SGT. HARRIS waits."}},  // any letter case
        {"Pens, paper, etc. She leaves. Kong vs. Godzilla.", {"Pens, paper, etc. She leaves."}},
        {"J. Edgar spoke. So did I. Then he left.", {"J. Edgar spoke."}},  // an initial ends nothing
        {"(He leaves.) She stays. Out.", {"(He leaves.)", "(He leaves.) She stays."}},
        {"He said \"Go.\") Yes.' Then.", {"He said \"Go.\")", "He said \"Go.\") Yes.'"}},
        {"Stop.\"Go. Now.Then", {"Stop.\"Go."}},  // a closer or a letter with no blank after it
        {"Really?! Yes... no.", {"Really?!", "Really?! Yes..."}},
        {"Mr.Smith. DR. Who.", {"Mr.Smith."}},  // only a whole word is an abbreviation
    };
    for (const Case& c : cases) {
        Wrap(c.text, 60);
        std::vector<uint16_t> expected;
        for (const std::string& sentence : c.sentences)
            expected.push_back(static_cast<uint16_t>(sentence.size() - 1));
        EXPECT_EQ(Ends(), expected) << c.text;
    }
}

TEST_F(PaginationWrap, TextsBeyondTheTablesNeitherOverrunNorStall)
{
    // 2400 characters in a column of 10: far more lines than the table holds.
    std::string text;
    while (text.size() < 2400)
        text += "Go. ";
    text.resize(2399);
    Wrap(text, 10);
    EXPECT_EQ(WrapLineCount, 300);  // "Go. Go. " on each line
    EXPECT_EQ(WrapBreaks[MaxWrapLines], text.size() + 1) << "the last stored line reaches the end";
    EXPECT_EQ(WrapBreakAt(200), text.size() + 1);
    EXPECT_EQ(WrapBreakAt(74), 74 * 8);
    EXPECT_EQ(SentenceCount, MaxSentenceEnds);
    EXPECT_EQ(SentenceEnds[MaxSentenceEnds], 4 * MaxSentenceEnds - 2);
    SetLineCount(element);
    EXPECT_EQ(element.LineCount, 255) << "the line count saturates";
}

TEST_F(PaginationWrap, LineCountCountsTheRowsBetweenSpacedLines)
{
    struct Case {
        uint8_t spacing;
        uint8_t rows;
    } cases[] = {{0, 3}, {1, 3}, {2, 5}, {3, 8}};
    for (const Case& c : cases) {
        Wrap("one two three four five six", 10);
        ASSERT_EQ(WrapLineCount, 3);
        element.Format.Spacing = c.spacing;
        SetLineCount(element);
        EXPECT_EQ(element.LineCount, c.rows) << int(c.spacing);
    }
}

// Over many texts: lines follow one another without gaps, none begins with a blank, and none is
// wider than the column plus the overhang.
TEST_F(PaginationWrap, EveryLineFitsAndFollowsTheLastOne)
{
    gSettings.MaxOverhang = 2;
    const char* words[] = {"a", "to", "the", "word", "river-bank", "*rev", ("\xF3" "bold\xF2"), "soft~hyphen",
                           "extraordinarily", "I.", "Go!", "  "};
    uint32_t seed = 1;
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int w = 0; w < 40; ++w) {
            seed = seed * 1103515245u + 12345u;
            if (!text.empty())
                text += ' ';
            text += words[(seed >> 16) % 12];
        }
        uint8_t width = static_cast<uint8_t>(8 + round % 50);
        Wrap(text, width);
        uint16_t previous = 0;
        for (uint16_t k = 1; k <= WrapLineCount; ++k) {
            uint16_t from = WrapBreakAt(k - 1), to = WrapBreakAt(k);
            ASSERT_EQ(from, previous);
            ASSERT_GT(to, from) << text;
            int columns = 0;
            for (uint16_t i = from; i < to && i < text.size(); ++i)
                columns += !IsMarkerByte(text[i]) && text[i] != ' ';
            ASSERT_LE(columns, width + gSettings.MaxOverhang) << text << " line " << k;
            if (k > 1) {
                ASSERT_NE(text[from], ' ') << text << " line " << k;
            }
            previous = to;
        }
        ASSERT_EQ(previous, text.size() + 1);
    }
}

} // namespace
} // namespace qm
