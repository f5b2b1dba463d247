// The script window: what a redraw shows around the current element, scrolling to follow the
// cursor, the cursor's column, and what a redraw leaves as it found it.
#include "display_fixture.h"

namespace qm::test {
namespace {

// Checks what drawing the script window shows and what it must leave alone. A test builds a small
// script, sets ElementTopRow, the cursor or EditLine by hand where the case needs it, then calls
// Redraw, FollowCursor or ShowElement and reads the window back as text with WindowRow. Those
// values are set after Build and before the drawing call. One helper fills the window with junk,
// so that a blank row proves it was cleared; the other builds one-line elements, so that rows and
// element numbers follow from each other.
class ScriptWindow : public DisplayTest {
protected:
    // The loop counts screen rows: the window begins on screen row 2, so window row 1 is
    // VideoMemory[1].
    void FillWindowWithJunk()
    {
        for (int r = 2; r <= WindowBottomRow; ++r)
            for (int c = 0; c < ScreenColumns; ++c)
                VideoMemory[r - 1][c] = {'#', 7};
    }
    // A script of n one-line actions "line 1" .. "line n" without blank lines between them.
    void BuildLines(int n, size_t current)
    {
        std::vector<Paragraph> paras;
        for (int i = 1; i <= n; ++i)
            paras.push_back({Fmt(10, 70, 1, 0, Type::Action), "line " + std::to_string(i)});
        Build(paras, current);
    }
};

// Columns count from 1: column 10 gives nine blanks before the text. A column below 1 would ask
// for a negative length, which std::string takes as a huge one.
std::string AtColumn(int column, const std::string& text) { return std::string(column - 1, ' ') + text; }

TEST_F(ScriptWindow, ShortScriptStartsOnTheFirstRowAndClearsTheRest)
{
    Build({{gSettings.ActionFormat, "first"}, {gSettings.ActionFormat, "second"}});
    FillWindowWithJunk();
    // Row 6 would leave five empty rows above the start of the script, so the redraw has to pull
    // the first element up to row 1.
    ElementTopRow = 6;
    Redraw();
    EXPECT_EQ(ElementTopRow, 1);
    EXPECT_EQ(WindowRow(1), AtColumn(10, "first"));
    EXPECT_EQ(WindowRow(2), "");
    EXPECT_EQ(WindowRow(3), AtColumn(10, "second"));
    for (int r = 4; r < WindowBottomRow; ++r)
        EXPECT_EQ(WindowRow(r), "") << "row " << r;
    EXPECT_TRUE(ScreenOutput);
    EXPECT_EQ(ScreenStale, 0);
}

TEST_F(ScriptWindow, PageBreaksShowTheirRuleLine)
{
    struct Case {
        ElementType type;
        char rule;
    } cases[] = {{Type::PageBreak, '-'},
                 {Type::ForcedPageBreak, '\xCD'},
                 {Type::LockedPageBreak, '\xCD'},
                 {Type::LockedPageBreak2, '\xC4'}};
    for (const Case& c : cases) {
        Build({{gSettings.ActionFormat, "before"}, {Fmt(1, 76, 1, 0, c.type), " "}, {gSettings.ActionFormat, "after"}});
        Redraw();
        // The rule covers columns 3 to 76, two blanks and then 74 rule characters, though the
        // element's text is a single blank. Row 3 is the blank line before "after".
        EXPECT_EQ(WindowRow(2), "  " + std::string(74, c.rule)) << int(c.type);
        EXPECT_EQ(WindowRow(4), AtColumn(10, "after"));
        EXPECT_STREQ(elements[1]->Text, " ") << "the stored text stays a blank";
    }
}

TEST_F(ScriptWindow, BlankLinesBeforeAnElementAreClearedRows)
{
    Build({{gSettings.ActionFormat, "a"}, {Fmt(10, 70, 21, 1, Type::SceneHeading), "int. room - day"}});
    FillWindowWithJunk();
    Redraw();
    EXPECT_EQ(WindowRow(1), AtColumn(10, "a"));
    EXPECT_EQ(WindowRow(2), "");
    EXPECT_EQ(WindowRow(3), "");
    EXPECT_EQ(WindowRow(4), AtColumn(10, "INT. ROOM - DAY"));
}

TEST_F(ScriptWindow, RedrawKeepsTrailingSpacesAndTheCursor)
{
    Build({{gSettings.ActionFormat, "before"}, {gSettings.ActionFormat, "hello"}}, 1);
    // Five letters and three blanks put the cursor at 8, the very end. If the redraw trimmed the
    // blanks, the cursor would stand past the text.
    TextCopy(EditLine, "hello   ");
    CursorPos = 8;
    // "before" takes row 1 and the blank line row 2, so row 3 is already the right place and
    // nothing needs to scroll.
    ElementTopRow = 3;
    DrawElement(false);
    Element* home = CurrentElement;
    RedrawWindow();
    EXPECT_STREQ(EditLine, "hello   ");
    EXPECT_EQ(CursorPos, 8);
    EXPECT_EQ(CurrentElement, home);
    EXPECT_EQ(ElementTopRow, 3);
    EXPECT_STREQ(elements[0]->Text, "before");
    ExpectScriptSound();
}

TEST_F(ScriptWindow, EmptyCurrentElementStaysEmpty)
{
    Build({{gSettings.ActionFormat, "before"}, {gSettings.ActionFormat, ""}}, 1);
    ClearEditLine();
    ElementTopRow = 3;
    Redraw();
    // Drawing "before" must not leave its text behind in the edit buffer of the empty element.
    EXPECT_EQ(EditLine[0], '\0');
    EXPECT_EQ(WindowRow(1), AtColumn(10, "before"));
}

TEST_F(ScriptWindow, FollowCursorScrolls)
{
    const int lastRow = WindowBottomRow - 1;  // window rows 1..22
    struct Case {
        int startRow;   // the current element's row before
        int expectRow;  // and after
    } cases[] = {{lastRow + 1, lastRow}, {lastRow, lastRow}, {-4, 1}, {0, 1}, {1, 1}};
    for (const Case& c : cases) {
        BuildLines(40, 30);
        ElementTopRow = static_cast<int16_t>(c.startRow);
        ScreenStale = 0;
        FollowCursor();
        EXPECT_EQ(ElementTopRow, c.expectRow) << "from row " << c.startRow;
        EXPECT_EQ(WindowRow(c.expectRow), AtColumn(10, "line 31"));
        EXPECT_EQ(WindowRow(1), AtColumn(10, "line " + std::to_string(31 - c.expectRow + 1)));
        ExpectScriptSound();
    }
}

TEST_F(ScriptWindow, CursorColumnShiftCountsHiddenCodes)
{
    // The shift is the number of undrawn characters before the cursor: "*ab~c\xF2" has three of
    // them among its six, so the cursor at 6 shifts by 3. A code after the cursor does not count.
    // The literals are split after \xF3 because a following c would be read as another hex digit.
    struct Case {
        const char* text;
        uint16_t cursor;
        bool codes;
        int shift;
    } cases[] = {
        {"ab\xF3" "c", 4, false, 1}, {"ab\xF3" "c", 4, true, 0}, {"*ab~c\xF2", 6, false, 3},
        {"abc", 3, false, 0},        {"ab\xF3" "c", 1, false, 0},
    };
    for (const Case& c : cases) {
        ShowCodes = c.codes;
        Build({{gSettings.ActionFormat, c.text}});
        CursorPos = c.cursor;
        DrawElement(false);
        FollowCursor();
        EXPECT_EQ(CursorColumnShift, c.shift) << c.text << " at " << c.cursor;
    }
}

TEST_F(ScriptWindow, CursorLineOfDoubleSpacedText)
{
    // Columns 10 to 59 hold 50 characters, so each run of letters gets its own line. The b's start
    // at index 41 and the c's at 82; three text lines and two gap rows make the LineCount of 5.
    std::string text = std::string(40, 'a') + " " + std::string(40, 'b') + " " + std::string(20, 'c');
    Build({{Fmt(10, 59, 2, 0, Type::Action), text}});
    DrawElement(true);
    EXPECT_EQ(CurrentElement->LineCount, 5);
    struct Case {
        uint16_t pos;
        uint16_t line;
        uint8_t prevRow;
    } cases[] = {{0, 1, 0}, {40, 1, 0}, {41, 3, 1}, {85, 5, 3}};
    for (const Case& c : cases) {
        CursorPos = c.pos;
        FollowCursor();
        EXPECT_EQ(CursorLine, c.line) << c.pos;
        EXPECT_EQ(PrevTextRow, c.prevRow) << c.pos;
    }
    Redraw();
    EXPECT_EQ(WindowRow(2), "") << "the gap row of double spacing";
    EXPECT_EQ(WindowRow(3), AtColumn(10, std::string(40, 'b')));
}

TEST_F(ScriptWindow, ShowElementCentresOnLaterPages)
{
    std::vector<Paragraph> paras;
    for (int i = 1; i <= 12; ++i)
        paras.push_back({Fmt(10, 70, 1, 0, Type::Action), "line " + std::to_string(i)});
    paras[5] = {Fmt(1, 76, 1, 0, Type::ForcedPageBreak), " "};
    struct Case {
        size_t element;
        bool atTop;
        bool centre;
        int row;
    } cases[] = {
        {8, false, true, (WindowBottomRow + 1) / 2 - 4},  // page 2 or later: half the window less four
        {8, true, true, 1},
        {8, false, false, 1},
        {3, false, true, 1},  // the first page
    };
    for (const Case& c : cases) {
        gSettings.CentreOnJump = c.centre;
        Build(paras);
        // ShowElement puts another element's text into EditLine, so the edit buffer is committed
        // first.
        CommitEditLine();
        ShowElement(elements[c.element], c.atTop);
        EXPECT_EQ(CurrentElement, elements[c.element]);
        EXPECT_EQ(ElementTopRow, c.row) << c.element << " " << c.atTop;
        EXPECT_EQ(WindowRow(c.row), AtColumn(10, "line " + std::to_string(c.element + 1)));
        EXPECT_STREQ(EditLine, ("line " + std::to_string(c.element + 1)).c_str());
        ExpectScriptSound();
    }
}

TEST_F(ScriptWindow, RedrawLeavesStoredTextsAlone)
{
    // Texts the layout would change if they were being edited: a word longer than the line and
    // a run of blanks longer than five.
    std::string longWord(70, 'w'), blanks = std::string(40, 'x') + std::string(30, ' ') + "end";
    Build({{gSettings.ActionFormat, longWord},
           {gSettings.ActionFormat, blanks},
           {gSettings.CharacterNameFormat, "JOHN"},
           {gSettings.DialogueFormat, "Hello.", false},
           {gSettings.ActionFormat, "current"}},
          4);
    std::vector<std::string> before;
    for (Element* e : elements)
        before.push_back(e->Text ? e->Text : "");
    ElementTopRow = 12;
    Redraw();
    // The last element is left out because it is the current one; its text is checked in EditLine
    // below.
    for (size_t i = 0; i + 1 < elements.size(); ++i)
        EXPECT_EQ(std::string(elements[i]->Text), before[i]) << "element " << i;
    // The 70 letters are split for display as 61 and a hyphen, then the other 9; the hyphen must
    // not reach the stored text.
    EXPECT_EQ(WindowRow(1), AtColumn(10, longWord.substr(0, 61) + "-"));
    EXPECT_EQ(WindowRow(2), AtColumn(10, longWord.substr(61)));
    EXPECT_STREQ(EditLine, "current");
}

} // namespace
} // namespace qm::test
