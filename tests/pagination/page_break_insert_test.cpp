// Shift+Enter: the writer's page break at the cursor, of the kind the page locks call for.
#include "console/screen_services.h"
#include "display/repagination.h"
#include "editing/page_break_insert.h"
#include "pagination_fixture.h"
#include "support/scenario.h"

namespace qm::test {
namespace {

constexpr ElementType A = Type::Action, H = Type::SceneHeading;

// Each element becomes its numeric type code, a colon and its text, as in "1:INT. HOUSE - DAY". A
// page break leaves its text out, so a forced break reads just "12:".
std::vector<std::string> TypesAndTexts()
{
    // The element under the cursor is edited in EditLine, so its text has to be stored before the
    // walk reads it; LoadEditLine below takes the editing up again.
    CommitEditLine();
    std::vector<std::string> out;
    for (const Element* e = FirstElement; e; e = e->Next)
        out.push_back(std::to_string(e->Format.Type) + ":" + (IsPageBreak(e->Format.Type) ? "" : e->Text));
    LoadEditLine();
    return out;
}

struct InsertCase {
    const char* name;
    bool locked, lockedTwice;
    const char* keys;         // answers to the choice of the locked kind
    std::vector<Piece> script;
    // Counted from zero: the number of steps along Next from FirstElement.
    int element;              // where the cursor is: element and index
    uint16_t pos;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }

class PageBreakInsert : public PaginationTest, public ::testing::WithParamInterface<InsertCase> {};

// The break goes in at the cursor, the cursor ends at the start of the element after it, and the
// script is paginated again.
TEST_P(PageBreakInsert, InsertsTheBreakAtTheCursor)
{
    const InsertCase& c = GetParam();
    Scenario world;
    // The framework has already run SetUp once. Running it again after the Scenario is constructed
    // makes the fixture's narrow formats and 12-line page hold whatever that constructor sets.
    SetUp();
    gSettings.PagesLocked = c.locked;
    gSettings.PagesLockedTwice = c.lockedTwice;
    Build(c.script);
    Element* at = FirstElement;
    for (int i = 0; i < c.element; ++i)
        at = at->Next;
    GoTo(at);
    CursorPos = c.pos;
    world.Run(c.keys, [] { InsertPageBreak(); });
    EXPECT_EQ(TypesAndTexts(), c.expected);
    ASSERT_TRUE(CurrentElement->Prev);
    // The break may stand directly before the cursor's element or one element further back; the
    // assertion above keeps the first step from going through null.
    EXPECT_TRUE(IsPageBreak(CurrentElement->Prev->Format.Type) ||
                (CurrentElement->Prev->Prev && IsPageBreak(CurrentElement->Prev->Prev->Format.Type)));
    EXPECT_EQ(CursorPos, 0);
    EXPECT_EQ(PagesStale, 0);
    ExpectSound("InsertPageBreak");
}

// In the first case position 16 is the "d" of "door.", and the blank at 15 goes to neither half.
// In the second, 9 is the length of "He waits.", so an Action holding a single blank is made to
// carry the cursor. Position 0 in the last two leaves no empty piece before the break.
const InsertCase InsertCases[] = {
    {"ForcedBreakSplitsAnAction", false, false, "",
     {{H, "INT. HOUSE - DAY"}, {A, "He waits by the door."}}, 1, 16,
     {"1:INT. HOUSE - DAY", "0:He waits by the", "12:", "0:door."}},
    {"AtTheEndAnEmptyActionFollows", false, false, "",
     {{H, "INT. HOUSE - DAY"}, {A, "He waits."}}, 1, 9,
     {"1:INT. HOUSE - DAY", "0:He waits.", "12:", "0: "}},
    {"LockedPagesGiveALockedBreak", true, false, "",
     {{H, "INT. HOUSE - DAY"}, {A, "He waits."}, {A, "She goes."}}, 2, 0,
     {"1:INT. HOUSE - DAY", "0:He waits.", "17:", "0:She goes."}},
    {"SecondLockLevelOffersTheDoubleLockedBreak", true, true, "d",
     {{H, "INT. HOUSE - DAY"}, {A, "He waits."}, {A, "She goes."}}, 2, 0,
     {"1:INT. HOUSE - DAY", "0:He waits.", "18:", "0:She goes."}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PageBreakInsert, ::testing::ValuesIn(InsertCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaginationTest, NoPageBreakBeforeTheFirstElement)
{
    Scenario world;
    SetUp();
    gSettings.ActionSplitMode = 0;
    Build({{A, LinesOfText(9)}, {A, LinesOfText(9)}});
    // Two nine-line Actions cannot share a page, so an automatic break stands between them before
    // the key is pressed. The refused insert must leave it there.
    RepaginateNow(false);
    GoTo(FirstElement);
    std::vector<std::string> before = Layout();
    world.Run("", [] { InsertPageBreak(); });
    EXPECT_EQ(world.ErrorBeeps(), 1);
    EXPECT_EQ(Layout(), before);
}

TEST_F(PaginationTest, CancelledLockedBreakInsertsNothing)
{
    Scenario world;
    SetUp();
    gSettings.ActionSplitMode = 0;
    gSettings.PagesLocked = gSettings.PagesLockedTwice = true;
    Build({{A, LinesOfText(9)}, {A, LinesOfText(9)}});
    // Taken before paginating, because WritersScript lists automatic breaks as well.
    std::vector<std::string> written = WritersScript();
    RepaginateNow(false);
    GoTo(LastElement);
    world.Run("<Esc>", [] { InsertPageBreak(); });
    // The automatic breaks are out, and nothing else has changed.
    EXPECT_EQ(WritersScript(), written);
    EXPECT_EQ(Layout(), (std::vector<std::string>{"A9", "A9"}));
    ExpectSound("InsertPageBreak");
}

} // namespace
} // namespace qm::test
