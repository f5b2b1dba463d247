// The script list and the edit buffer: load, commit, insert, unlink and the redirection of the
// element references.
#include <gtest/gtest.h>

#include "dialogs/dialogs.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "names/character_names.h"
#include "pagination/invariants.h"
#include "pagination/layout_groups.h"
#include "shell/reset_state.h"
#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm {
namespace {

using test::BuildScript;
using test::Elements;
using test::GoTo;

class ScriptList : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
    void TearDown() override { EXPECT_EQ(CheckScriptInvariants(), "") << "after the test"; }
};

TEST_F(ScriptList, CommitStoresTextWithoutTrailingBlanks)
{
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
    world.LeaveFreeHeap(25000);
    MessageLines[1].Clear();
    ASSERT_TRUE(world.Run("<Enter>", [] { LoadEditLine(); }));
    EXPECT_EQ(MessageLines[1], " You only have 25K Available!");
    EXPECT_EQ(world.ErrorBeeps(), 1);
    EXPECT_STREQ(EditLine, "second");
}

TEST_F(ScriptList, AnEmptiedLockedSceneKeepsItsPlace)
{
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
    TextCopy(EditLine, "*int.\xF3 ho~use\xF2  ");
    EXPECT_EQ(PlainTextOf(), "INT. HO~USE");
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
    NameNode* e = NameHeads['E' - 'A'];
    ASSERT_NE(e->Text, nullptr);
    EXPECT_STREQ(e->Text, "\x90LISE");
    EXPECT_EQ(e->Next, nullptr);
    LoadEditLine();
}

TEST_F(ScriptList, InsertAfterTheLastElementMakesANewLast)
{
    BuildScript({{Type::Action, "one"}});
    Element* first = CurrentElement;
    NewElementFormat = test::FormatOf(Type::CharacterName);
    InsertElementAfter();
    EXPECT_STREQ(first->Text, "one") << "the previous element is committed";
    Element* added = CurrentElement;
    EXPECT_EQ(LastElement, added);
    EXPECT_EQ(added->Next, nullptr);
    EXPECT_EQ(added->Prev, first);
    EXPECT_EQ(added->Text, nullptr);
    EXPECT_EQ(added->NameSuffix, 18);
    EXPECT_EQ(added->LineCount, 1);
    EXPECT_EQ(added->Format.Type, Type::CharacterName);
    EXPECT_EQ(PagesStale, 1);
    // In the middle: the new element is linked both ways.
    GoTo(first);
    NewElementFormat = test::FormatOf(Type::Action);
    InsertElementAfter();
    EXPECT_EQ(first->Next, CurrentElement);
    EXPECT_EQ(added->Prev, CurrentElement);
    EXPECT_EQ(CurrentElement->Next, added);
}

TEST_F(ScriptList, UnlinkAtBothEndsAndOfTheOnlyElement)
{
    BuildScript({{Type::Action, "only"}});
    Element* only = CurrentElement;
    UnlinkCurrentElement();
    EXPECT_EQ(FirstElement, only);
    EXPECT_EQ(LastElement, only);
    EXPECT_EQ(CurrentElement, only);

    BuildScript({{Type::Action, "a"}, {Type::Action, "b"}, {Type::Action, "c"}});
    auto all = Elements();
    GoTo(all[0]);
    UnlinkCurrentElement();
    EXPECT_EQ(FirstElement, all[1]);
    EXPECT_EQ(CurrentElement, all[1]);
    EXPECT_EQ(all[1]->Prev, nullptr);
    EXPECT_EQ(TraceCode, 9);
    LoadEditLine();

    GoTo(all[2]);
    UnlinkCurrentElement();
    EXPECT_EQ(LastElement, all[1]);
    EXPECT_EQ(CurrentElement, all[1]);
    EXPECT_EQ(all[1]->Next, nullptr);
    EXPECT_EQ(TraceCode, 8);
    LoadEditLine();
    EXPECT_STREQ(EditLine, "b");
}

TEST_F(ScriptList, UnlinkRedirectsEveryElementReference)
{
    Element** references[] = {&ReturnElement,    &BlockAnchor,       &BlockMovingEnd, &PreviousElement,
                              &ContinuationHome, &ResumedSpeechName, &JoinSuccessor,  &SplitSourceElement};
    for (Element** ref : references) {
        BuildScript({{Type::Action, "a"}, {Type::Action, "b"}, {Type::Action, "c"}});
        auto all = Elements();
        GoTo(all[1]);
        for (Element** other : references)
            *other = all[2];
        *ref = all[1];
        PriorTextElement = all[1];
        UnlinkCurrentElement();
        EXPECT_EQ(*ref, all[0]) << "reference " << (ref - references[0]);
        for (Element** other : references) {
            if (other != ref) {
                EXPECT_EQ(*other, all[2]) << "an unrelated reference stays";
            }
        }
        EXPECT_EQ(PriorTextElement, nullptr);
        LoadEditLine();
    }
}

TEST_F(ScriptList, UnlinkingAStructuralElementAsksForNumbering)
{
    struct Case {
        ElementType type;
        uint8_t structure;
    } cases[] = {{Type::SceneHeading, 1}, {Type::NewAct, 1}, {Type::LockedSceneInfo, 1}, {Type::Shot, 0},
                 {Type::Dialogue, 0}};
    for (const Case& c : cases) {
        BuildScript({{Type::Action, "a"}, {c.type, "b"}}, 1);
        StructureChanged = 0;
        UnlinkCurrentElement();
        EXPECT_EQ(StructureChanged, c.structure) << int(c.type);
        LoadEditLine();
    }
}

} // namespace
} // namespace qm
