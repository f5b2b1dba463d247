// The page-number line of a printed page: the number at the top right, the header text at the
// top left, and the revision's name and date on a revised page only, beside the number or, when
// the header leaves no room there, on the line under it.
#include <gtest/gtest.h>

#include <string>

#include "model/settings.h"
#include "printing/page_furniture.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

// A text that ends at paper column `end` (from 0), blanks before it.
std::string EndingAt(int end, const std::string& text) { return std::string(size_t(end + 1) - text.size(), ' ') + text; }

// line with text written over it from paper column `column` on.
std::string Over(std::string line, int column, const std::string& text) { return line.replace(size_t(column), text.size(), text); }

TEST(PageFurniture, TheRevisionTextStandsOnRevisedPagesBesideTheNumber)
{
    ResetAllState();
    const int right = PaperColumn(gSettings.ActionFormat.RightMargin);
    const int left = PaperColumn(gSettings.ActionFormat.LeftMargin);
    const std::string revision = "BLUE REVISION - 12/21/26";
    const std::string longHeader = "THE LONG NIGHT OF THE THIRD WINTER - SHOOTING DRAFT";
    const struct {
        const char* name;
        bool revised, firstPage;
        std::string header, revisionText;
        std::string line1, line2;
    } cases[] = {
        {"a page without marks", false, false, "", revision, EndingAt(right, "7."), ""},
        {"a revised page", true, false, "", revision, EndingAt(right, revision + "    7."), ""},
        {"a revised page with a short header", true, false, "NIGHT", revision,
         Over(EndingAt(right, revision + "    7."), left, "NIGHT"), ""},
        {"a header that leaves no room", true, false, longHeader, revision, Over(EndingAt(right, "7."), left, longHeader),
         EndingAt(right, revision)},
        {"a revised first page has no number", true, true, "", revision, EndingAt(right, revision), ""},
        {"no revision named", true, false, "", "", EndingAt(right, "7."), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gSettings.HeaderText.Assign(c.header);
        gSettings.RevisionText.Assign(c.revisionText);
        PrintedPage page;
        page.Number = "7";
        page.Revised = c.revised;
        AddPageFurniture(page, {c.firstPage, false, false});
        EXPECT_EQ(page.Line(1).Text, c.line1);
        EXPECT_EQ(page.Line(2).Text, c.line2);
    }
}

} // namespace
} // namespace qm
