// Shift+Enter where no page break may go, and a cancelled choice of the locked kind.
#include "console/screen_services.h"
#include "editing/page_break_insert.h"
#include "pagination_fixture.h"
#include "support/scenario.h"

namespace qm::test {
namespace {

constexpr ElementType A = Type::Action;

TEST_F(PaginationTest, NoPageBreakBeforeTheFirstElement)
{
    Scenario world;
    SetUp();
    gSettings.ActionSplitMode = 0;
    Build({{A, LinesOfText(9)}, {A, LinesOfText(9)}});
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
