// What the screen shows of an element: parentheses, hidden codes, capitals, revision marks, and
// the decorations after names, act and scene information and split speeches.
#include "display_fixture.h"

#include "display/element_rendering.h"
#include "pagination/group_numbers.h"

namespace qm::test {
namespace {

// Draws small scripts on the virtual screen and compares the window rows with the expected text,
// column by column. A typical test sets the options in gSettings, calls Build, then puts suffixes,
// group numbers or letters on the finished elements, and redraws. That order matters, because
// Build creates new elements and numbers their groups itself. Several tests also read the text or
// the margins back, to tell what drawing may change from what it must leave alone.
class ElementRendering : public DisplayTest {};

// Columns count from 1, so column 10 puts nine blanks before the text. The column must be at least
// 1, as a negative count would become a huge string length.
std::string AtColumn(int column, const std::string& text) { return std::string(column - 1, ' ') + text; }

// The string must hold something other than blanks; otherwise the search finds nothing and substr
// throws.
std::string LeftTrimmed(const std::string& s) { return s.substr(s.find_first_not_of(' ')); }

TEST_F(ElementRendering, ParentheticalStandsAtOrLeftOfItsMargin)
{
    const int left = gSettings.ParentheticalFormat.LeftMargin;
    struct Case {
        bool hanging;
        // A hanging parenthesis stands one column left of the margin, so the words themselves
        // begin on it. Otherwise the parenthesis takes the margin column and the words begin one
        // further right.
        int parenColumn;
    } cases[] = {{false, left}, {true, left - 1}};
    for (const Case& c : cases) {
        gSettings.HangingParenParenthetical = c.hanging;
        Build({{gSettings.ParentheticalFormat, "quietly"}});
        Redraw();
        EXPECT_EQ(WindowRow(1), AtColumn(c.parenColumn, "(quietly)")) << "hanging " << c.hanging;
        CursorPos = 3;
        FollowCursor();
        // The shift depends on where the parenthesis stands, so it is read only after FollowCursor
        // has placed the cursor.
        EXPECT_EQ(CursorColumnShift, c.hanging ? 0 : -1);
    }
}

TEST_F(ElementRendering, StyleSwitchesAreHiddenUnlessCodesAreShown)
{
    // The literals are split because b and c are hexadecimal digits and would otherwise be read as
    // part of the escape before them.
    const std::string text = "a\xF3" "b\xF2" "c";
    for (bool codes : {false, true}) {
        ShowCodes = codes;
        Build({{gSettings.ActionFormat, text}});
        Redraw();
        EXPECT_EQ(WindowRow(1), AtColumn(10, codes ? text : "abc"));
        EXPECT_FALSE(StyleBOn) << "the element ends with StyleB switched off";
    }
    // Here no F2 follows the F3, so the style is still on when the last character has been drawn.
    Build({{gSettings.ActionFormat, "a\xF3" "bc"}});
    Redraw();
    EXPECT_TRUE(StyleBOn) << "the style flags are left as the last character set them";
}

TEST_F(ElementRendering, ParenthesesInsideASpeechFollowTheParentheticalStyle)
{
    const std::string text = "I said (quietly) go";
    // Capitals appear inside the parentheses only when the parenthetical style is 1 and plain
    // parentheses are off. Changing either one shows the text as written.
    struct Case {
        uint8_t parentheticalStyle;
        bool plainParens;
        std::string shown;
    } cases[] = {{1, false, "I said (QUIETLY) go"}, {1, true, text}, {0, false, text}};
    for (const Case& c : cases) {
        gSettings.ParentheticalFormat.StyleCode = c.parentheticalStyle;
        gSettings.PlainParensInDialogue = c.plainParens;
        Build({{gSettings.DialogueFormat, text}});
        Redraw();
        EXPECT_EQ(WindowRow(1), AtColumn(gSettings.DialogueFormat.LeftMargin, c.shown));
    }
}

TEST_F(ElementRendering, CapsStyleShowsCapitalsWithoutChangingTheText)
{
    // The byte 82 must come out as its capital 90, so the conversion has to cover letters outside
    // ASCII too.
    Build({{gSettings.SceneHeadingFormat, "int. caf\x82 - day"}});
    Redraw();
    EXPECT_EQ(WindowRow(1), AtColumn(10, "INT. CAF\x90 - DAY"));
    // Capitals are made on the way to the screen; the edited text keeps its small letters.
    EXPECT_STREQ(EditLine, "int. caf\x82 - day");
}

TEST_F(ElementRendering, RevisionMarkStandsAtColumn77OfItsLine)
{
    gSettings.RevisionMarkText = "*R";
    std::string line1(40, 'a'), line2(20, 'b');
    // The 40 letters fill columns 10 to 49 exactly, so the line breaks at the blank and the '*'
    // opens the second row. It takes no column there: the b's still start at column 10.
    Build({{Fmt(10, 49, 1, 0, Type::Action), line1 + " *" + line2}});
    Redraw();
    std::string row1 = WindowRow(1), row2 = WindowRow(2);
    EXPECT_EQ(row1, AtColumn(10, line1)) << "no mark on a line without '*'";
    // This has to stop the test on failure, since substr(76) throws on a row shorter than that.
    // The 78 columns are 76 before the mark and two for "*R".
    ASSERT_EQ(row2.size(), 78u);
    EXPECT_EQ(row2.substr(0, 29), AtColumn(10, line2));
    EXPECT_EQ(row2.substr(76), "*R");
}

TEST_F(ElementRendering, CharacterNameDecorations)
{
    gSettings.MoreText = "MORE";  // a word of its own, so that the two marks can be told apart
    // The suffix holds both the extension and the mark: 1 is V.O. with CONT'D, 3 is O.S. without a
    // mark, 17 is PRE-LAP with MORE. Switching contdAfterName off hides the CONT'D but keeps the
    // extension.
    struct Case {
        uint8_t suffix;
        bool contdAfterName;
        std::string shown;
    } cases[] = {
        {1, true, "JOHN (V.O.) (CONT'D)"}, {1, false, "JOHN (V.O.)"},   {3, true, "JOHN (O.S.)"},
        {18, true, "JOHN"},                {19, true, "JOHN (CONT'D)"}, {20, true, "JOHN (MORE)"},
        {17, true, "JOHN (PRE-LAP) (MORE)"},
    };
    for (const Case& c : cases) {
        gSettings.ContinuedAfterName = c.contdAfterName;
        Build({{gSettings.CharacterNameFormat, "JOHN"}});
        // The cue is the whole script, with no earlier speaker to compare it with, and its code is
        // expected to be drawn just as set here.
        CurrentElement->NameSuffix = c.suffix;
        Redraw();
        EXPECT_EQ(WindowRow(1), AtColumn(gSettings.CharacterNameFormat.LeftMargin, c.shown)) << int(c.suffix);
    }
}

TEST_F(ElementRendering, ActAndSceneNumbersInWordsLettersAndDigits)
{
    // Style 0 writes the number as a word, 1 as digits and 2 as a letter, so act 2 becomes TWO, 2
    // or B. An End of Act also gets the word ACT before its number. Scene 21 in words shows no
    // number at all.
    struct Case {
        ElementType type;
        const char* text;
        uint16_t number;
        uint8_t style;
        std::string shown;
    } cases[] = {
        {Type::ActInfo, "ACT", 2, 0, "ACT TWO"},          {Type::ActInfo, "ACT", 2, 1, "ACT 2"},
        {Type::ActInfo, "ACT", 2, 2, "ACT B"},            {Type::NewAct, "ACT", 17, 0, "ACT SEVENTEEN"},
        {Type::EndOfAct, "END OF", 2, 0, "END OF ACT TWO"}, {Type::EndOfAct, "END OF", 3, 1, "END OF ACT 3"},
        {Type::SceneInfo, "SCENE", 21, 0, "SCENE"},       {Type::SceneInfo, "SCENE", 4, 0, "SCENE FOUR"},
        {Type::SceneInfo, "SCENE", 4, 1, "SCENE 4"},      {Type::SceneInfo, "SCENE", 4, 2, "SCENE D"},
    };
    for (const Case& c : cases) {
        gSettings.ActNumberStyle = c.style;
        gSettings.SceneInfoNumberStyle = c.style;
        ElementFormat f = gSettings.ActInfoFormat;
        f.Type = c.type;
        Build({{gSettings.ActionFormat, "before"}, {f, c.text}}, 1);
        // Build has numbered the groups in script order, so the number wanted can only be put in
        // afterwards.
        SetGroupNumber(*CurrentElement->Group, c.number);
        // The paragraph "before" takes row 1 and two blank rows follow, which leaves row 4 for the
        // current element.
        ElementTopRow = 4;
        Redraw();
        std::string row = WindowRow(4);  // after two blank rows
        // A blank row is trimmed to an empty string, on which LeftTrimmed would throw.
        ASSERT_FALSE(row.empty()) << c.shown;
        EXPECT_EQ(LeftTrimmed(row), c.shown);
    }
}

// The End of Act of a prologue names it in capitals, as the screen and the printed page show
// it; the prologue keeps the letters the writer gave it, so drawing never changes the script.
TEST_F(ElementRendering, TheEndOfAPrologueNamesItInCapitalsWithoutChangingIt)
{
    ElementFormat prologue = gSettings.ActInfoFormat, end = gSettings.ActInfoFormat;
    prologue.Type = Type::Prologue;
    end.Type = Type::EndOfAct;
    Build({{prologue, "PROLOGUE - the Storm"}, {gSettings.ActionFormat, "Rain."}, {end, "END OF"}}, 2);
    SetGroupNumber(*elements[0]->Group, 1);  // not the prologue's number: the text is named
    SetGroupNumber(*elements[2]->Group, 1);
    ElementTopRow = 6;
    // The second round would expose a first drawing that had left its capitals or other changes
    // behind in the prologue.
    for (int drawing = 0; drawing < 2; ++drawing) {
        Redraw();
        EXPECT_EQ(LeftTrimmed(WindowRow(6)), "END OF PROLOGUE - THE STORM");
        EXPECT_STREQ(elements[0]->Text, "PROLOGUE - the Storm");
    }
}

TEST_F(ElementRendering, ActInfoIsCentredWithItsNumber)
{
    // Centre = left margin + half the right margin; the number word is part of what is centred.
    gSettings.ActNumberStyle = 0;
    ElementFormat f = gSettings.ActInfoFormat;
    Build({{gSettings.ActionFormat, "before"}, {f, "ACT"}}, 1);
    SetGroupNumber(*CurrentElement->Group, 2);
    ElementTopRow = 4;
    Redraw();
    // The halving below is done in whole numbers, so 7 / 2 counts as 3. Centring "ACT" alone would
    // take off only 1 and start the line two columns further right.
    int decorated = 3 + 4;  // "ACT" and " TWO"
    int expected = static_cast<int>(f.LeftMargin + f.RightMargin / 2.0 - decorated / 2 + 0.5) - 7;
    EXPECT_EQ(CurrentElement->Format.LeftMargin, expected);
    EXPECT_EQ(WindowRow(4), AtColumn(expected, "ACT TWO"));
}

TEST_F(ElementRendering, MoreStandsBelowASplitSpeech)
{
    gSettings.MoreText = "MORE";  // a word of its own, so that the name's mark can be told apart
    ElementFormat automaticBreak = Fmt(1, 76, 11, 0, Type::PageBreak);
    Build({{gSettings.CharacterNameFormat, "JOHN"},
           {gSettings.DialogueFormat, "Hello there.", false},
           {automaticBreak, " "},
           {gSettings.CharacterNameFormat, "JOHN"},
           {gSettings.DialogueFormat, "And more.", false}});
    // The 19 on the break brings up the (MORE) row below the speech, and the 20 marks the repeated
    // name. Both stand on elements that are not current, so they reach the screen through the
    // redraw of the window.
    elements[2]->NameSuffix = 19;
    elements[3]->NameSuffix = 20;
    Redraw();
    // Rows: 1 JOHN, 2 the speech, 3 (MORE), 4 the rule line, 5 blank, 6 the repeated name.
    EXPECT_EQ(WindowRow(2), AtColumn(gSettings.DialogueFormat.LeftMargin, "Hello there."));
    EXPECT_EQ(WindowRow(3), AtColumn(gSettings.CharacterNameFormat.LeftMargin, "(MORE)"));
    // The rule line covers columns 3 to 76.
    EXPECT_EQ(WindowRow(4), "  " + std::string(74, '-'));
    EXPECT_EQ(WindowRow(6), AtColumn(gSettings.CharacterNameFormat.LeftMargin, "JOHN (MORE)"));
    // Only the letters change: the text stays "MORE" in the settings and is shown in small
    // letters.
    gSettings.MoreInCapitals = false;
    Redraw();
    EXPECT_EQ(WindowRow(3), AtColumn(gSettings.CharacterNameFormat.LeftMargin, "(more)"));
}

TEST_F(ElementRendering, SceneNumbersInTheMargins)
{
    // The heading keeps column 10 in all four cases. On the left the number ends in column 8, or
    // in column 6 once the scenes are locked. On the right it starts in column 73: 9 blanks, 15
    // letters of heading and 48 blanks come before it.
    struct Case {
        bool left, right, locked;
        std::string shown;
    } cases[] = {
        {true, false, false, "     12A INT. ROOM - DAY"},
        {true, false, true, "   12A   INT. ROOM - DAY"},
        {false, true, false, AtColumn(10, "INT. ROOM - DAY") + std::string(48, ' ') + "12A"},
        {false, false, false, AtColumn(10, "INT. ROOM - DAY")},
    };
    for (const Case& c : cases) {
        gSettings.SceneNumbersLeft = c.left;
        gSettings.SceneNumbersRight = c.right;
        gSettings.ScenesLocked = c.locked;
        Build({{gSettings.SceneHeadingFormat, "int. room - day"}});
        SetGroupNumber(*CurrentElement->Group, 12);
        SetGroupLetter(*CurrentElement->Group, 'A');
        Redraw();
        EXPECT_EQ(WindowRow(1), c.shown);
    }
}

TEST_F(ElementRendering, SecondLockScenesCountTheirLevel)
{
    gSettings.SceneNumbersLeft = true;
    gSettings.SecondLockLetter = 'N';
    ElementFormat locked2 = gSettings.SceneHeadingFormat, locked = gSettings.SceneHeadingFormat;
    locked2.Type = Type::LockedScene2;
    locked.Type = Type::LockedScene;
    // The figure after the letter counts the second-lock scenes in a row, so the second of two
    // gives 5N2. After a LockedScene the letter is left blank, but the count still starts at 1.
    struct Case {
        std::vector<Paragraph> script;  // the last one is drawn
        std::string number;
        char letter;  // the group's letter afterwards
    } cases[] = {
        {{{gSettings.SceneHeadingFormat, "a"}, {locked2, "b"}}, "5N1", 'N'},
        {{{gSettings.SceneHeadingFormat, "a"}, {locked2, "b"}, {locked2, "c"}}, "5N2", 'N'},
        {{{locked, "a"}, {locked2, "b"}}, "5 1", ' '},
    };
    for (const Case& c : cases) {
        Build(c.script, c.script.size() - 1);
        SetGroupNumber(*CurrentElement->Group, 5);
        DrawElement(true);
        EXPECT_EQ(WindowRow(1).substr(0, 9), "     " + c.number + " ");
        // The test sets only the number, so an N found here was put into the group by laying out
        // or drawing the scene.
        EXPECT_EQ(GroupLetter(*CurrentElement->Group), c.letter);
    }
}

TEST_F(ElementRendering, LockedSceneInfoShowsNumberAndLetter)
{
    ElementFormat f = gSettings.SceneInfoFormat;
    f.Type = Type::LockedSceneInfo;
    // In style 2 the two parts trade their form: number 4 becomes D and letter B becomes 2. The
    // other styles leave the letter as it is.
    struct Case {
        uint8_t style;
        std::string shown;
    } cases[] = {{0, "SCENE FOUR-B"}, {1, "SCENE 4-B"}, {2, "SCENE D-2"}};
    for (const Case& c : cases) {
        gSettings.SceneInfoNumberStyle = c.style;
        Build({{f, "SCENE"}});
        SetGroupNumber(*CurrentElement->Group, 4);
        SetGroupLetter(*CurrentElement->Group, 'B');
        Redraw();
        EXPECT_EQ(LeftTrimmed(WindowRow(1)), c.shown);
    }
}

TEST_F(ElementRendering, CentredNamesStandOverTheDialogue)
{
    gSettings.CentredNames = true;
    const ElementFormat& d = gSettings.DialogueFormat;
    for (const char* name : {"JOHN", "DR. KOVACS", "X"}) {
        Build({{gSettings.CharacterNameFormat, name}});
        Redraw();
        double width = d.RightMargin - d.LeftMargin - 1;
        // Halves are kept until the final cut to a whole number, so names of odd length round
        // properly. With a width of 34, JOHN gives 17 - 2 + 0.5, cut to 15, and so starts 14
        // columns right of the dialogue's margin.
        int left = static_cast<int>(width / 2 - std::strlen(name) / 2.0 + 0.5) + d.LeftMargin - 1;
        EXPECT_EQ(CurrentElement->Format.LeftMargin, left) << name;
        EXPECT_EQ(WindowRow(1), AtColumn(left, name));
    }
}

TEST_F(ElementRendering, WriteBlanksOnlyWithinARow)
{
    SelectScriptWindow();
    // A count that is negative or too large for the row must be ignored whole, not shortened to
    // what fits, so the cursor stays in column 5.
    for (int n : {-1, 80, 200}) {
        GotoXY(5, 1);
        WriteBlanks(n);
        EXPECT_EQ(WhereX(), 5) << n;
    }
    GotoXY(5, 1);
    WriteBlanks(3);
    EXPECT_EQ(WhereX(), 8);
}

TEST_F(ElementRendering, LongDecorationsNeverWrapIntoTheNextRow)
{
    // Suffix 1 uses the first extension, so this text follows the name.
    gSettings.NameExtensions[0] = "FILTERED THROUGH A";
    // Name, extension and CONT'D would need 38 + 21 + 9 = 68 columns, more than are left beside
    // the name's margin. The row must be cut at column 79, and the speech below must stay
    // untouched.
    std::string name(38, 'N');
    Build({{gSettings.CharacterNameFormat, name}, {gSettings.DialogueFormat, "Line.", false}});
    CurrentElement->NameSuffix = 1;
    Redraw();
    EXPECT_EQ(WindowRow(1).size(), 79u);
    EXPECT_EQ(WindowRow(2), AtColumn(gSettings.DialogueFormat.LeftMargin, "Line."));
}

} // namespace
} // namespace qm::test
