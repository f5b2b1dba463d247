// Scene and act numbering over the layout groups, with locked scenes and excluded letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "pagination/element_linking.h"
#include "pagination/group_numbers.h"
#include "pagination/invariants.h"
#include "pagination/layout_groups.h"
#include "pagination/numbering.h"
#include "shell/reset_state.h"
#include "support/script_builder.h"

namespace qm {
namespace {

constexpr ElementType SH = Type::SceneHeading, LS = Type::LockedScene, LS2 = Type::LockedScene2, SHOT = Type::Shot,
                      NA = Type::NewAct, AI = Type::ActInfo, PRO = Type::Prologue, EOA = Type::EndOfAct,
                      SI = Type::SceneInfo, LSI = Type::LockedSceneInfo;

// A script of one-element groups of the given types (a blank line of Action between headings
// would join them, so each heading stands directly before the next).
void BuildTypes(const std::vector<ElementType>& types)
{
    NewScriptList();
    CurrentElement->Format = test::FormatOf(types[0]);
    TextCopy(EditLine, "X");
    for (size_t i = 1; i < types.size(); ++i) {
        NewElementFormat = test::FormatOf(types[i]);
        InsertElementAfter();
        TextCopy(EditLine, "X");
    }
    RebuildGroups();
}

// The number and letter of every structural group, in order ("-" for the others).
std::vector<std::string> Numbers()
{
    std::vector<std::string> shown;
    for (LayoutGroup* g = FirstGroup; g; g = g->Next) {
        if (!IsStructural(g->FirstElement->Format.Type)) {
            shown.push_back("-");
            continue;
        }
        std::string n(NumberText(GroupNumber(*g)).View());
        if (GroupLetter(*g) != ' ')
            n += GroupLetter(*g);
        shown.push_back(n);
    }
    return shown;
}

class Numbering : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
};

TEST_F(Numbering, ScenesActsAndInfosAreNumberedInOnePass)
{
    struct Case {
        const char* name;
        std::vector<ElementType> types;
        std::string excluded;
        bool infoRunsOn;
        std::vector<std::string> expected;
    } cases[] = {
        {"locked scenes take letters", {SH, SH, LS, LS, SH, LS}, "", false, {"1", "2", "2A", "2B", "3", "3A"}},
        {"a shot takes no number", {SH, SHOT, SH}, "", false, {"1", "-", "2"}},
        {"an excluded letter is skipped", {SH, SH, LS, LS, LS}, "B", false, {"1", "2", "2A", "2C", "2D"}},
        {"an excluded A is skipped once", {SH, LS, LS}, "A", false, {"1", "1B", "1C"}},
        {"scene infos restart per act", {NA, SI, SI, NA, SI}, "", false, {"1", "1", "2", "2", "1"}},
        {"scene infos run on", {NA, SI, SI, NA, SI}, "", true, {"1", "1", "2", "2", "3"}},
        {"act information carries the act", {AI, NA, PRO, EOA, NA, AI}, "", false, {"0", "1", "1", "1", "2", "2"}},
        {"locked scene infos take letters", {SI, SI, SI, SI, LSI, LSI, SI, LSI}, "", false,
         {"1", "2", "3", "4", "4A", "4B", "5", "5A"}},
        {"locked infos skip excluded letters", {SI, LSI, LSI}, "B", false, {"1", "1A", "1C"}},
        {"a locked scene before any heading", {LS, SH, LS}, "", false, {"0A", "1", "1A"}},
    };
    for (const Case& c : cases) {
        ResetAllState();
        for (char letter : c.excluded)
            ExcludedLetters.set(static_cast<unsigned char>(letter));
        gSettings.SceneInfoRunsOn = c.infoRunsOn;
        BuildTypes(c.types);
        EXPECT_EQ(Numbers(), c.expected) << c.name;
        EXPECT_EQ(StructureChanged, 0) << c.name;
    }
}

TEST_F(Numbering, LetterStyleActsSkipExcludedLetters)
{
    gSettings.ActNumberStyle = 2;
    ExcludedLetters.set('I');
    BuildTypes(std::vector<ElementType>(9, NA));
    std::vector<std::string> numbers = Numbers();
    EXPECT_EQ(numbers[7], "8");
    EXPECT_EQ(numbers[8], "10") << "the ninth act is shown as 'J'";
}

TEST_F(Numbering, TheSecondLockLevelStartsAtItsOwnLetter)
{
    gSettings.SecondLockLetter = 'N';
    BuildTypes({SH, LS, LS2, LS});
    // After a locked scene, a Locked Scene2 keeps the counter; a Locked Scene after the second
    // level's letter starts again at A.
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"1", "1A", "1A", "1B"}));
    BuildTypes({SH, LS2, LS});
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"1", "1A", "1A"}));
}

TEST_F(Numbering, AReusedGroupRecordLosesItsOldLetter)
{
    BuildTypes({LS, SH});
    ASSERT_EQ(Numbers(), (std::vector<std::string>{"0A", "1"}));
    FirstElement->Format.Type = NA;
    RebuildGroups();
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"1", "1"}));
}

TEST_F(Numbering, OnlyStructuralGroupsAreRenumbered)
{
    BuildTypes({SH, Type::Action, SH});
    LayoutGroup* action = FirstElement->Group;  // the heading keeps the Action: one group
    LayoutGroup* other = LastGroup;
    ASSERT_NE(action, other);
    Element transition{};
    transition.Format.Type = Type::Transition;
    LayoutGroup extra{};
    extra.FirstElement = &transition;
    extra.Number = 500 + 77;
    other->Next = &extra;  // a non-structural group at the end keeps what it had
    NumberScenesAndActs();
    other->Next = nullptr;
    EXPECT_EQ(extra.Number, 500 + 77);
    EXPECT_EQ(GroupNumber(*other), 2);
}

} // namespace
} // namespace qm
