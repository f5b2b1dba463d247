// The number-with-letter of a layout group.
#include <gtest/gtest.h>

#include "model/format_codes.h"
#include "pagination/group_numbers.h"
#include "pagination/layout_groups.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

class GroupNumbers : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
};

TEST_F(GroupNumbers, CarryALetterAndABase)
{
    Element heading{}, pageBreak{}, act{}, action{};
    heading.Format.Type = Type::SceneHeading;
    pageBreak.Format.Type = Type::PageBreak;
    act.Format.Type = Type::NewAct;
    action.Format.Type = Type::Action;
    LayoutGroup g{};
    g.FirstElement = &action;
    // One field packs both parts: the remainder by 500 is the number and the quotient selects the
    // letter. 507 gives 7 with quotient 1, a blank; 2507 gives 7 with quotient 5, 'A'.
    g.Number = 500 + 7;
    EXPECT_EQ(GroupNumber(g), 7);
    EXPECT_EQ(GroupLetter(g), ' ');
    g.Number = 2500 + 7;
    EXPECT_EQ(GroupNumber(g), 7);
    EXPECT_EQ(GroupLetter(g), 'A');

    SceneNumberBase = 100;
    PageNumberBase = 1;
    ActNumberBase = 10;
    struct Case {
        Element* first;
        uint16_t shown;
    } bases[] = {{&heading, 103}, {&pageBreak, 3}, {&act, 13}, {&action, 3}};
    for (const Case& c : bases) {
        g.FirstElement = c.first;
        g.Number = 500 + 3;
        EXPECT_EQ(GroupNumber(g), c.shown) << int(c.first->Format.Type);
    }

    SetGroupNumber(g, 12);
    SetGroupLetter(g, 'B');
    EXPECT_EQ(g.Number % 500, 12);
    EXPECT_EQ(GroupLetter(g), 'B');
    SetGroupNumber(g, 40);
    EXPECT_EQ(GroupLetter(g), 'B') << "the number keeps the letter";
    SetGroupLetter(g, ' ');
    EXPECT_EQ(g.Number, 500 + 40);
    // Unclamped, 500 + 650 would be 1150 and change the quotient from 1 to 2, so the number is
    // held at 499.
    SetGroupNumber(g, 650);
    EXPECT_EQ(GroupLetter(g), ' ') << "a number above 499 does not spill into the letter";
    EXPECT_EQ(g.Number % 500, 499);

    ExcludedLetters.set('I');
    ExcludedLetters.set('J');
    SetGroupLetter(g, 'I');
    EXPECT_EQ(GroupLetter(g), 'K');
}

} // namespace
} // namespace qm
