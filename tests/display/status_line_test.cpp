// The two status lines: element type, name suggestion, memory and block state on the top row;
// document, page, line and position on the bottom row.
#include "display_fixture.h"

#include "dialogs/memory_guard.h"
#include "names/character_names.h"
#include "pagination/group_numbers.h"
#include "pagination/pagination.h"

namespace qm::test {
namespace {

// Checks the two status rows by setting the editor's global state, calling DrawStatusLines and
// comparing fixed column ranges of the screen. Build supplies the current element first; fields
// such as PageCount, FreeMemory or the block flags are then set by hand, so the expected row does
// not depend on how they are worked out elsewhere. Some tests also check what drawing changes or
// must keep: the element's format, its page line, the suggested name, the window and the cursor.
class StatusLine : public DisplayTest {
protected:
    static std::string Top() { return Row(1); }
    static std::string Bottom() { return Row(LayoutBottomRow); }
    // For a string of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // string is erased.
    static std::string Trim(std::string s)
    {
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    }
    // Gives a column counted from 1. Text that is not found gives 0, since npos + 1 wraps round.
    static size_t ColumnOf(const std::string& row, const std::string& text) { return row.find(text) + 1; }
};

TEST_F(StatusLine, TypeNames)
{
    // The same type is named differently by its suffix: a character name is plain with 18,
    // "Cont'd" with 4 and "MORE" with 20. The names are compared with their padding, so remains of
    // a longer name would show.
    struct Case {
        ElementType type;
        uint8_t suffix;
        bool parentheticalFormat;
        std::string name;
    } cases[] = {
        {Type::Action, 18, true, "Action           "},       {Type::CharacterName, 18, true, "Character Name   "},
        {Type::CharacterName, 4, true, "Char Name Cont'd "},  {Type::CharacterName, 20, true, "Char Name MORE   "},
        {Type::Parenthetical, 18, true, "Parenthetical    "}, {Type::Parenthetical, 19, false, "Parenth Cont'd   "},
        {Type::LockedPageBreak2, 18, true, "Locked Page Break2"}, {Type::LockedSceneInfo, 18, true, "Locked Scene Info"},
    };
    for (const Case& c : cases) {
        ElementFormat f = c.parentheticalFormat ? gSettings.ParentheticalFormat : Fmt(24, 50, 1, 0, Type::Parenthetical);
        // The type is set after the format is chosen, so a case can have the margins of a
        // parenthetical and still be, say, an Action.
        f.Type = c.type;
        Build({{f, "text"}});
        CurrentElement->NameSuffix = c.suffix;
        DrawStatusLines();
        EXPECT_EQ(Top().substr(0, 2 + c.name.size()), "  " + c.name);
        // Indexes count from 0 here: cell 79 is column 80, the last one.
        EXPECT_EQ(VideoMemory[0][79].Char, 30) << "the up arrow";
        EXPECT_EQ(VideoMemory[LayoutBottomRow - 1][79].Char, 31) << "the down arrow";
    }
}

TEST_F(StatusLine, InvalidTypeShowsNoNameAndBecomesAction)
{
    Build({{gSettings.ActionFormat, "text"}});
    // Just the type is spoilt, after Build. The format check below shows that drawing repairs the
    // element itself, not merely the row.
    CurrentElement->Format.Type = 25;
    DrawStatusLines();
    EXPECT_EQ(Top().substr(0, 19), std::string(19, ' '));
    EXPECT_TRUE(FormatMatches(*CurrentElement, gSettings.ActionFormat));
}

TEST_F(StatusLine, MemoryAndBlockState)
{
    // A marked block takes precedence over TypeOver: the second case has both set and shows the
    // block alone.
    struct Case {
        bool block, forward, typeOver;
        std::string state;
    } cases[] = {{true, true, false, "Block On =>"}, {true, false, true, "Block On <="}, {false, false, true, "TypeOver"}, {false, false, false, ""}};
    for (const Case& c : cases) {
        Build({{gSettings.ActionFormat, "text"}});
        BlockActive = c.block;
        BlockForward = c.forward;
        TypeOver = c.typeOver;
        FreeMemory = 512000;  // the memory check's last measure
        DrawStatusLines();
        std::string expected = "  Mem: 512000  " + c.state;
        // Without a state the expected text would end in the two blanks after the number, which
        // Trim removes from the row.
        expected.erase(expected.find_last_not_of(' ') + 1);
        EXPECT_EQ(Trim(Top().substr(52, 27)), expected);
    }
    // An eight-digit measure still leaves the whole block state before the arrow.
    BlockActive = true;
    BlockForward = true;
    FreeMemory = 67108000;
    DrawStatusLines();
    // Seven characters of label, eight digits, a blank and the eleven of "Block On =>" fill the 27
    // columns from 53 to 79 exactly; column 80 is the arrow's.
    EXPECT_EQ(Top().substr(52, 27), "  Mem: 67108000 Block On =>");
}

TEST_F(StatusLine, NameSuggestion)
{
    gSettings.NameCompletion = false;
    // Two known names begin with "JO" and "JOHN" is offered; "JOHNN" rules it out and gets
    // "JOHNNY". A trailing blank is ignored, but lower case finds nothing.
    struct Case {
        const char* typed;
        std::string shown;
    } cases[] = {{"JO", "JOHN"}, {"JO ", "JOHN"}, {"JOHNN", "JOHNNY"}, {"JOE", ""}, {"jo", ""}};
    for (const Case& c : cases) {
        Build({{gSettings.CharacterNameFormat, "X"}});
        for (const char* known : {"JOHN", "JOHNNY"}) {  // the name list files the edit buffer's text
            ClearEditLine();
            TextCopy(EditLine, known);
            AddCharacterName('J', PString<80>(known));
        }
        ClearEditLine();
        TextCopy(EditLine, c.typed);
        // PlainText is taken again here because EditLine was changed by hand; an earlier value
        // would not match the typed text.
        PlainText = PlainTextOf();
        DrawStatusLines();
        // The type field ends at column 19, two blanks and 17 for the name, so the suggestion
        // starts at column 20.
        std::string afterType = Top().substr(19, 10);
        afterType.erase(afterType.find_last_not_of(' ') + 1);
        EXPECT_EQ(afterType, c.shown) << c.typed;
        if (!c.shown.empty()) {
            ASSERT_NE(SuggestedName, nullptr);
            EXPECT_STREQ(SuggestedName->Text, c.shown.c_str());
        }
    }
    gSettings.NameCompletion = true;
    DrawStatusLines();
    EXPECT_EQ(Top().substr(19, 10), std::string(10, ' ')) << "no suggestion while names are completed from the list";
}

TEST_F(StatusLine, PageFieldsAlignOnTheTotal)
{
    Build({{gSettings.ActionFormat, "text"}});
    size_t doc[2];
    // One total has one digit and the other two, so the width of the page field differs by one.
    uint16_t totals[2] = {3, 10};
    for (int i = 0; i < 2; ++i) {
        PageCount = totals[i];
        DrawStatusLines();
        std::string bottom = Bottom();
        doc[i] = ColumnOf(bottom, "Doc:1");
        EXPECT_NE(bottom.find("  Pg:1 of " + std::to_string(totals[i])), std::string::npos) << bottom;
    }
    EXPECT_EQ(doc[0], doc[1] + 1) << "one digit less in the total moves Doc: one column right";
    gSettings.AutoPaginate = false;
    PagesStale = 1;
    DrawStatusLines();
    EXPECT_NE(Bottom().find("Doc:1     Pg:? of ?"), std::string::npos) << Bottom();
}

TEST_F(StatusLine, PageNumberComesFromThePageBreakAbove)
{
    Build({{gSettings.ActionFormat, "one"}, {Fmt(1, 76, 1, 0, Type::ForcedPageBreak), " "}, {gSettings.ActionFormat, "two"}}, 2);
    PageCount = 2;
    DrawStatusLines();
    // The expected number is read from the break's own group rather than written out, so the test
    // holds whatever number the group has.
    EXPECT_EQ(CurrentPageNumber, GroupNumber(*elements[1]->Group));
    EXPECT_NE(Bottom().find("Pg:" + std::to_string(CurrentPageNumber) + " of 2"), std::string::npos) << Bottom();
    MakeCurrent(0);
    DrawStatusLines();
    // With no page break above it, the first element takes the base number.
    EXPECT_EQ(CurrentPageNumber, PageNumberBase);
}

TEST_F(StatusLine, DocumentLineAndPosition)
{
    struct Case {
        const char* document;
        std::string start;
    } cases[] = {{"SCRIPT01", " SCRIPT01 "}, {"", "          "}, {"A", " A        "}};
    for (const Case& c : cases) {
        DocumentName = c.document;
        Build({{gSettings.ActionFormat, "first"}, {gSettings.ActionFormat, "second element"}}, 1);
        CursorPos = 3;
        // FollowCursor brings the cursor's line up to date before the status rows are drawn from
        // it.
        FollowCursor();
        DrawStatusLines();
        std::string bottom = Bottom();
        EXPECT_EQ(bottom.substr(0, 10), c.start);
        // "first" on line 1, a blank line, then the cursor's element on line 3.
        EXPECT_EQ(bottom.substr(61, 8), "Line:3  ");
        // The margin is read from the settings, so the test follows a change of format: a margin
        // of 10 with the cursor at 3 gives "Pos:18".
        EXPECT_EQ(Trim(bottom.substr(69, 7)), "Pos:" + std::to_string(gSettings.ActionFormat.LeftMargin + 3 + 5));
        EXPECT_EQ(CurrentElement->PageLine, 3);
    }
}

TEST_F(StatusLine, LongDocumentNamesAreCutShortBeforeTheFieldsAfterThem)
{
    // Without spell checking, a 30-character name is cut to 25 and a "~", while one of 25 stays
    // whole. With it, the type name follows at column 11, leaving nine characters: "bluebird1"
    // just fits, and a longer name keeps eight and the "~".
    struct Case {
        bool spelling;
        const char* document;
        std::string start;  // the row's first columns
    } cases[] = {
        {false, "the-long-night-draft-three.scr", " the-long-night-draft-thre~"},
        {false, "twenty-six-characters.scr", " twenty-six-characters.scr"},
        {true, "the-long-night.scr", " the-long~Action"},
        {true, "bluebird1", " bluebird1Action"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        SpellCheckMode = c.spelling;
        DocumentName = c.document;
        Build({{gSettings.ActionFormat, "first"}});
        DrawStatusLines();
        std::string bottom = Bottom();
        EXPECT_EQ(bottom.substr(0, c.start.size()), c.start) << bottom;
        EXPECT_EQ(bottom.substr(61, 5), "Line:") << bottom;
    }
    // Both are globals that outlive the test, so they are put back for the tests that run after
    // it.
    SpellCheckMode = false;
    DocumentName = "";
}

TEST_F(StatusLine, SuspendedOperationShowsOnlyTheResumeHint)
{
    Build({{gSettings.ActionFormat, "text"}});
    ResumeMode = 'S';
    DrawStatusLines();
    // The hint has 33 characters; 46 blanks and the arrow fill the row to 80. Comparing the whole
    // row shows that the document, page and line fields are gone.
    EXPECT_EQ(Bottom(), "Press ENTER to resume Spell Check" + std::string(46, ' ') + "\x1F");
}

TEST_F(StatusLine, WindowAndCursorAreGivenBack)
{
    Build({{gSettings.ActionFormat, "text"}});
    SelectScriptWindow();
    // The top status line lies on row 1, above the script window, so drawing it must not leave the
    // window or this cursor position changed.
    GotoXY(12, 5);
    DrawStatusLines();
    EXPECT_EQ(WindowTop, 2);
    EXPECT_EQ(WindowBottom, WindowBottomRow);
    EXPECT_EQ(WhereX(), 12);
    EXPECT_EQ(WhereY(), 5);
}

} // namespace
} // namespace qm::test
