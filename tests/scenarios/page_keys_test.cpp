// The page keys and the Goto menu on a generated script of several pages: where the cursor lands
// (marked by a soft-hyphen marker typed there, which changes no layout), the page the status line
// reports, the ends of the script, and the page keys on a script of one page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/repagination.h"
#include "model/settings.h"
#include "script_generator.h"
#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm::test {
namespace {

constexpr const char* Mark = "<C-_>";  // puts '~' at the cursor

std::string Field(const std::string& listed, int n)
{
    size_t from = 0;
    for (int i = 0; i < n; ++i)
        from = listed.find('\t', from) + 1;
    return listed.substr(from, listed.find('\t', from) - from);
}

std::string Repeat(const std::string& keys, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += keys;
    return all;
}

bool IsBreak(const std::string& listed) { return Field(listed, 0).find("Page Break") != std::string::npos; }

// The page number the bottom status line shows after "Pg:".
int StatusPage(const std::string& row)
{
    size_t at = row.find("Pg:");
    return at == std::string::npos ? -1 : std::stoi(row.substr(at + 3));
}

// Where the marker went: the element's index, and whether it stands at the text's start or end.
struct Landing {
    int index = -1;
    bool atStart = false, atEnd = false;
};

Landing FindMark(const std::vector<std::string>& elements)
{
    Landing at;
    for (size_t i = 0; i < elements.size(); ++i) {
        std::string text = Field(elements[i], 2);
        size_t tilde = text.find('~');
        if (tilde == std::string::npos)
            continue;
        EXPECT_EQ(at.index, -1) << "a second marker in element " << i;
        at.index = static_cast<int>(i);
        at.atStart = tilde == 0;
        at.atEnd = tilde + 1 == text.size();
    }
    return at;
}

int BreaksBefore(const std::vector<std::string>& elements, int index)
{
    int n = 0;
    for (int i = 0; i < index; ++i)
        n += IsBreak(elements[i]);
    return n;
}

// Builds the generated script of several pages, paginated, with the cursor on its first line;
// returns its number of pages.
int GeneratedScriptPages()
{
    bench::GenerateScript(6);
    RepaginateNow(false);
    GoTo(FirstElement);
    CursorPos = 0;
    int pages = 1;
    for (const Element* e = FirstElement; e; e = e->Next)
        pages += IsPageBreak(e->Format.Type);
    EXPECT_GE(pages, 5) << "the generated script is too short for these cases";
    return pages;
}

TEST(PageKeys, PageDownAndUpLandOnPageStarts)
{
    struct Case {
        const char* name;
        std::string keys;
        int page;          // 0 for the last page
        bool lastElement;  // lands on the script's last element instead of a page start
    };
    const Case cases[] = {
        {"PgDn from the first line", "<PgDn>", 2, false},
        {"PgDn twice", "<PgDn><PgDn>", 3, false},
        {"PgUp at a page start goes to the page before", "<PgDn><PgDn><PgUp>", 2, false},
        {"PgUp inside a page goes to its start", "<PgDn><PgDn><Down><Down><Right><PgUp>", 3, false},
        {"PgUp inside the first page goes to the script's start", "<Down><Right><PgUp>", 1, false},
        {"PgDn past the last page start goes to the last element", Repeat("<PgDn>", 12), 0, true},
        {"Ctrl-PgUp from a later page", "<PgDn><PgDn><PgDn><C-PgUp>", 1, false},
        {"PgUp after Ctrl-PgDn reaches the last page's start", "<C-PgDn><PgUp>", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        int pages = GeneratedScriptPages();
        s.Play(c.keys + Mark + "<Pause:1>");
        std::vector<std::string> elements = s.Elements();
        Landing at = FindMark(elements);
        ASSERT_GE(at.index, 0) << "no marker in the script";
        EXPECT_FALSE(IsBreak(elements[at.index])) << "the cursor rests on a page break";
        int page = c.page ? c.page : pages;
        EXPECT_EQ(BreaksBefore(elements, at.index) + 1, page);
        EXPECT_EQ(StatusPage(s.Row(24)), page) << s.Row(24);
        if (c.lastElement) {
            EXPECT_EQ(at.index + 1, static_cast<int>(elements.size()));
        } else {
            EXPECT_TRUE(at.atStart) << elements[at.index];
            EXPECT_TRUE(at.index == 0 || IsBreak(elements[at.index - 1])) << "not the first element of its page";
        }
    }
}

TEST(PageKeys, TheEndsOfTheScript)
{
    struct Case {
        const char* name;
        std::string keys;
        bool atEnd;
        int beeps;
    };
    const Case cases[] = {
        {"Ctrl-PgDn goes to the end of the last element", "<C-PgDn>", true, 0},
        {"PgDn at the last element does nothing", "<C-PgDn><PgDn>", true, 0},
        {"PgUp at the script's start beeps", "<Home><PgUp>", false, 1},
        {"Ctrl-PgUp after Ctrl-PgDn", "<C-PgDn><C-PgUp>", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        int pages = GeneratedScriptPages();
        s.Play(c.keys + Mark + "<Pause:1>");
        std::vector<std::string> elements = s.Elements();
        Landing at = FindMark(elements);
        ASSERT_GE(at.index, 0);
        EXPECT_EQ(s.ErrorBeeps(), c.beeps);
        if (c.atEnd) {
            EXPECT_EQ(at.index + 1, static_cast<int>(elements.size()));
            EXPECT_TRUE(at.atEnd) << elements[at.index];
            EXPECT_EQ(StatusPage(s.Row(24)), pages);
            // The end of the script shows in the window.
            std::string text = Field(elements[at.index], 2);
            std::string tail = text.substr(text.size() - 6, 5);
            bool shown = false;
            for (int row = 2; row <= 23; ++row)
                shown = shown || s.Row(row).find(tail) != std::string::npos;
            EXPECT_TRUE(shown) << "\"" << tail << "\" is not in the window";
        } else {
            EXPECT_EQ(at.index, 0);
            EXPECT_TRUE(at.atStart);
            EXPECT_EQ(StatusPage(s.Row(24)), 1);
        }
    }
}

// A script shorter than a page but longer than the window: the keys move by the window's height.
TEST(PageKeysOnOnePage, MoveByTheWindowsHeight)
{
    auto build = [] {
        gSettings.AutoPaginate = false;
        std::vector<ElementFields> fields;
        ElementFormat f = gSettings.ActionFormat;
        for (int i = 0; i < 16; ++i)
            fields.push_back({f.Type, f.LeftMargin, f.RightMargin, f.Spacing, f.StyleCode, 0,
                             "Paragraph " + std::to_string(10 + i) + " here."});
        BuildScript(fields);
    };
    std::string firstScreen;
    {
        Scenario s;
        build();
        s.Play("<Pause:1>");
        for (int row = 2; row <= 23; ++row)
            firstScreen += s.Row(row) + "\n";
    }
    struct Case {
        const char* name;
        std::string keys;
        bool belowFirstScreen;  // lands on the first paragraph the first screen did not show
    };
    const Case cases[] = {
        {"PgDn", "<PgDn>", true},
        {"PgDn then PgUp", "<PgDn><PgUp>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        build();
        s.Play(c.keys + Mark + "<Pause:1>");
        std::vector<std::string> elements = s.Elements();
        Landing at = FindMark(elements);
        ASSERT_GE(at.index, 0);
        EXPECT_TRUE(at.atStart);
        for (const std::string& e : elements)
            EXPECT_FALSE(IsBreak(e)) << "a one-page script has no page break";
        if (!c.belowFirstScreen) {
            EXPECT_EQ(at.index, 0);
            continue;
        }
        ASSERT_GT(at.index, 0);
        std::string landed = Field(elements[at.index], 2).substr(1);
        EXPECT_EQ(firstScreen.find(landed), std::string::npos) << landed << " was already shown";
        EXPECT_NE(firstScreen.find(Field(elements[at.index - 1], 2)), std::string::npos)
            << "the paragraph before it was not shown";
    }
}

// The index of the n-th (from 1) element of the type named, or -1.
int NthOfType(const std::vector<std::string>& elements, const std::string& type, int n)
{
    for (size_t i = 0; i < elements.size(); ++i)
        if (Field(elements[i], 0) == type && --n == 0)
            return static_cast<int>(i);
    return -1;
}

TEST(GotoMenu, GoesToThePlaceChosen)
{
    enum class Place { Start, End, PageStart, Scene, Unmoved };
    struct Case {
        const char* name;
        std::string keys;
        Place place;
        int number;  // the page or scene chosen
    };
    const Case cases[] = {
        {"top of script", "<PgDn><PgDn><C-g>t", Place::Start, 1},
        {"end of script, from Ctrl-Home", "<C-Home>e", Place::End, 0},
        {"page 3", "<C-g>p3<Enter>", Place::PageStart, 3},
        {"page 2 from a later page", "<C-PgDn><C-g>p 2 <Enter>", Place::PageStart, 2},
        {"scene 4", "<C-g>s4<Enter>", Place::Scene, 4},
        {"scene 1 from the end", "<C-PgDn><C-g>s1<Enter>", Place::Scene, 1},
        {"the menu cancelled", "<PgDn><C-g><Esc>", Place::Unmoved, 2},
        {"the page prompt cancelled", "<PgDn><C-g>p3<Esc>", Place::Unmoved, 2},
        {"the scene list cancelled", "<PgDn><C-g>s<Esc>", Place::Unmoved, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        int pages = GeneratedScriptPages();
        s.Play(c.keys + Mark + "<Pause:1>");
        std::vector<std::string> elements = s.Elements();
        Landing at = FindMark(elements);
        ASSERT_GE(at.index, 0) << "no marker in the script";
        switch (c.place) {
        case Place::Start:
            EXPECT_EQ(at.index, 0);
            EXPECT_TRUE(at.atStart);
            break;
        case Place::End:
            EXPECT_EQ(at.index + 1, static_cast<int>(elements.size()));
            EXPECT_TRUE(at.atEnd);
            EXPECT_EQ(StatusPage(s.Row(24)), pages);
            break;
        case Place::PageStart:
        case Place::Unmoved:
            EXPECT_TRUE(at.atStart);
            EXPECT_TRUE(IsBreak(elements[at.index - 1])) << "not the first element of its page";
            EXPECT_EQ(BreaksBefore(elements, at.index) + 1, c.number);
            EXPECT_EQ(StatusPage(s.Row(24)), c.number) << s.Row(24);
            break;
        case Place::Scene:
            EXPECT_EQ(at.index, NthOfType(elements, "Scene Heading", c.number));
            EXPECT_TRUE(at.atStart);
            break;
        }
        EXPECT_EQ(s.ErrorBeeps(), 0);
    }
}

// The scene list names every scene by its number and its heading, the cursor's scene selected.
TEST(GotoMenu, TheSceneListShowsTheNumberedHeadings)
{
    Scenario s;
    GeneratedScriptPages();
    s.Play("<C-g>s");
    std::vector<std::string> elements = s.Elements();
    std::string screen;
    for (int row = 2; row <= 23; ++row)
        screen += s.Row(row) + "\n";
    EXPECT_NE(screen.find("Goto Scene"), std::string::npos) << screen;
    for (int n = 1; n <= 3; ++n) {
        int heading = NthOfType(elements, "Scene Heading", n);
        ASSERT_GE(heading, 0);
        std::string row = std::to_string(n);
        row.resize(5, ' ');
        EXPECT_NE(screen.find(row + Field(elements[heading], 2)), std::string::npos) << row << "\n" << screen;
    }
}

// A page the script does not have is refused with a message; nothing moves or changes.
TEST(GotoMenu, APageThatIsNotThereIsRefused)
{
    Scenario s;
    int pages = GeneratedScriptPages();
    std::vector<std::string> before;
    {
        Scenario unchanged;
        GeneratedScriptPages();
        unchanged.Play("<PgDn><Pause:1>");
        before = unchanged.Elements();
    }
    s.Play("<PgDn><C-g>p" + std::to_string(pages + 1) + "<Enter>");
    std::string screen;
    for (int row = 2; row <= 23; ++row)
        screen += s.Row(row) + "\n";
    EXPECT_NE(screen.find("There is no page " + std::to_string(pages + 1) + " in this script."), std::string::npos)
        << screen;
    EXPECT_NE(screen.find("run from 1 to " + std::to_string(pages) + "."), std::string::npos) << screen;
    EXPECT_EQ(s.Elements(), before);
}

// On locked pages the new pages carry the locked page's number and a letter; the page prompt
// takes them in either case.
TEST(GotoMenu, LockedPagesAreNamedWithTheirLetters)
{
    struct Case {
        const char* typed;
        int breaksBefore;    // page breaks before the page's first element
        const char* status;  // the page field of the status line
    };
    const Case cases[] = {{"1b", 2, "Pg:1B "}, {"1A", 1, "Pg:1A "}, {"1", 0, "Pg:1 "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Scenario s;
        gSettings.PagesLocked = true;
        GeneratedScriptPages();
        s.Play(std::string("<PgDn><PgDn><PgDn><C-g>p") + c.typed + "<Enter>" + Mark + "<Pause:1>");
        std::vector<std::string> elements = s.Elements();
        Landing at = FindMark(elements);
        ASSERT_GE(at.index, 0);
        EXPECT_TRUE(at.atStart);
        EXPECT_EQ(BreaksBefore(elements, at.index), c.breaksBefore);
        EXPECT_NE(s.Row(24).find(c.status), std::string::npos) << s.Row(24);
    }
}

} // namespace
} // namespace qm::test
