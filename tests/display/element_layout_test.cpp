// Line breaking of the element layout: where lines start, what is drawn on each row, and the few
// changes the layout makes to the text (soft hyphens, surplus separators).
#include "display_fixture.h"

#include "dialogs/dialogs.h"
#include "support/scenario.h"

namespace qm::test {
namespace {

class ElementLayout : public DisplayTest {};

std::string Words(int from, int to)
{
    std::string s;
    for (int i = from; i <= to; ++i) {
        s += 'w';
        s += static_cast<char>('0' + i / 10 % 10);
        s += static_cast<char>('0' + i % 10);
        s += ' ';
    }
    return s;
}

std::string Trimmed(std::string s)
{
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

std::string AtColumn(int column, const std::string& text) { return std::string(column - 1, ' ') + text; }

TEST_F(ElementLayout, ShortTextIsOneLineWhateverTheSpacing)
{
    for (uint8_t spacing : {1, 2, 3}) {
        Build({{Fmt(10, 39, spacing, 0, Type::Action), "0123456789"}});
        DrawElement(false);
        EXPECT_EQ(LineStarts[2], 11);
        EXPECT_EQ(CurrentElement->LineCount, 1) << "spacing " << int(spacing);
    }
}

TEST_F(ElementLayout, ActionAndDialogueWrapAtTheirMargins)
{
    // Every word takes four columns with its blank: 15 fit into the Action's 61, 9 into the
    // Dialogue's 36 (the blank after the last word stands in the column past the width).
    struct Case {
        ElementFormat format;
        int perLine;
    } cases[] = {{gSettings.ActionFormat, 15}, {gSettings.DialogueFormat, 9}};
    for (const Case& c : cases) {
        Build({{c.format, Trimmed(Words(1, 20))}});
        Redraw();
        int left = c.format.LeftMargin;
        int rows = (20 + c.perLine - 1) / c.perLine;
        EXPECT_EQ(CurrentElement->LineCount, rows);
        for (int r = 0; r < rows; ++r) {
            int first = 1 + r * c.perLine, last = std::min(20, first + c.perLine - 1);
            EXPECT_EQ(WindowRow(1 + r), AtColumn(left, Trimmed(Words(first, last)))) << "row " << r + 1;
            EXPECT_EQ(LineStarts[r + 2], last == 20 ? LengthOfText(EditLine) + 1 : last * 4);
        }
    }
}

TEST_F(ElementLayout, WordLongerThanTheLineIsCutBySoftHyphen)
{
    const std::string word = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";  // 40 characters
    struct Case {
        std::string text;
        std::vector<std::string> rows;
        uint16_t hyphenAt;
    } cases[] = {
        // At the start of the element: 30 characters and the hyphen on the first row.
        {word, {word.substr(0, 30) + "-", word.substr(30)}, 30},
        // After a blank that ended the row above: 29 characters and the hyphen.
        {"ab " + word, {"ab", word.substr(0, 29) + "-", word.substr(29)}, 32},
    };
    for (const Case& c : cases) {
        Build({{Fmt(10, 39, 1, 0, Type::Action), "x"}});
        TextCopy(EditLine, c.text.c_str());  // as if the word had just been typed
        CursorPos = static_cast<uint16_t>(c.text.size());
        Redraw();
        ASSERT_EQ(CurrentElement->LineCount, c.rows.size()) << c.text;
        for (size_t r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(WindowRow(1 + int(r)), AtColumn(10, c.rows[r])) << c.text;
        EXPECT_EQ(EditLine[c.hyphenAt], '~');
        EXPECT_EQ(LengthOfText(EditLine), c.text.size() + 1);
        EXPECT_EQ(CursorPos, c.text.size() + 1) << "the cursor stays on its character";
    }
}

// Soft hyphens go in only while the text stays within its length limit; past it, a word without
// a break is cut at the margin. Either way every row holds nearly a line's width of the word.
TEST_F(ElementLayout, SoftHyphensNeverTakeATextPastTheLimit)
{
    struct Case {
        size_t length;
        size_t afterLayout;
    } cases[] = {{2400, 2400}, {2401, 2401}, {2390, 2400},
                 // Far from the limit: 30 letters on the first row and 29 on each of 34 more.
                 {1000, 1034}};
    for (const Case& c : cases) {
        std::string word(c.length, 'x');
        Build({{Fmt(10, 39, 1, 0, Type::Action), word}});
        DrawElement(false);
        uint16_t length = LengthOfText(EditLine);
        EXPECT_EQ(length, c.afterLayout) << c.length;
        for (int r = 1; r <= CurrentElement->LineCount && LineStarts[r + 1] <= length; ++r) {
            int letters = LineStarts[r + 1] - LineStarts[r] - (EditLine[LineStarts[r + 1] - 1] == '~');
            EXPECT_TRUE(letters == 29 || letters == 30) << c.length << " characters, row " << r << ": " << letters;
        }
    }
}

TEST_F(ElementLayout, AtMostFiveSeparatorsFollowTheBreak)
{
    const std::string line(30, 'x');
    struct Case {
        std::string gap;   // separators after the line, the first of them at the break
        std::string kept;  // what remains of them
    } cases[] = {{std::string(10, ' '), std::string(6, ' ')},
                 {std::string(6, ' '), std::string(6, ' ')},
                 {" --~~- - -", " --~~-"},
                 {"  ", "  "}};
    for (const Case& c : cases) {
        Build({{Fmt(10, 39, 1, 0, Type::Action), line + c.gap + "yyy"}});
        Redraw();
        EXPECT_EQ(std::string(EditLine), line + c.kept + "yyy") << '"' << c.gap << '"';
        EXPECT_EQ(LineStarts[2], 30 + c.kept.size());
        EXPECT_EQ(WindowRow(2), AtColumn(10, "yyy"));
    }
}

TEST_F(ElementLayout, NextWordIsPulledInWhenItOverhangsLittle)
{
    // The natural break after 24 characters leaves five columns free; the next word ends two
    // columns past the width.
    const std::string a(24, 'a'), b(7, 'b');
    struct Case {
        uint8_t overhang;
        std::string row1, row2;
    } cases[] = {{2, a + " " + b, "more"}, {1, a, b + " more"}, {5, a + " " + b, "more"}};
    for (const Case& c : cases) {
        gSettings.MaxOverhang = c.overhang;
        Build({{Fmt(10, 39, 1, 0, Type::Action), a + " " + b + " more"}});
        Redraw();
        EXPECT_EQ(WindowRow(1), AtColumn(10, c.row1)) << "overhang " << int(c.overhang);
        EXPECT_EQ(WindowRow(2), AtColumn(10, c.row2)) << "overhang " << int(c.overhang);
    }
}

TEST_F(ElementLayout, MarkerBytesTakeNoColumnOfTheLine)
{
    std::string plain = Trimmed(Words(1, 10));
    std::string marked = plain;
    marked.insert(7, "\xF2");  // after "w01 w02"
    marked.insert(3, "\xF3");  // after "w01"
    marked.insert(0, "*");
    Build({{Fmt(10, 39, 1, 0, Type::Action), plain}});
    Redraw();
    std::string plainRows[2] = {WindowRow(1), WindowRow(2)};
    Build({{Fmt(10, 39, 1, 0, Type::Action), marked}});
    Redraw();
    std::string row1 = WindowRow(1);
    EXPECT_EQ(Trimmed(row1.substr(0, 76)), plainRows[0]) << "the revision mark stands at column 77";
    EXPECT_EQ(WindowRow(2), plainRows[1]);
}

TEST_F(ElementLayout, TransitionPlacement)
{
    const ElementFormat tf = gSettings.TransitionFormat;  // 50..66
    const int actionLeft = gSettings.ActionFormat.LeftMargin;
    for (int length : {7, 14, 15, 20, 40, 70}) {
        std::string text(length, 'T');
        gSettings.TransitionsFlushRight = true;
        Build({{tf, text}});
        DrawElement(true);
        // A transition wider than its margin starts at column 1 instead of wrapping round.
        EXPECT_EQ(CurrentElement->Format.LeftMargin, length < tf.RightMargin ? tf.RightMargin - length : 1) << length;

        gSettings.TransitionsFlushRight = false;
        Build({{tf, text}});
        DrawElement(true);
        int width = tf.RightMargin - tf.LeftMargin - 1;
        int expected = length < width ? tf.LeftMargin : std::max(tf.LeftMargin - (length - width + 1), actionLeft - 1);
        EXPECT_EQ(CurrentElement->Format.LeftMargin, expected) << length;
    }
}

TEST_F(ElementLayout, TitleStandsCentredOnTheActionLine)
{
    const ElementFormat& af = gSettings.ActionFormat;  // centre: left margin + half the right
    ElementFormat title = Fmt(10, 70, 11, 1, Type::Title);
    for (int length : {14, 15, 55, 60, 69, 75}) {
        Build({{title, std::string(length, 'T')}});
        DrawElement(true);
        double centre = af.LeftMargin + af.RightMargin / 2.0;
        int c = static_cast<int>(centre - length / 2.0 + 0.5) - 7;
        int expected = length < title.RightMargin && c > af.LeftMargin ? static_cast<int>(centre - length / 2 + 0.5) - 7
                                                                       : title.LeftMargin;
        EXPECT_EQ(CurrentElement->Format.LeftMargin, expected) << length;
        EXPECT_EQ(WindowRow(1).find('T'), size_t(CurrentElement->Format.LeftMargin - 1)) << length;
    }
}

TEST_F(ElementLayout, UnknownTypeIsReportedAndBecomesAction)
{
    Scenario world;
    bool answered = world.Run("<Enter>", [&] {
        Build({{Fmt(12, 40, 1, 0, Type::Action), "some text"}});
        CurrentElement->Format.Type = 23;
        DrawElement(true);
    });
    EXPECT_TRUE(answered) << "the message waits for a key";
    EXPECT_EQ(MessageLines[1], "~*  Error - Unable to Interpret Element Format!  *");
    EXPECT_EQ(MessageLines[3], "Element set to Action Format.");
    EXPECT_TRUE(FormatMatches(*CurrentElement, gSettings.ActionFormat));
    EXPECT_EQ(WindowRow(1), AtColumn(gSettings.ActionFormat.LeftMargin, "some text"));
}

TEST_F(ElementLayout, ChangedLineCountRedrawsTheWindowOnce)
{
    Build({{gSettings.ActionFormat, "first"}, {gSettings.DialogueFormat, Trimmed(Words(1, 20))}}, 1);
    ElementTopRow = 3;
    CurrentElement->LineCount = 1;  // as before the speech grew
    PagesStale = 0;
    VideoMemory[1][0] = {'#', 7};  // window row 1, left alone unless the window is redrawn
    DrawElement(true);
    EXPECT_EQ(PagesStale, 1);
    EXPECT_EQ(WindowRow(1), AtColumn(10, "first"));
    uint16_t after[LineStartsSize];
    std::memcpy(after, LineStarts, sizeof after);
    DrawElement(false);
    EXPECT_EQ(std::memcmp(after, LineStarts, sizeof after), 0);
    EXPECT_EQ(CurrentElement->LineCount, 3);
    ExpectScriptSound();
}

TEST_F(ElementLayout, LongTextStopsAtTheLastRecordedRow)
{
    // 2400 characters double spaced need 80 rows; LineStarts records offsets up to 75.
    std::string text;
    while (text.size() < 2400)
        text += Words(1, 50);
    text.resize(2399);
    text += "z";
    Build({{Fmt(10, 70, 2, 0, Type::Action), text}});
    LineStarts[LineStartsSize - 1] = 0xBEEF;
    DrawElement(true);
    EXPECT_EQ(CurrentElement->LineCount, MaxRowOffset);
    EXPECT_EQ(LineStarts[MaxRowOffset + 1], LengthOfText(EditLine) + 1);
    EXPECT_EQ(std::string(EditLine), text) << "the text is kept whole";
    CursorPos = 2400;
    FollowCursor();
    EXPECT_EQ(CursorLine, MaxRowOffset);
}

} // namespace
} // namespace qm::test
