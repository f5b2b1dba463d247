// A script of 3000 elements built, edited and regrouped with the model checked after every
// operation, and a generated 200-page script grouped and numbered.
#include <gtest/gtest.h>

#include <vector>

#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/text_format.h"
#include "pagination/element_linking.h"
#include "pagination/group_numbers.h"
#include "pagination/invariants.h"
#include "pagination/layout_groups.h"
#include "script_generator.h"
#include "shell/reset_state.h"
#include "support/script_builder.h"

namespace qm {
namespace {

// The group of each element, as an index into the group list.
std::vector<int> Membership()
{
    std::vector<int> of;
    int index = -1;
    for (Element* e = FirstElement; e; e = e->Next) {
        if (!e->Prev || e->Group != e->Prev->Group)
            ++index;
        of.push_back(index);
    }
    return of;
}

// What the numbering must give, worked out from the element types alone: each Scene Heading
// the next number, each Locked Scene after it the same number with the next letter not excluded.
void ExpectScenesNumbered()
{
    uint16_t scene = 0;
    char letter = '@';
    int headings = 0;
    for (LayoutGroup* g = FirstGroup; g; g = g->Next) {
        ElementType t = g->FirstElement->Format.Type;
        if (t == Type::SceneHeading) {
            ++scene;
            ++headings;
            letter = '@';
            ASSERT_EQ(GroupNumber(*g), scene);
            ASSERT_EQ(GroupLetter(*g), ' ');
        } else if (t == Type::LockedScene) {
            do
                ++letter;
            while (ExcludedLetters.test(static_cast<unsigned char>(letter)));
            ASSERT_EQ(GroupNumber(*g), scene);
            ASSERT_EQ(GroupLetter(*g), letter) << "after scene " << scene;
        }
    }
    EXPECT_GT(headings, 0);
}

class LargeScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        ScreenOutput = false;  // bulk work, as when a whole script is built
    }
};

TEST_F(LargeScript, ThreeThousandElementsStayConsistentThroughEveryOperation)
{
    ExcludedLetters.set('B');
    ExcludedLetters.set('I');
    // A repeating pattern of scenes: some locked, with action, speeches and transitions.
    const ElementType pattern[] = {Type::SceneHeading, Type::Action,        Type::CharacterName, Type::Dialogue,
                                   Type::LockedScene,  Type::CharacterName, Type::Parenthetical, Type::Dialogue,
                                   Type::LockedScene,  Type::Action,        Type::LockedScene,   Type::Shot,
                                   Type::Action,       Type::CharacterName, Type::Dialogue,      Type::Transition};
    TextCopy(EditLine, "FADE IN:");
    for (int i = 1; i < 3000; ++i) {
        NewElementFormat = test::FormatOf(pattern[i % 16]);
        InsertElementAfter();
        TextCopy(EditLine, pattern[i % 16] == Type::CharacterName ? "ANN" : "Text of the element.");
        ASSERT_EQ(CheckScriptInvariants(true), "") << "after inserting element " << i;
    }
    std::vector<int> fitted = Membership();
    RebuildGroups();
    EXPECT_EQ(Membership(), fitted) << "fitting each element grouped as the rebuild does";
    ASSERT_EQ(CheckScriptInvariants(true), "");
    ExpectScenesNumbered();

    // Take out every seventh element, checking the model after each removal.
    test::GoTo(FirstElement);
    int removed = 0;
    for (Element* e = FirstElement; e;) {
        Element* next = e->Next;
        if (removed++ % 7 == 3) {
            test::GoTo(e);
            UnlinkCurrentElement();
            LoadEditLine();
            ASSERT_EQ(CheckScriptInvariants(), "") << "after removing element " << removed;
        }
        e = next;
    }
    RebuildGroups();
    ASSERT_EQ(CheckScriptInvariants(true), "");
    ExpectScenesNumbered();
}

TEST_F(LargeScript, AGeneratedScriptOfTwoHundredPagesGroupsAndNumbers)
{
    bench::GenerateScript(200);
    ASSERT_EQ(CheckScriptInvariants(), "");
    uint32_t lines = 0;
    for (Element* e = FirstElement; e; e = e->Next)
        lines += SpacingTens(e->Format) + e->LineCount;
    EXPECT_GE(lines, 200u * 54);
    RebuildGroups();
    ASSERT_EQ(CheckScriptInvariants(true), "");
    ExpectScenesNumbered();
    int groupsWithSpeech = 0;
    for (LayoutGroup* g = FirstGroup; g; g = g->Next)
        groupsWithSpeech += g->FirstElement->Format.Type == Type::CharacterName && g->ElementCount >= 2;
    EXPECT_GT(groupsWithSpeech, 500);
}

} // namespace
} // namespace qm
