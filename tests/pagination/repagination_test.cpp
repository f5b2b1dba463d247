// Repagination keeps the writer's edit buffer and cursor on the same character, whatever the
// new breaks do to the element being edited.
#include <cstring>

#include "dialogs/dialogs.h"
#include "display/display.h"
#include "display/repagination.h"
#include "model/character_editing.h"
#include "model/editor_state.h"
#include "model/text_strings.h"
#include "pagination_fixture.h"
#include "support/scenario.h"

namespace qm::test {
namespace {

constexpr ElementType A = Type::Action, N = Type::CharacterName, D = Type::Dialogue;

// Makes e current with the cursor at `pos`.
void EditAt(Element* e, uint16_t pos)
{
    GoTo(e);
    CursorPos = pos;
}

Element* Nth(int n)
{
    Element* e = FirstElement;
    while (n-- > 0)
        e = e->Next;
    return e;
}

// The text from the cursor on, which must survive repagination wherever it ends up.
std::string FromCursor() { return std::string(EditLine + CursorPos); }

using RepaginationTest = PaginationTest;

TEST_F(RepaginationTest, UnchangedScriptKeepsBreaksBufferCursorAndRow)
{
    Build({{A, LinesOfText(3)}, {N, "ANNA"}, {D, LinesOfText(6, {3})}, {A, LinesOfText(1)}});
    EditAt(Nth(2), 7);
    RepaginateNow(false);
    std::vector<std::string> first = Layout();
    std::string buffer = EditLine;
    uint16_t cursor = CursorPos;
    const Element* current = CurrentElement;
    ElementTopRow = 9;
    Repaginate(false);
    EXPECT_EQ(Layout(), first);
    EXPECT_EQ(EditLine, buffer);
    EXPECT_EQ(CursorPos, cursor);
    EXPECT_EQ(CurrentElement, current);
    EXPECT_EQ(ElementTopRow, 9);
    EXPECT_EQ(PagesStale, 0);
    EXPECT_FALSE(TypedSinceRepaginate);
    ExpectSound("Repaginate");
}

// The cursor at several places of a speech that pagination divides: afterwards it stands on the
// same character, in whichever part that character went to.
TEST_F(RepaginationTest, CursorStaysOnItsCharacterAcrossASplit)
{
    const std::string dialogue = LinesOfText(6, {3});
    const uint16_t positions[] = {0, 5, 59, 60, 61, 75, 119};
    for (uint16_t pos : positions) {
        Build({{A, LinesOfText(3)}, {N, "ANNA"}, {D, dialogue}, {A, LinesOfText(1)}});
        EditAt(Nth(2), pos);
        std::string tail = FromCursor();
        RepaginateNow(false);
        // The split takes out the space at 59 after the sentence that ends the first part.
        bool secondPart = CurrentElement->Prev->Format.Type == Type::CharacterName &&
                          CurrentElement->Prev->Prev->Format.Type == Type::PageBreak;
        EXPECT_EQ(secondPart, pos >= 60) << "cursor at " << pos;
        std::string now = FromCursor();
        EXPECT_EQ(tail.substr(pos == 59 ? 1 : 0, now.size()), now) << "cursor at " << pos;
        EXPECT_EQ(now.empty(), tail.empty() || pos == 59) << "cursor at " << pos;
        ExpectSound("RepaginateNow");
        // And back: taking the breaks out puts the cursor where it was.
        Unpaginate();
        EXPECT_EQ(CurrentElement, Nth(2));
        EXPECT_EQ(CursorPos, pos);
    }
}

TEST_F(RepaginationTest, TrailingSpaceJustTypedSurvives)
{
    Build({{A, LinesOfText(3)}, {N, "ANNA"}, {D, LinesOfText(6, {3})}, {A, "He waits"}});
    GoTo(LastElement);
    CursorPos = LengthOfText(EditLine);
    InsertChar(' ');
    RepaginateNow(false);
    EXPECT_STREQ(EditLine, "He waits ");
    EXPECT_EQ(CursorPos, 9);
}

// With the cursor at the end of a speech's first part, the writer types a word; the split point
// moves and the word goes to the next page, and the cursor goes with it.
TEST_F(RepaginationTest, WordTypedAtEndOfFirstPartKeepsCursorAfterIt)
{
    Build({{A, LinesOfText(3)}, {N, "ANNA"}, {D, LinesOfText(6, {3})}, {A, LinesOfText(1)}});
    RepaginateNow(false);
    Element* firstPart = Nth(2);
    ASSERT_EQ(firstPart->Next->Format.Type, Type::PageBreak);
    EditAt(firstPart, 0);
    CursorPos = LengthOfText(EditLine);
    for (const char* c = " more"; *c; ++c)
        InsertChar(*c);
    ElementTopRow = 5;
    Repaginate(false);
    std::string before(EditLine, CursorPos);
    EXPECT_GE(before.size(), 4u);
    EXPECT_EQ(before.substr(before.size() - 4), "more");
    EXPECT_GE(ElementTopRow, 5);
    ExpectSound("Repaginate");
}

TEST_F(RepaginationTest, DoubleSpacedDialogueIsNoted)
{
    Build({{A, LinesOfText(1)}});
    Repaginate(false);
    EXPECT_FALSE(DialogueDoubleSpaced);
    SetSpacingUnits(gSettings.DialogueFormat, 2);
    Repaginate(false);
    EXPECT_TRUE(DialogueDoubleSpaced);
    SetSpacingUnits(gSettings.DialogueFormat, 1);
    Repaginate(false);
    EXPECT_TRUE(DialogueDoubleSpaced);
}

// A group that opens its page and still does not fit stops pagination with the warning; the
// pages before it keep their breaks.
TEST_F(RepaginationTest, SpeechLongerThanAPageAtTheEndGivesTheWarning)
{
    Scenario world;
    SetUp();
    Build({{A, LinesOfText(3)}, {N, "ANNA"}, {D, LinesOfText(12)}});
    world.Run("<Enter>", [] { Paginate(); });
    EXPECT_EQ(Layout(), (std::vector<std::string>{"A3", "=18 p2", "N1", "D12"}));
    EXPECT_EQ(PageCount, 2);
    EXPECT_EQ(std::string(MessageLines[1].Data, MessageLines[1].Len), "~You have a Single Speech that would extend");
    EXPECT_EQ(std::string(MessageLines[9].Data, MessageLines[9].Len), "be broken correctly.");
    EXPECT_EQ(world.ErrorBeeps(), 1);
}

// The same holds for a group too long for the script's first page.
TEST_F(RepaginationTest, FirstGroupLongerThanAPageGivesTheWarning)
{
    Scenario world;
    SetUp();
    Build({{N, "ANNA"}, {D, LinesOfText(12)}, {A, LinesOfText(1)}});
    gSettings.SpeechSplitMode = 0;
    world.Run("<Enter>", [] { Paginate(); });
    EXPECT_EQ(Layout(), (std::vector<std::string>{"N1", "D12", "A1"}));
    EXPECT_EQ(PageCount, 1);
    EXPECT_EQ(world.ErrorBeeps(), 1);
}

} // namespace
} // namespace qm::test
