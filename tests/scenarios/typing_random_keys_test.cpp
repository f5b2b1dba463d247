// Random streams of typing, the element keys and the lists they open, played through the real
// command cycle: whatever the writer presses, the script list stays whole.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/script_list.h"
#include "model/text_strings.h"
#include "support/scenario.h"

namespace qm::test {
namespace {

const std::vector<std::string> Pieces = {
    "a", "b", "K", " ", ".", "'", "(", ")", "*", "<Enter>", "<Enter>", "<Tab>", "<C-Enter>", "<C-s>",
    "<C-t>", "<C-c>", "<C-o>", "<BS>", "<Del>", "<Up>", "<Down>", "<Left>", "<Right>", "<Home>",
    "<End>", "<Pause:2>", "<Esc>", "<PgDn>", "<S-Right>", "y", "n", "CUT TO:", "INT. ", "fade in:",
    "NEWACT", "ACTINFO", "end of act", "NEWSCENE", "prologue", "ANGLE ON ", "mary", "john"};

std::string RandomKeys(unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<size_t> piece(0, Pieces.size() - 1);
    std::string keys;
    for (int i = 0; i < 150; ++i)
        keys += Pieces[piece(random)];
    return keys;
}

// The list is linked both ways, holds the current element, and every other element owns a text
// no longer than typing allows.
void ExpectWholeList()
{
    ASSERT_NE(FirstElement, nullptr);
    EXPECT_EQ(FirstElement->Prev, nullptr);
    bool currentSeen = false;
    for (Element* e = FirstElement; e; e = e->Next) {
        if (e->Next)
            ASSERT_EQ(e->Next->Prev, e);
        else
            EXPECT_EQ(e, LastElement);
        if (e == CurrentElement) {
            currentSeen = true;
            EXPECT_LE(LengthOfText(EditLine), MaxElementText + 1);
        } else {
            ASSERT_NE(e->Text, nullptr);
            EXPECT_LE(LengthOfText(e->Text), MaxElementText + 1);
        }
    }
    EXPECT_TRUE(currentSeen);
}

TEST(RandomKeys, LeaveTheScriptListWhole)
{
    for (unsigned seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Scenario s;
        s.Play(RandomKeys(seed));
        ExpectWholeList();
    }
}

} // namespace
} // namespace qm::test
