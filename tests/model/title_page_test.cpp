// The title page record: keys from other programs find their fields; edited text becomes lines.
#include <gtest/gtest.h>

#include "model/title_page.h"

namespace qm {
namespace {

// Keys are matched to the title page's fields, and edited text is turned into lines and back. Both
// tests run a table, and the second also joins the lines and splits them again, which must give
// the same lines.
TEST(TitlePageKeys, KeysOfOtherProgramsFindTheirFields)
{
    const struct {
        const char* key;
        // A pointer to member names the field without needing a TitlePage object.
        TitleLines TitlePage::*field;  // null: no field of this program
    } cases[] = {
        {"title", &TitlePage::Title},          {"Title", &TitlePage::Title},
        {"Draft date", &TitlePage::DraftDate}, {"DRAFT-DATE", &TitlePage::DraftDate},
        {"draft_date", &TitlePage::DraftDate}, {"Authors", &TitlePage::Authors},
        {"author", &TitlePage::Authors},       {"Contact", &TitlePage::Contact},
        {"Copyright", nullptr},                {"", nullptr},
        {"titles", nullptr},
    };
    for (const auto& c : cases) {
        // Case is ignored, and '-' or '_' may stand for the blank. "titles" finds nothing, so a
        // key that merely begins like a field is not enough.
        const TitlePageField* f = FindTitlePageField(c.key);
        EXPECT_EQ(f ? f->Lines : nullptr, c.field) << c.key;
    }
}

TEST(TitlePageKeys, EditedTextBecomesLinesWithoutBlankEnds)
{
    // Empty lines go at both ends but stay in the middle; blanks and '\r' go at a line's end,
    // while an indent is kept.
    const struct {
        const char* text;
        TitleLines lines;
    } cases[] = {
        {"", {}},
        {"One", {"One"}},
        {"\n\nOne  \r\nTwo\n\n", {"One", "Two"}},
        {"12 Rue Haute\n\nParis", {"12 Rue Haute", "", "Paris"}},
        {"  indented", {"  indented"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitTitleLines(c.text), c.lines) << c.text;
        EXPECT_EQ(SplitTitleLines(JoinTitleLines(c.lines)), c.lines) << c.text;
    }
    TitlePage page;
    EXPECT_TRUE(page.Empty());
    // An entry that belongs to no field still makes the page count as filled.
    page.Other.push_back({"copyright", {"(c)"}});
    EXPECT_FALSE(page.Empty());
}

} // namespace
} // namespace qm
