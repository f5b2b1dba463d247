// The packed codes: spacing digits, style codes and name-suffix codes.
#include <gtest/gtest.h>

#include "model/format_codes.h"
#include "model/script_list.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

// The tests pin down how several facts are packed into one byte: two digits in the spacing, a set
// of attributes in the style code, and a kind with its mark in the name suffix. Setters change one
// part and must keep the other, so the checks compare whole bytes after each change. State is
// reset before each test because the last one works on the global CurrentElement.
class FormatCodes : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
};

TEST_F(FormatCodes, FormatMatchesComparesEveryByte)
{
    Element e{};
    e.Format = {10, 70, 21, 1, Type::SceneHeading};
    EXPECT_TRUE(FormatMatches(e, {10, 70, 21, 1, Type::SceneHeading}));
    // Each entry departs from the stored format in a different field, so a comparison that skipped
    // one would fail here.
    ElementFormat differing[] = {{11, 70, 21, 1, 1}, {10, 71, 21, 1, 1}, {10, 70, 22, 1, 1}, {10, 70, 21, 0, 1},
                                 {10, 70, 21, 1, Type::Shot}};
    for (const ElementFormat& f : differing)
        EXPECT_FALSE(FormatMatches(e, f));
}

TEST_F(FormatCodes, SpacingDigitsAreReadAndWrittenApart)
{
    ElementFormat f{0, 0, 23, 0, 0};
    EXPECT_EQ(SpacingTens(f), 2);
    EXPECT_EQ(SpacingUnits(f), 3);
    // Only the tens digit is replaced: 23 becomes 43.
    SetSpacingTens(f, 4);
    EXPECT_EQ(f.Spacing, 43);
    f.Spacing = 23;
    SetSpacingUnits(f, 0);
    EXPECT_EQ(f.Spacing, 20);
}

// The attribute-addition table: for each code, the codes after adding Caps, B, U and Y.
TEST_F(FormatCodes, AddingAnAttributeFollowsTheTable)
{
    // The row is the current code, the columns are Caps, B, U and Y. From 0, adding B gives 2,
    // then U gives 11, then Y gives 13, and Caps completes it to 15. A code that already holds the
    // attribute maps to itself.
    const uint8_t table[16][4] = {
        {1, 2, 3, 4},     {1, 5, 6, 7},     {5, 2, 11, 12},   {6, 11, 3, 14},  {7, 12, 14, 4},  {5, 5, 8, 9},
        {6, 8, 6, 10},    {7, 9, 10, 7},    {8, 8, 8, 15},    {9, 9, 15, 9},   {10, 15, 10, 10}, {8, 11, 11, 13},
        {9, 12, 13, 12},  {15, 13, 13, 13}, {10, 13, 14, 14}, {15, 15, 15, 15},
    };
    // The order must match the table's columns, since the same index selects both.
    uint8_t (*add[4])(ElementFormat&) = {AddCaps, AddStyleB, AddStyleU, AddStyleY};
    for (uint8_t code = 0; code < 16; ++code)
        for (int a = 0; a < 4; ++a) {
            ElementFormat f{0, 0, 0, code, 0};
            EXPECT_EQ(add[a](f), code) << "returns the previous code";
            EXPECT_EQ(f.StyleCode, table[code][a]) << "code " << int(code) << " attribute " << a;
        }
    // The membership lists of each attribute.
    for (uint8_t code : {1, 5, 6, 7, 8, 9, 10, 15})
        EXPECT_TRUE(HasCaps(code));
    for (uint8_t code : {0, 2, 3, 4, 11, 12, 13, 14})
        EXPECT_FALSE(HasCaps(code));
    for (uint8_t code : {2, 5, 8, 9, 11, 12, 13, 15})
        EXPECT_TRUE(HasStyleB(code));
    for (uint8_t code : {3, 6, 8, 10, 11, 13, 14, 15})
        EXPECT_TRUE(HasStyleU(code));
    for (uint8_t code : {4, 7, 9, 10, 12, 13, 14, 15})
        EXPECT_TRUE(HasStyleY(code));
}

TEST_F(FormatCodes, NameSuffixKeepsOrChangesTheMark)
{
    struct Case {
        bool on;
        // Setting the mark leaves 19 and 20 as they are, and clearing it takes both back to 18.
        uint8_t from, to;
    } marks[] = {{true, 18, 19}, {true, 19, 19}, {true, 20, 20}, {true, 0, 1},
                 {false, 20, 18}, {false, 19, 18}, {false, 18, 18}, {false, 4, 3}};
    for (const Case& c : marks) {
        Element e{};
        e.NameSuffix = c.from;
        SetContinuedMark(c.on, e);
        EXPECT_EQ(e.NameSuffix, c.to) << c.on << " on " << int(c.from);
    }
    struct KindCase {
        // The offset within a group of three survives a change of kind: 4 is one above 3, so kind
        // 18 gives 19, while 20 is two above 18, so kind 0 gives 2.
        uint8_t kind, from, to;
    } kinds[] = {{18, 4, 19}, {18, 5, 20}, {18, 3, 18}, {0, 20, 2}, {6, 18, 6}};
    for (const KindCase& c : kinds) {
        // SetNameSuffixKind takes no element and changes the current one.
        CurrentElement->NameSuffix = c.from;
        SetNameSuffixKind(c.kind);
        EXPECT_EQ(CurrentElement->NameSuffix, c.to) << int(c.kind) << " on " << int(c.from);
    }
}

} // namespace
} // namespace qm
