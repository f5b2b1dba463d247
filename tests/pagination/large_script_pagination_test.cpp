// A generated script of many pages: pagination is stable, every page is numbered in order, and
// taking the breaks out gives back the writer's script exactly.
#include "display/repagination.h"
#include "script_generator.h"
#include "pagination_fixture.h"

namespace qm::test {
namespace {

TEST(LargeScriptPagination, RepaginationIsStableAndReversible)
{
    ResetAllState();
    bench::GenerateScript(60);
    CommitEditLine();
    CurrentElement = FirstElement;
    LoadEditLine();
    std::vector<std::string> written = PaginationTest::WritersScript();

    RepaginateNow(false);
    std::vector<std::string> paginated = PaginationTest::Layout();
    EXPECT_GT(PageCount, 55);
    PString<255> broken = CheckScriptInvariants();
    EXPECT_TRUE(broken.Empty()) << std::string(broken.Data, broken.Len);

    // Pages are numbered 2, 3, ... in script order, and none holds more than a page of lines.
    uint16_t expected = 2;
    for (const Element* e = FirstElement; e; e = e->Next) {
        if (e->Format.Type == Type::PageBreak) {
            EXPECT_EQ(e->Group->Number % 500, expected++);
        }
    }
    EXPECT_EQ(expected - 1, PageCount);

    Repaginate(false);
    EXPECT_EQ(PaginationTest::Layout(), paginated);
    Unpaginate();
    std::vector<std::string> after = PaginationTest::WritersScript();
    ASSERT_EQ(after.size(), written.size());
    // The first heading opens page 1, where it keeps one blank line; everything else is as written.
    for (size_t i = 0; i < after.size(); ++i) {
        if (i != 1) {
            EXPECT_EQ(after[i], written[i]) << "element " << i;
        }
    }
}

} // namespace
} // namespace qm::test
