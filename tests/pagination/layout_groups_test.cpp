// Layout groups: the rebuild, the fit of a new element, the split and the list primitives, and
// the groups kept whole while elements are unlinked.
#include <gtest/gtest.h>

#include <vector>

#include "model/format_codes.h"
#include "model/script_list.h"
#include "pagination/element_linking.h"
#include "pagination/group_numbers.h"
#include "pagination/invariants.h"
#include "pagination/layout_groups.h"
#include "platform/heap.h"
#include "support/script_builder.h"
#include "support/sound_script_test.h"

namespace qm {
namespace {

using test::BuildScript;
using test::Elements;
using test::GoTo;
using test::ScriptPara;

// The number of members of each group, in script order.
std::vector<int> GroupSizes()
{
    std::vector<int> sizes;
    for (Element* e = FirstElement; e; e = e->Next) {
        if (!e->Prev || e->Group != e->Prev->Group)
            sizes.push_back(0);
        ++sizes.back();
    }
    return sizes;
}

int GroupRecords()
{
    int n = 0;
    for (LayoutGroup* g = FirstGroup; g; g = g->Next)
        ++n;
    return n;
}

class LayoutGroups : public test::SoundScriptTest {};

TEST_F(LayoutGroups, RebuildKeepsNamesWithSpeechesAndHeadingsWithWhatFollows)
{
    constexpr ElementType SH = Type::SceneHeading, A = Type::Action, N = Type::CharacterName, D = Type::Dialogue,
                          P = Type::Parenthetical, T = Type::Transition, PB = Type::PageBreak,
                          FPB = Type::ForcedPageBreak, SHOT = Type::Shot;
    struct Case {
        std::initializer_list<ScriptPara> script;
        std::vector<int> sizes;
    } cases[] = {
        {{{A, "alone"}}, {1}},
        {{{SH, "INT. HOUSE"}, {N, "ANN"}, {D, "Hi."}, {P, "(beat)"}, {D, "Bye."}, {A, "She goes."}}, {5, 1}},
        {{{SH, "INT. A"}, {SH, "INT. B"}, {A, "x"}}, {1, 2}},
        {{{SH, "INT. A"}, {PB, " "}, {A, "x"}}, {2}},
        {{{SH, "INT. A"}, {FPB, " "}, {A, "x"}}, {1, 1, 1}},
        {{{N, "ANN"}, {D, "a"}, {N, "BEN"}, {P, "(sighs)"}, {D, "b"}}, {2, 3}},
        {{{SHOT, "ANGLE ON ANN"}, {N, "ANN"}, {D, "a"}, {T, "CUT TO:"}}, {3, 1}},
        {{{A, "x"}, {D, "stray"}, {D, "stray"}}, {1, 1, 1}},
        {{{SH, "INT. A"}}, {1}},
    };
    for (const Case& c : cases) {
        BuildScript(c.script);
        RebuildGroups();
        EXPECT_EQ(GroupSizes(), c.sizes);
        EXPECT_EQ(GroupRecords(), static_cast<int>(c.sizes.size()));
        EXPECT_EQ(GroupsStale, 0);
        EXPECT_EQ(CheckScriptInvariants(true), "");
    }
}

TEST_F(LayoutGroups, LineTotalsCountBlankLinesBeforeAllButTheFirst)
{
    BuildScript({{Type::SceneHeading, "INT. A"}, {Type::CharacterName, "ANN"}, {Type::Dialogue, "Long."}}, 2);
    auto all = Elements();
    all[0]->Format.Spacing = 31;  // three blank lines before the heading are not counted
    all[1]->Format.Spacing = 11;
    all[2]->Format.Spacing = 1;
    all[2]->LineCount = 3;
    RebuildGroups();
    EXPECT_EQ(FirstGroup->LineTotal, 1 + (1 + 1) + (0 + 3));
    EXPECT_EQ(FirstGroup->ElementCount, 3);
    // A speech longer than 255 lines is not wrapped round to a small total.
    for (int i = 0; i < 6; ++i) {
        NewElementFormat = test::FormatOf(Type::Dialogue);
        InsertElementAfter();
        TextCopy(EditLine, "more");
        CurrentElement->LineCount = 60;
    }
    RebuildGroups();
    EXPECT_EQ(FirstGroup->LineTotal, 6 + 6 * 60);
    EXPECT_EQ(FirstGroup->ElementCount, 9);
}

TEST_F(LayoutGroups, RebuildFreesTheRecordsBeyondTheLastGroup)
{
    BuildScript({{Type::Action, "a"}, {Type::Action, "b"}, {Type::Action, "c"}, {Type::Action, "d"}});
    RebuildGroups();
    ASSERT_EQ(GroupRecords(), 4);
    uint32_t before = MemAvail();
    auto all = Elements();
    GoTo(all[1]);
    UnlinkCurrentElement();
    GoTo(all[2]);
    UnlinkCurrentElement();
    LoadEditLine();
    RebuildGroups();
    EXPECT_EQ(GroupRecords(), 2);
    EXPECT_EQ(LastGroup->Next, nullptr);
    EXPECT_EQ(LastGroup->FirstElement, LastElement);
    // Two elements with their texts and two group records went back to the heap.
    EXPECT_EQ(MemAvail() - before, 2 * (8 + ((sizeof(Element) + 7) & ~7u) + ((sizeof(LayoutGroup) + 7) & ~7u)));
}

// Inserting one element adjusts the groups as a full rebuild would make them.
TEST_F(LayoutGroups, FittingANewElementMatchesTheRebuild)
{
    constexpr ElementType SH = Type::SceneHeading, A = Type::Action, N = Type::CharacterName, D = Type::Dialogue,
                          P = Type::Parenthetical, T = Type::Transition;
    struct Case {
        std::initializer_list<ScriptPara> script;
        int at;
        ElementType inserted;
    } cases[] = {
        {{{SH, "INT. A"}, {A, "old"}}, 0, A},  // the heading's old Action moves out on its own
        {{{SH, "INT. A"}, {A, "old"}}, 0, SH},
        {{{SH, "INT. A"}, {N, "ANN"}, {D, "hi"}, {A, "x"}}, 0, A},
        {{{SH, "INT. A"}, {N, "ANN"}, {D, "hi"}}, 2, SH},
        {{{SH, "INT. A"}, {SH, "INT. B"}}, 0, A},
        {{{SH, "INT. A"}}, 0, N},
        {{{N, "ANN"}, {D, "hi"}}, 1, D},
        {{{N, "ANN"}, {D, "hi"}}, 1, P},
        {{{N, "ANN"}, {D, "hi"}, {A, "x"}}, 0, D},
        {{{A, "x"}}, 0, N},
        {{{T, "CUT TO:"}}, 0, T},
        {{{A, "x"}, {A, "y"}}, 0, Type::NewAct},
    };
    for (const Case& c : cases) {
        BuildScript(c.script);
        RebuildGroups();
        GoTo(Elements()[c.at]);
        NewElementFormat = test::FormatOf(c.inserted);
        InsertElementAfter();
        TextCopy(EditLine, "new");
        ASSERT_EQ(CheckScriptInvariants(true), "") << "case at " << c.at << " type " << int(c.inserted);
        std::vector<int> fitted = GroupSizes();
        EXPECT_EQ(GroupsStale, 0);
        RebuildGroups();
        EXPECT_EQ(fitted, GroupSizes()) << "case at " << c.at << " type " << int(c.inserted);
    }
}

TEST_F(LayoutGroups, AnElementInsertedInsideASpeechKeepsEveryGroupInOneRun)
{
    BuildScript({{Type::CharacterName, "ANN"}, {Type::Dialogue, "a"}, {Type::Dialogue, "b"}, {Type::Dialogue, "c"}});
    RebuildGroups();
    GoTo(Elements()[1]);
    NewElementFormat = test::FormatOf(Type::Action);
    InsertElementAfter();
    TextCopy(EditLine, "interruption");
    EXPECT_EQ(GroupSizes(), (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(CheckScriptInvariants(true), "");
    EXPECT_EQ(GroupsStale, 1);
    RebuildGroups();
    EXPECT_EQ(GroupSizes(), (std::vector<int>{2, 1, 1, 1}));
}

TEST_F(LayoutGroups, ATitleIsLeftForTheNextRebuild)
{
    BuildScript({{Type::CharacterName, "ANN"}, {Type::Dialogue, "hi"}}, 1);
    RebuildGroups();
    NewElementFormat = test::FormatOf(Type::Title);
    InsertElementAfter();
    EXPECT_EQ(GroupsStale, 1);
    EXPECT_EQ(CheckScriptInvariants(), "");
    RebuildGroups();
    EXPECT_EQ(GroupSizes(), (std::vector<int>{2, 1}));
}

TEST_F(LayoutGroups, SplitMovesTheRestOfTheGroupWithTheSplitElement)
{
    BuildScript({{Type::CharacterName, "ANN"}, {Type::Dialogue, "a"}, {Type::Dialogue, "b"}, {Type::Dialogue, "c"}});
    RebuildGroups();
    auto all = Elements();
    all[2]->LineCount = 4;
    ElementCursor = all[2];
    SplitGroupAt();
    EXPECT_EQ(GroupSizes(), (std::vector<int>{2, 2}));
    EXPECT_EQ(ElementCursor, all[1]);
    EXPECT_EQ(GroupCursor, all[0]->Group);
    EXPECT_EQ(all[2]->Group->LineTotal, 4 + 1);
    EXPECT_EQ(all[0]->Group->LineTotal, 1 + 1);
    EXPECT_EQ(CheckScriptInvariants(true), "");
}

// A rebuild that makes fewer or more groups than the list held keeps each page break's group,
// so a page number stays with its break until the next pagination (a status line must not read
// page 17 of 13 meanwhile).
TEST_F(LayoutGroups, ARebuildKeepsEachPageBreakItsPageNumber)
{
    constexpr ElementType N = Type::CharacterName, A = Type::Action, D = Type::Dialogue, FPB = Type::ForcedPageBreak;
    // The second element retyped behind the groups' back: a Dialogue joins the name's group (one
    // group fewer before the breaks), an Action leaves it (one more).
    struct Case {
        ElementType before, after;
    } cases[] = {{A, D}, {D, A}};
    for (const Case& c : cases) {
        BuildScript({{N, "ANN"}, {c.before, "x"}, {FPB, " "}, {A, "y"}, {FPB, " "}, {A, "z"}});
        RebuildGroups();
        auto all = Elements();
        SetGroupNumber(*all[2]->Group, 2);
        SetGroupNumber(*all[4]->Group, 3);
        all[1]->Format.Type = c.after;
        GroupsStale = 1;
        RebuildGroups();
        EXPECT_EQ(GroupNumber(*all[2]->Group), 2u + PageNumberBase - 1) << int(c.after);
        EXPECT_EQ(GroupNumber(*all[4]->Group), 3u + PageNumberBase - 1) << int(c.after);
        EXPECT_EQ(GroupRecords(), c.after == D ? 5 : 6);
        EXPECT_EQ(CheckScriptInvariants(true), "");
    }
}

TEST_F(LayoutGroups, UnlinkedElementsLeaveNoGroupBehindThem)
{
    constexpr ElementType SH = Type::SceneHeading, A = Type::Action, N = Type::CharacterName, D = Type::Dialogue;
    struct Case {
        std::initializer_list<ScriptPara> script;
        int removed;
        std::vector<int> sizes;
    } cases[] = {
        {{{SH, "INT. A"}, {A, "x"}, {A, "y"}}, 0, {1, 1}},     // the first group's head: it moves on
        {{{A, "x"}, {N, "ANN"}, {D, "hi"}}, 0, {2}},          // the first group empties: it takes over
        {{{A, "x"}, {A, "y"}, {A, "z"}}, 1, {1, 1}},           // a middle group empties and goes
        {{{A, "x"}, {N, "ANN"}, {D, "a"}, {D, "b"}}, 2, {1, 2}},  // a member that is not the head
        {{{A, "x"}, {A, "y"}}, 1, {1}},                        // the last group
    };
    for (const Case& c : cases) {
        BuildScript(c.script);
        RebuildGroups();
        LayoutGroup* first = FirstGroup;
        GoTo(Elements()[c.removed]);
        UnlinkCurrentElement();
        LoadEditLine();
        EXPECT_EQ(FirstGroup, first) << "the first group is never freed";
        EXPECT_EQ(GroupSizes(), c.sizes) << "removed " << c.removed;
        EXPECT_EQ(CheckScriptInvariants(true), "") << "removed " << c.removed;
    }
}

TEST_F(LayoutGroups, PrimitivesLinkAndUnlinkGroups)
{
    BuildScript({{Type::Action, "a"}, {Type::Action, "b"}, {Type::Action, "c"}});
    RebuildGroups();
    auto all = Elements();
    LayoutGroup* g1 = all[1]->Group;
    // A group before the second, opened by a stand-in element.
    Element standIn{};
    standIn.LineCount = 2;
    GroupCursor = g1;
    ElementCursor = &standIn;
    NewGroupBefore();
    LayoutGroup* added = GroupCursor;
    EXPECT_EQ(added->Next, g1);
    EXPECT_EQ(g1->Prev, added);
    EXPECT_EQ(added->Prev, FirstGroup);
    EXPECT_EQ(FirstGroup->Next, added);
    EXPECT_EQ(added->FirstElement, &standIn);
    EXPECT_EQ(added->LineTotal, 2);
    EXPECT_EQ(standIn.Group, added);
    GroupCursor = FirstGroup;
    RemoveNextGroup();
    EXPECT_EQ(FirstGroup->Next, g1);
    EXPECT_EQ(g1->Prev, FirstGroup);
    // Removing the last group makes the one before it last.
    GroupCursor = g1;
    RemoveNextGroup();
    EXPECT_EQ(LastGroup, g1);
    EXPECT_EQ(g1->Next, nullptr);
    RebuildGroups();
}

TEST_F(LayoutGroups, RemovingTheElementBeingEditedLoadsTheOneBeforeIt)
{
    BuildScript({{Type::SceneHeading, "INT. A"}, {Type::PageBreak, " "}, {Type::Action, "x"}});
    auto all = Elements();
    GoTo(all[1]);  // standing on the automatic break, its rule line in the edit buffer
    EditLineCopy = AllocStr("copy");
    RebuildGroups();  // takes the break out from under the heading
    EXPECT_EQ(CurrentElement, all[0]);
    EXPECT_STREQ(EditLine, "INT. A");
    EXPECT_EQ(EditLineCopy, nullptr);
    EXPECT_EQ(TraceCode, 16);
    EXPECT_EQ(GroupSizes(), (std::vector<int>{2}));
}

// The number-with-letter of each group, in script order.
std::vector<uint16_t> GroupNumbers()
{
    std::vector<uint16_t> numbers;
    for (Element* e = FirstElement; e; e = e->Next)
        if (!e->Prev || e->Group != e->Prev->Group)
            numbers.push_back(e->Group->Number);
    return numbers;
}

// A change in one place rebuilds the groups around it only, and they come out as a rebuild of
// them all makes them: members, numbers, and the automatic breaks a heading takes out.
TEST_F(LayoutGroups, GroupsBuiltAroundAChangeAreThoseOfAFullBuild)
{
    constexpr ElementType SH = Type::SceneHeading, A = Type::Action, N = Type::CharacterName, D = Type::Dialogue,
                          PB = Type::PageBreak, SHOT = Type::Shot;
    const std::initializer_list<ScriptPara> script = {
        {SH, "INT. A"}, {A, "a"},       {N, "ANN"},     {D, "one"}, {D, "two"}, {A, "b"},   // 0-5
        {SH, "INT. B"}, {PB, " "},      {A, "c"},       {N, "BEN"}, {D, "three"},           // 6-10
        {SH, "INT. C"}, {A, "d"},       {SH, "INT. D"}, {A, "e"},                           // 11-14
    };
    struct Case {
        const char* what;
        size_t at;
        int type;  // the type element `at` is given, or -1: it is unlinked
    } cases[] = {
        {"a Dialogue made Action leaves the speech", 4, A},
        {"an Action made Dialogue joins the speech before it", 5, D},
        {"a change after a heading's automatic break takes the break out", 8, N},
        {"a heading made Action numbers the later scenes again", 6, A},
        {"an Action made a heading numbers the later scenes again", 12, SH},
        {"a heading made a shot loses its number", 11, SHOT},
        {"a name unlinked leaves its speech on its own", 9, -1},
        {"a scene's heading unlinked", 13, -1},
    };
    for (const Case& c : cases) {
        BuildScript(script);
        RebuildGroups();
        auto all = Elements();
        LayoutGroup* lastRecord = LastGroup;
        Element* changed = all[c.at];
        if (c.type < 0) {
            GoTo(changed);
            UnlinkCurrentElement();
            LoadEditLine();
            if (!GroupsStale)  // not a group's head: nothing to rebuild
                MarkGroupsChanged(CurrentElement, CurrentElement);
        } else {
            changed->Format.Type = static_cast<ElementType>(c.type);
            MarkGroupsChanged(changed, changed);
        }
        UpdateGroups();
        EXPECT_EQ(GroupsStale, 0) << c.what;
        EXPECT_EQ(LastGroup, lastRecord) << c.what << ": the groups beyond the change were built again";
        std::vector<int> sizes = GroupSizes();
        std::vector<uint16_t> numbers = GroupNumbers();
        EXPECT_EQ(CheckScriptInvariants(true), "") << c.what;
        RebuildGroups();
        EXPECT_EQ(sizes, GroupSizes()) << c.what;
        EXPECT_EQ(numbers, GroupNumbers()) << c.what;
    }
}

} // namespace
} // namespace qm
