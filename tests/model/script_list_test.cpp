// The script list and the edit buffer: load and commit.
#include <gtest/gtest.h>

#include "dialogs/dialogs.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "names/character_names.h"
#include "pagination/layout_groups.h"
#include "support/scenario.h"
#include "support/script_builder.h"
#include "support/sound_script_test.h"

namespace qm {
namespace {

using test::BuildScript;

// The tests follow an element's text between its stored form and EditLine, the shared edit buffer.
// BuildScript leaves the current element open for editing, CommitEditLine turns the buffer into
// the stored Text and clears it, and LoadEditLine brings the text back. The two calls have to
// alternate, because a commit on an element that is already stored does nothing. Type, settings
// and marks decide how the text is altered on the way.
class ScriptList : public test::SoundScriptTest {};

TEST_F(ScriptList, CommitStoresTextWithoutTrailingBlanks)
{
    // Blank text is stored as a single blank, names are stored in capitals including accented
    // letters, and whatever was typed on a page break is dropped.
    struct Case {
        ElementType type;
        const char* typed;
        const char* stored;
    } cases[] = {
        {Type::Action, "", " "},
        {Type::Action, "   ", " "},
        {Type::Action, "She waits.   ", "She waits."},
        {Type::CharacterName, "bob", "BOB"},
        {Type::CharacterName, "\x82lise", "\x90LISE"},
        {Type::PageBreak, "anything", " "},
        {Type::ForcedPageBreak, "", " "},
    };
    for (const Case& c : cases) {
        BuildScript({{c.type, c.typed}});
        CommitEditLine();
        EXPECT_STREQ(CurrentElement->Text, c.stored) << c.typed;
        EXPECT_EQ(EditLine[0], '\0') << "the edit buffer is cleared";
        // Comparing the pointer, not the characters, shows that the block is the same one. The
        // buffer is empty by now, so a second real commit would replace the text with a blank.
        char* before = CurrentElement->Text;
        CommitEditLine();
        EXPECT_EQ(CurrentElement->Text, before) << "an element is never committed twice";
        LoadEditLine();
    }
}

TEST_F(ScriptList, PageBreaksReloadAsTheirRuleLine)
{
    struct Case {
        ElementType type;
        char rule;
    } cases[] = {{Type::PageBreak, '-'}, {Type::ForcedPageBreak, '\xCD'}, {Type::LockedPageBreak, '\xCD'},
                 {Type::LockedPageBreak2, '\xC4'}};
    for (const Case& c : cases) {
        BuildScript({{c.type, "x"}});
        CommitEditLine();
        LoadEditLine();
        EXPECT_EQ(CurrentElement->Text, nullptr);
        // The length has to be right before the loop reads that many positions: two blanks, then
        // the rule character to the end.
        ASSERT_EQ(LengthOfText(EditLine), RuleLineLength);
        EXPECT_EQ(EditLine[0], ' ');
        EXPECT_EQ(EditLine[1], ' ');
        for (int i = 2; i < RuleLineLength; ++i)
            ASSERT_EQ(EditLine[i], c.rule) << int(c.type);
    }
}

TEST_F(ScriptList, LoadLeavesAnInvalidTypeAlone)
{
    BuildScript({{Type::Action, "kept"}});
    CommitEditLine();
    // 21 is not a valid type here. The load then touches neither the buffer nor the stored text,
    // so putting the type back makes the element loadable again.
    CurrentElement->Format.Type = 21;
    TextCopy(EditLine, "buffer");
    LoadEditLine();
    EXPECT_STREQ(EditLine, "buffer");
    EXPECT_STREQ(CurrentElement->Text, "kept");
    CurrentElement->Format.Type = Type::Action;
    LoadEditLine();
    EXPECT_STREQ(EditLine, "kept");
}

TEST_F(ScriptList, LoadStripsTheLeadingBlanksOfAName)
{
    BuildScript({{Type::Action, "x"}, {Type::CharacterName, "   "}}, 1);
    CommitEditLine();
    // The stored text is overwritten in place to get leading blanks into it. With its terminator
    // it takes 6 bytes, within the 8 that a heap copy takes at least.
    std::strcpy(CurrentElement->Text, "  ANN");
    LoadEditLine();
    EXPECT_STREQ(EditLine, "ANN");
    EXPECT_EQ(CursorPos, 0);
}

// Loading an element runs the memory check first: with memory low the writer is warned, and the
// text is loaded all the same.
TEST_F(ScriptList, LoadingWarnsWhenMemoryRunsLow)
{
    test::Scenario world;  // the warning shows a message box, which waits for a key
    BuildScript({{Type::Action, "first"}, {Type::Action, "second"}});
    CommitEditLine();
    CurrentElement = CurrentElement->Next;
    // 25000 free bytes appear in the warning as 25K.
    world.LeaveFreeHeap(25000);
    // An emptied line proves that the message checked below comes from this load.
    MessageLines[1].Clear();
    ASSERT_TRUE(world.Run("<Enter>", [] { LoadEditLine(); }));
    EXPECT_EQ(MessageLines[1], " You only have 25K Available!");
    EXPECT_EQ(world.ErrorBeeps(), 1);
    EXPECT_STREQ(EditLine, "second");
}

TEST_F(ScriptList, AnEmptiedLockedSceneKeepsItsPlace)
{
    // With scenes locked, a heading left blank becomes the word OMITTED instead of a blank, and
    // revision marking puts a '*' before it. The load in between reopens the element, without
    // which the second commit would be skipped.
    gSettings.ScenesLocked = true;
    BuildScript({{Type::SceneHeading, "  "}});
    CommitEditLine();
    EXPECT_STREQ(CurrentElement->Text, "OMITTED");
    LoadEditLine();
    gSettings.RevisionMarking = true;
    TextCopy(EditLine, "");
    CommitEditLine();
    EXPECT_STREQ(CurrentElement->Text, "*OMITTED");
    LoadEditLine();
}

TEST_F(ScriptList, TheContinuationParentheticalIsStoredWithoutItsCloser)
{
    // The closing parenthesis exists only while editing: the commit removes it and the load adds
    // it again.
    gSettings.ContinuedAfterName = false;
    BuildScript({{Type::CharacterName, "ANN"}, {Type::Parenthetical, "CONT'D)"}}, 1);
    SetContinuedMark(true, *CurrentElement);
    CommitEditLine();
    EXPECT_STREQ(CurrentElement->Text, "CONT'D");
    LoadEditLine();
    EXPECT_STREQ(EditLine, "CONT'D)") << "the closer is shown while editing";
    TextCopy(EditLine, "");
    CommitEditLine();
    EXPECT_STREQ(CurrentElement->Text, "CONT'D") << "an emptied one becomes the word again";
    LoadEditLine();
}

TEST_F(ScriptList, PlainTextDropsMarkersButTheSoftHyphen)
{
    // The leading '*', the bytes F3 and F2 and the trailing blanks disappear, letters become
    // capitals, and '~' stays.
    TextCopy(EditLine, "*int.\xF3 ho~use\xF2  ");
    EXPECT_EQ(PlainTextOf(), "INT. HO~USE");
    // A text of 300 characters is cut to 254.
    std::memset(EditLine, 'a', 300);
    EditLine[300] = '\0';
    EXPECT_EQ(PlainTextOf().Len, 254);
}

TEST_F(ScriptList, CommittingANameFilesItOnceUnderItsFoldedInitial)
{
    BuildScript({{Type::CharacterName, "\x82lise"}});
    CommitEditLine();
    LoadEditLine();
    CommitEditLine();  // the same name again
    // Heads are indexed by the unaccented initial, so 0x90 files under E, index 4. A null Next
    // shows that the second commit of the same name added no node.
    NameNode* e = NameHeads['E' - 'A'];
    ASSERT_NE(e->Text, nullptr);
    EXPECT_STREQ(e->Text, "\x90LISE");
    EXPECT_EQ(e->Next, nullptr);
    LoadEditLine();
}

} // namespace
} // namespace qm
