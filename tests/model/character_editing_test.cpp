// Single characters in and out of the edit buffer.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "editing/editing_fixture.h"
#include "model/character_editing.h"
#include "platform/heap.h"

namespace qm {
namespace {

using test::Scenario;

// These tests drive InsertChar and DeleteChar on the line held in EditLine and check both the text
// and CursorPos afterwards. A table row gives the starting text and cursor, the one operation to
// run and the expected result, and a fresh Scenario per row keeps the shared globals from carrying
// over. A second test drains the heap first, because both operations need memory and must leave
// text and cursor untouched without it.
struct CharCase {
    const char* Name;
    ElementType Type;
    const char* Text;
    uint16_t Pos;
    bool Insert;  // InsertChar('a'), else DeleteChar
    const char* Expected;
    uint16_t PosAfter;
};

TEST(CharacterEditing, InsertsAndDeletesSingleBytes)
{
    const CharCase cases[] = {
        {"insert inside", Type::Action, "bc", 1, true, "bac", 2},
        {"insert at the end", Type::Action, "bc", 2, true, "bca", 3},
        {"a name in capitals gets a capital", Type::CharacterName, "B", 1, true, "BA", 2},
        {"delete inside", Type::Action, "abc", 1, false, "ac", 1},
        {"delete the last character", Type::Action, "abc", 2, false, "ab", 2},
        {"delete at the end does nothing", Type::Action, "abc", 3, false, "abc", 3},
    };
    for (const CharCase& c : cases) {
        Scenario world;
        test::StartWith({{c.Type, c.Text}});
        CursorPos = c.Pos;
        if (c.Insert)
            InsertChar('a');
        else
            DeleteChar();
        EXPECT_STREQ(EditLine, c.Expected) << c.Name;
        EXPECT_EQ(CursorPos, c.PosAfter) << c.Name;
    }
}

int NoBlock(uint16_t) { return 1; }

TEST(CharacterEditing, WithoutMemoryForTheWorkingCopyTheTextStaysAsItIs)
{
    Scenario world;
    test::StartWith({{Type::Action, "abcdef"}});
    // With this handler a failed HeapAlloc gives null, which is what ends the inner loop below.
    HeapError = NoBlock;
    std::vector<std::pair<void*, uint16_t>> held;
    // Sizes run 65528, 32764 and so on by halves down to 15, so the smaller requests take up the
    // gaps the larger ones left.
    for (uint16_t size = 0xFFF8; size >= 8; size /= 2)
        while (void* block = HeapAlloc(size))
            held.push_back({block, size});
    CursorPos = 2;
    InsertChar('x');
    EXPECT_STREQ(EditLine, "abcdef");
    EXPECT_EQ(CursorPos, 2);
    DeleteChar();
    EXPECT_STREQ(EditLine, "abcdef");
    for (auto [block, size] : held)
        HeapFree(block, size);
    // The failed calls left the cursor at 2, so the x lands between b and c.
    InsertChar('x');
    EXPECT_STREQ(EditLine, "abxcdef") << "with memory back the same insertion is made";
}

} // namespace
} // namespace qm
