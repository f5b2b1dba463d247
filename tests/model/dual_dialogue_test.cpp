// Dual dialogue: which speeches form a pair, the columns their elements are laid out in, and the
// page line below a pair.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/dual_dialogue.h"
#include "model/page_rules.h"
#include "shell/reset_state.h"
#include "support/script_builder.h"

namespace qm::test {
namespace {

// Scripts are built from short type lists and then checked for how speeches pair up, which margins
// the paired elements get and where the page line below a pair falls. Build fills the shared
// element list and sets the marks, and the checks then read that list through DualColumnOf,
// LaidOutMargins and PageLineBelow. ResetAllState runs before each test, so settings changed by
// one test, such as the page rules, do not reach the next.
constexpr ElementType A = Type::Action, N = Type::CharacterName, D = Type::Dialogue, P = Type::Parenthetical;

class DualDialogue : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }

    // Builds the script of `types`; a '^' in `marks` at an element's index marks that name.
    static void Build(const std::vector<ElementType>& types, const std::string& marks)
    {
        std::vector<ElementFields> fields;
        for (ElementType t : types) {
            ElementFormat f = FormatOf(t);
            fields.push_back({t, f.LeftMargin, f.RightMargin, f.Spacing, f.StyleCode, PlainNameSuffix, "TEXT"});
        }
        BuildScript(fields);
        std::vector<Element*> all = Elements();
        // Elements past the end of the shorter sequence are left alone; a mark other than '^'
        // clears the flag.
        for (size_t i = 0; i < marks.size() && i < all.size(); ++i)
            all[i]->DualDialogue = marks[i] == '^';
    }

    // Each element's column: L, R or '-'.
    static std::string Columns()
    {
        std::string out;
        for (const Element* e = FirstElement; e; e = e->Next)
            out += DualColumnOf(*e) == DualColumn::Left ? 'L' : DualColumnOf(*e) == DualColumn::Right ? 'R' : '-';
        return out;
    }
};

TEST_F(DualDialogue, PairsAMarkedSpeechWithTheSpeechRightBeforeIt)
{
    // The mark sits on the second name of a pair, and the speech directly before it becomes the
    // left column. A speech already used as a right column cannot serve as the left of another, so
    // in six elements marked at 2 and 4 only the first four pair up. A marked speech is no left
    // partner either.
    struct Case {
        const char* name;
        std::vector<ElementType> types;
        std::string marks, columns;
    } cases[] = {
        {"a pair", {N, D, N, D}, "..^.", "LLRR"},
        {"with parentheticals and what follows", {N, D, P, D, N, P, D, A}, "....^...", "LLLLRRR-"},
        {"after action", {A, N, D}, ".^.", "---"},
        {"after a name without a speech", {N, N, D}, ".^.", "---"},
        {"after a pair: a third speech stands alone", {N, D, N, D, N, D}, "..^.^.", "LLRR--"},
        {"beside a marked speech", {N, D, N, D}, "^.^.", "----"},
        {"action between", {N, D, A, N, D}, "...^.", "-----"},
    };
    for (const Case& c : cases) {
        Build(c.types, c.marks);
        EXPECT_EQ(Columns(), c.columns) << c.name;
    }
    // The same script gave LLRR in the first case, so the rules alone make the difference.
    UsePageRules(gSettings, PageRules::Classic);
    Build({N, D, N, D}, "..^.");
    EXPECT_EQ(Columns(), "----") << "the classic rules set the two one after the other";
}

TEST_F(DualDialogue, ColumnsShareTheActionWidth)
{
    Build({N, P, D, N, D, D}, "...^..");
    std::vector<Element*> e = Elements();
    auto margins = [](const Element* x) {
        TextMargins m = LaidOutMargins(*x);
        return std::vector<int>{m.Left, m.Right};
    };
    const ElementFormat& action = gSettings.ActionFormat;
    // Margins are inclusive: from LeftMargin to LeftMargin + 28 makes 29 positions.
    EXPECT_EQ(margins(e[2]), (std::vector<int>{action.LeftMargin, action.LeftMargin + 28})) << "left dialogue, 29 wide";
    EXPECT_EQ(margins(e[4]), (std::vector<int>{action.RightMargin - 28, action.RightMargin})) << "right dialogue";
    EXPECT_EQ(margins(e[1]), (std::vector<int>{action.LeftMargin + 4, action.LeftMargin + 26})) << "parenthetical, 23";
    EXPECT_EQ(margins(e[0]), (std::vector<int>{action.LeftMargin + 8, action.LeftMargin + 28})) << "left name";
    // The right column starts at RightMargin - 28, and its name is indented by 8 as on the left,
    // which gives RightMargin - 20.
    EXPECT_EQ(margins(e[3]), (std::vector<int>{action.RightMargin - 20, action.RightMargin})) << "right name";
    Build({N, D, A}, "...");
    const ElementFormat& dialogue = gSettings.DialogueFormat;
    EXPECT_EQ(margins(Elements()[1]), (std::vector<int>{dialogue.LeftMargin, dialogue.RightMargin})) << "no pair";
}

TEST_F(DualDialogue, WhatFollowsAPairStandsBelowItsTallerColumn)
{
    Build({N, D, N, D, A}, "..^..");
    std::vector<Element*> e = Elements();
    auto place = [](Element* x, int line, int count) {
        x->PageLine = static_cast<uint8_t>(line);
        x->LineCount = static_cast<uint8_t>(count);
    };
    place(e[0], 5, 1);
    place(e[1], 6, 3);  // the left column ends above line 9
    place(e[2], 5, 1);
    place(e[3], 6, 1);  // the right one above line 7
    // The right name ignores the left column's height: 5 + 1 = 6.
    EXPECT_EQ(PageLineBelow(*e[2]), 6) << "inside a column, the next line";
    EXPECT_EQ(PageLineBelow(*e[3]), 9) << "below the pair";
    // Now the right dialogue is the taller one, 6 + 5 = 11 against 9, so the result must follow
    // whichever column is longer.
    place(e[3], 6, 5);
    EXPECT_EQ(PageLineBelow(*e[3]), 11);
}

} // namespace
} // namespace qm::test
