// The printed pages are the screen's pages: walking each page on the screen, from its page
// break down, shows the same text on the same lines as the printed page (page line 1 carries
// the page number the status line shows; the screen's columns stand half an inch in).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display.h"
#include "editing/element_jumps.h"
#include "files/script_file.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "pagination/page_breaking.h"
#include "platform/text_console.h"
#include "platform/video.h"
#include "printing/page_formatter.h"
#include "printing/printing_script.h"
#include "printing/text_pages.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

using test::BuildScript;

// The window rows a walk reads at a time: the text rows above the window's last two.
constexpr int WalkRows = 20;

std::vector<std::string> LinesOf(const std::string& page)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < page.size()) {
        size_t end = page.find('\n', start);
        lines.push_back(page.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The page as the screen shows it, found by bringing elements to the window's top and reading
// the rows under them: line n of the page (from 1) is the screen's row text, six blanks in,
// as a printed line is. `top` is the page's break (or the script's first element) and `line`
// the page line the window's first row then shows.
std::vector<std::string> ScreenPage(Element* top, int line)
{
    std::vector<std::string> page;
    Element* end = top->Next;
    while (end && !IsPageBreak(end->Format.Type))
        end = end->Next;
    for (Element* shown = top;;) {
        JumpToElement(shown, true, 0);
        // Where the elements after it stand in the window, as the window draws them.
        int row = 1, lastRow = 1 + shown->LineCount;  // the row under the page's last element
        Element* next = shown;
        for (Element* e = shown; e->Next && e->Next != end; e = e->Next) {
            int r = row + e->LineCount + SpacingTens(e->Next->Format);
            if (r > WalkRows)
                break;
            row = r, next = e->Next, lastRow = r + next->LineCount;
        }
        bool lastShown = next->Next == end || !next->Next;
        bool pageEnds = lastShown && lastRow <= WalkRows;
        // The rows down to the rule of the page's break; the row under the page's last element
        // holds "(MORE)" where a speech goes on.
        int rows = pageEnds ? lastRow - 1 + (end ? SpacingTens(end->Format) : 0) : next == shown ? WalkRows : row - 1;
        for (int r = 1; r <= rows && r <= WalkRows; ++r) {
            if (page.size() < size_t(line + r - 1))
                page.resize(size_t(line + r - 1));
            std::string text = ScreenRowText(r + 1);
            page[size_t(line + r - 2)] = text.empty() ? "" : "      " + text;
        }
        if (pageEnds || next == shown)
            break;
        line += row - 1;
        shown = next;
    }
    while (!page.empty() && page.back().empty())
        page.pop_back();
    return page;
}

class PrintedPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        SelectTextMode(ColourTextMode);
        test::UsePrintingSettings();
        BuildScript(test::PrintingScript());
        // Every element once under the cursor, as a writer who typed the script has seen it.
        for (Element* e = FirstElement; e; e = e->Next)
            JumpToElement(e, true, 0);
        BringPaginationUpToDate();
    }
};

TEST_F(PrintedPages, AreTheScreensPagesLineForLine)
{
    const std::string before = WriteScriptText();
    TextPages text(TextPages::Target::File, "-");
    std::vector<std::string> numbers;
    int count = FormatScriptPages([&](PrintedPage& page) {
        text.AddPage(page);
        numbers.push_back(page.Number);
        return true;
    });
    if (std::getenv("QM_SHOW_PAGES"))
        std::fputs(text.Text().c_str(), stderr);
    ASSERT_GE(count, 8);
    EXPECT_EQ(WriteScriptText(), before) << "printing changed the script";

    std::vector<std::string> printed;
    for (size_t start = 0, end; start <= text.Text().size(); start = end + 1) {
        end = text.Text().find('\f', start);
        printed.push_back(text.Text().substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
    }
    ASSERT_EQ(printed.size(), size_t(count));

    int page = 0;
    bool lettered = false, split = false;
    for (Element* e = FirstElement; e; e = e->Next) {
        bool first = e == FirstElement;
        if (!first && !IsPageBreak(e->Format.Type))
            continue;
        std::vector<std::string> lines = LinesOf(printed[size_t(page)]);
        std::vector<std::string> screen =
            first ? ScreenPage(e, 3 + gSettings.OpeningPageLines + SpacingTens(e->Format)) : ScreenPage(e, 2);
        // The page number the status line gives the page's text, at the top right.
        Element* text = first ? e : e->Next;
        std::string number = numbers[size_t(page)];
        if (text && !IsPageBreak(text->Format.Type)) {
            JumpToElement(text, true, 0);
            std::string status = ScreenRowText(LayoutBottomRow);
            size_t at = status.find("Pg:");
            EXPECT_EQ(number, status.substr(at + 3, status.find(' ', at) - at - 3)) << "page " << page + 1;
        }
        if (!first) {
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines[0], std::string(75 - number.size(), ' ') + number + ".") << "page " << page + 1;
            lettered |= number.back() >= 'A';
        }
        for (size_t n = 2; n < std::max(lines.size(), screen.size()); ++n) {
            std::string p = n < lines.size() ? lines[n] : "", s = n < screen.size() ? screen[n] : "";
            EXPECT_EQ(p, s) << "page " << page + 1 << ", line " << n + 1;
            split |= p.find("(MORE)") != std::string::npos;
        }
        ++page;
    }
    EXPECT_EQ(page, count);
    EXPECT_TRUE(lettered) << "no locked page was printed";
    EXPECT_TRUE(split) << "no speech was split";
}

// Two speeches spoken at once are printed side by side from the row of the first name; what
// follows stands below the longer one.
TEST(PrintedDualDialogue, SetsThePairSideBySide)
{
    ResetAllState();
    SelectTextMode(ColourTextMode);
    BuildScript({test::Printable(Type::Action, "They face each other."), test::Printable(Type::CharacterName, "ANNA"),
                 test::Printable(Type::Dialogue, "We should go now. Right now, before they come back."),
                 test::Printable(Type::CharacterName, "BEN"), test::Printable(Type::Parenthetical, "whispering"),
                 test::Printable(Type::Dialogue, "Yes."), test::Printable(Type::Action, "They run.")});
    FirstElement->Next->Next->Next->DualDialogue = true;
    std::string page;
    FormatScriptPages([&](PrintedPage& p) {
        page = TextOfPage(p);
        return false;
    });
    std::vector<std::string> lines = LinesOf(page);
    size_t top = 0;
    while (top < lines.size() && lines[top].find("They face") == std::string::npos)
        ++top;
    ASSERT_LE(top + 7, lines.size()) << page;
    // Columns from the action's first: the left column there, the right 32 characters on.
    const size_t a = lines[top].find("They face");
    auto at = [](std::initializer_list<std::pair<size_t, const char*>> parts) {
        std::string line;
        for (const auto& [column, text] : parts) {
            line.resize(column, ' ');
            line += text;
        }
        return line;
    };
    const std::vector<std::string> expected = {
        at({{a, "They face each other."}}),
        "",
        at({{a + 8, "ANNA"}, {a + 40, "BEN"}}),
        at({{a, "We should go now. Right now,"}, {a + 36, "(whispering)"}}),
        at({{a, "before they come back."}, {a + 32, "Yes."}}),
        "",
        at({{a, "They run."}}),
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin() + long(top), lines.begin() + long(top + 7)), expected) << page;
}

} // namespace
} // namespace qm
