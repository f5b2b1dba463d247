// Alt+D through the running editor: two speeches made a pair are shown in their columns, kept
// in the script file and read back as a pair; the key takes a pair apart again, undo brings it
// back, and where there is no speech before it the key says so and changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "features/feature_calls.h"
#include "files/script_file.h"
#include "model/script_list.h"
#include "support/private_dir.h"
#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm::test {
namespace {

constexpr ElementType N = Type::CharacterName, D = Type::Dialogue, A = Type::Action;

void BuildConversation(size_t current)
{
    BuildScript({{A, "They face each other."},
                 {N, "ANNA"},
                 {D, "We should go now. Right now, before they come back."},
                 {N, "BEN"},
                 {D, "Yes."},
                 {A, "They run."}},
                current);
}

// The screen row that shows `text`, or 0.
int RowOf(const Scenario& s, const std::string& text)
{
    for (int r = 1; r <= 25; ++r)
        if (s.Row(r).find(text) != std::string::npos)
            return r;
    return 0;
}

// The page line the bottom status line gives the cursor.
int LineField(const Scenario& s)
{
    std::string status = s.Screen();
    size_t at = status.find("Line:");
    return at == std::string::npos ? -1 : std::stoi(status.substr(at + 5));
}

bool MarkedAt(size_t index)
{
    return Elements()[index]->DualDialogue;
}

TEST(DualDialogueKey, MakesAPairThatTheScriptFileKeeps)
{
    PrivateDir dir("qm-dual");
    std::string file = dir / "pair.scr";
    {
        Scenario s;
        BuildConversation(4);  // the cursor in Ben's speech
        s.Play("<A-d><C-PgUp>");
        ASSERT_TRUE(MarkedAt(3));
        // Ben's speech stands in the right column, Anna's in the left, each at 29 characters.
        int ben = RowOf(s, "BEN");
        ASSERT_GT(ben, 0) << s.Screen();
        EXPECT_EQ(s.Row(ben).find("BEN"), 49u) << s.Screen();
        EXPECT_EQ(s.Row(RowOf(s, "ANNA")).find("ANNA"), 17u) << s.Screen();
        EXPECT_EQ(s.Row(RowOf(s, "We should")), std::string(9, ' ') + "We should go now. Right now,") << s.Screen();
        EXPECT_EQ(s.Row(RowOf(s, "Yes.")).find("Yes."), 41u) << s.Screen();
        // The action after the pair stands below its taller column, as on the printed page.
        int top = LineField(s);
        s.Play("<C-PgDn>");
        EXPECT_EQ(LineField(s) - top, 6) << s.Screen();
        ASSERT_TRUE(SaveScriptAs(file.c_str()));
    }
    EXPECT_NE(FileContents(file).find("dual | BEN"), std::string::npos) << FileContents(file);

    Scenario s;
    ASSERT_TRUE(s.LoadScript(file.c_str()));
    EXPECT_TRUE(MarkedAt(3)) << "read back as a pair";
    EXPECT_FALSE(MarkedAt(1));
    GoTo(Elements()[2]);  // in the left column: the key takes the pair apart, undo makes it again
    s.Play("<A-d><C-PgUp>");
    EXPECT_FALSE(MarkedAt(3));
    EXPECT_EQ(s.Row(RowOf(s, "BEN")).find("BEN"), 29u) << "back at the name's own margin:\n" << s.Screen();
    s.Play("<A-z>");
    EXPECT_TRUE(MarkedAt(3));
}

TEST(DualDialogueKey, RefusesWhereNoSpeechStandsBefore)
{
    struct Case {
        const char* name;
        size_t at;
    } cases[] = {{"in action", 0}, {"in the first speech after action", 2}};
    for (const Case& c : cases) {
        Scenario s;
        BuildConversation(c.at);
        s.Play("<A-d>");
        EXPECT_EQ(s.ErrorBeeps(), 1) << c.name;
        for (size_t i = 0; i < 6; ++i)
            EXPECT_FALSE(MarkedAt(i)) << c.name;
        EXPECT_NE(s.Screen().find("speech"), std::string::npos) << c.name << ": it says why:\n" << s.Screen();
    }
}

} // namespace
} // namespace qm::test
