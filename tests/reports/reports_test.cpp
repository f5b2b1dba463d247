// The reports measured against the script itself: a generated script's scenes, speeches, words
// and pages counted here from its elements, scene lengths in eighths from the printed pages,
// lettered scene numbers as printed, and the text, CSV and printed forms of a table.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "display/repagination.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "pagination/pagination_wrap.h"
#include "printing/page_formatter.h"
#include "printing/pdf_pages.h"
#include "reports/report_pages.h"
#include "reports/reports.h"
#include "reports/scene_location.h"
#include "reports/script_survey.h"
#include "script_generator.h"
#include "shell/reset_state.h"
#include "support/script_builder.h"

namespace qm {
namespace {

// Words as a reader counts them: blank-separated runs holding a letter or a digit.
uint32_t WordsIn(const std::string& text)
{
    // Bytes from 0x80 up count as letters, so a word made of accented letters is not missed. A
    // lone dash counts as nothing: "HOUSE - NIGHT" has two words.
    std::istringstream in(text);
    uint32_t n = 0;
    for (std::string word; in >> word;)
        for (char c : word)
            if (std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) {
                ++n;
                // One letter or digit settles the word; without the break each further one would
                // count it again.
                break;
            }
    return n;
}

// What the test counts of a generated script before it is paginated.
struct Expected {
    std::vector<std::string> Headings;
    struct Part {
        uint32_t Speeches = 0, Words = 0;
        // Scene numbers counted from one, as a set, so that speaking twice in a scene still counts
        // as one scene.
        std::set<int> Scenes;
        std::vector<const Element*> Names;  // the writer's character names, in order
    };
    // Keyed by the name exactly as it stands in the element, so two spellings of a name would be
    // two entries here.
    std::map<std::string, Part> Cast;
    uint32_t Speeches = 0, AllWords = 0;
};

// Walks the element list once, remembering who is speaking, to get the expected figures without
// the report code. It has to run before repagination, so that nothing pagination puts into the
// script is counted. The element pointers it keeps in Names are looked up again after
// repagination.
Expected CountElements()
{
    Expected x;
    std::string speaker;
    for (const Element* e = FirstElement; e; e = e->Next) {
        // An element without text of its own is the one whose text is in EditLine.
        std::string text = e->Text ? e->Text : EditLine;
        x.AllWords += WordsIn(text);
        switch (e->Format.Type) {
        case Type::SceneHeading:
            x.Headings.push_back(text);
            // Forgetting the speaker ends the speech. Dialogue that followed directly would be
            // filed under an empty name and add an entry to Cast, so the count relies on dialogue
            // coming after a character name.
            speaker.clear();
            break;
        case Type::CharacterName:
            speaker = text;
            ++x.Speeches;
            ++x.Cast[text].Speeches;
            x.Cast[text].Names.push_back(e);
            // A speech before the first heading belongs to no scene, though it is still counted as
            // a speech.
            if (!x.Headings.empty())
                x.Cast[text].Scenes.insert(int(x.Headings.size()));
            break;
        case Type::Dialogue:
            x.Cast[speaker].Words += WordsIn(text);
            break;
        // The speaker is kept, so dialogue after a parenthetical still goes to the same character.
        // The words of the parenthetical itself go into AllWords only.
        case Type::Parenthetical:
            break;
        default:
            speaker.clear();
        }
    }
    return x;
}

// The page each element stands on, by the page breaks before it (an unlocked script).
std::map<const Element*, std::string> PagesOfElements()
{
    std::map<const Element*, std::string> pages;
    int page = 1;
    for (const Element* e = FirstElement; e; e = e->Next) {
        // The page goes up before the element is entered, so a break counts as the first element
        // of the page it opens: the first break and what follows it get "2".
        if (IsPageBreak(e->Format.Type))
            ++page;
        pages[e] = std::to_string(page);
    }
    return pages;
}

std::string Upper(std::string s)
{
    // toupper is undefined for negative values, which accented letters would give where char is
    // signed.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Paginates a script built in memory, each element wrapped first as the editor's drawing does.
void Paginate()
{
    // The edit line is committed before the walk, so that wrapping works on the current text of
    // each element, and loaded again afterwards. Every element has to be wrapped and its lines
    // counted before RepaginateNow places the breaks.
    CommitEditLine();
    for (Element* e = FirstElement; e; e = e->Next) {
        WrapForPagination(*e);
        SetLineCount(*e);
    }
    LoadEditLine();
    RepaginateNow(false);
}

// The script, the settings and the edit line are global, so each test starts from a full reset.
// Nothing is cleaned up afterwards; what a test leaves behind stays until the next SetUp.
class Reports : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
};

TEST_F(Reports, AGeneratedScriptsReportsAgreeWithItsElements)
{
    bench::GenerateScript(25, 11);
    CommitEditLine();
    // Counted after the commit and before RepaginateNow, while the script holds just what the
    // generator wrote. The pages can only be taken afterwards, when the breaks are in place.
    Expected x = CountElements();
    CurrentElement = FirstElement;
    LoadEditLine();
    RepaginateNow(false);
    std::map<const Element*, std::string> pageOf = PagesOfElements();
    int breaks = 0;
    for (const Element* e = FirstElement; e; e = e->Next)
        breaks += IsPageBreak(e->Format.Type);
    // Guards the test itself: on a script of a page or two the page columns could agree by chance.
    ASSERT_GT(breaks, 15);

    Report scenes = MakeReport(ReportKind::Scenes);
    ASSERT_EQ(scenes.Rows.size(), x.Headings.size());
    for (size_t k = 0; k < x.Headings.size(); ++k) {
        EXPECT_EQ(scenes.Rows[k].Cells[0], std::to_string(k + 1));
        EXPECT_EQ(scenes.Rows[k].Cells[4], x.Headings[k]);
        // Place is the script element a row stands for, which makes it the key for looking up the
        // page independently of the report.
        EXPECT_EQ(scenes.Rows[k].Cells[1], pageOf[scenes.Rows[k].Place]) << k;
    }

    Report cast = MakeReport(ReportKind::Characters);
    ASSERT_EQ(cast.Rows.size(), x.Cast.size());
    // The largest value lets the first row pass the comparison, whatever its count.
    uint32_t previous = UINT32_MAX;
    for (const ReportRow& row : cast.Rows) {
        const std::string& name = row.Cells[0];
        // This has to stop the test rather than note a failure: indexing x.Cast with an unknown
        // name would insert an empty Part, and front() on its empty Names is undefined.
        ASSERT_TRUE(x.Cast.count(name)) << name;
        const Expected::Part& part = x.Cast[name];
        EXPECT_EQ(row.Cells[1], std::to_string(part.Speeches)) << name;
        EXPECT_EQ(row.Cells[2], std::to_string(part.Words)) << name;
        EXPECT_EQ(row.Cells[3], std::to_string(part.Scenes.size())) << name;
        EXPECT_EQ(row.Cells[4], pageOf[part.Names.front()]) << name;
        EXPECT_EQ(row.Cells[5], pageOf[part.Names.back()]) << name;
        EXPECT_EQ(row.Place, part.Names.front()) << name;
        uint32_t speeches = static_cast<uint32_t>(std::stoul(row.Cells[1]));
        EXPECT_LE(speeches, previous) << "sorted by speeches, most first";
        previous = speeches;
    }

    // Every scene is in exactly one location, and a location's scenes name it.
    Report places = MakeReport(ReportKind::Locations);
    size_t located = 0;
    for (const ReportRow& row : places.Rows) {
        // Adding up the scene counts of all the locations shows a scene left out or filed twice as
        // a wrong total.
        located += std::stoul(row.Cells[1]);
        // The locations are in capitals even where the heading is not, so the heading is raised
        // before the search.
        EXPECT_NE(Upper(row.Place->Text).find(row.Cells[0]), std::string::npos) << row.Cells[0];
    }
    EXPECT_EQ(located, x.Headings.size());

    Report stats = MakeReport(ReportKind::Statistics);
    std::map<std::string, std::string> value;
    for (const ReportRow& row : stats.Rows)
        value[row.Cells[0]] = row.Cells[1];
    // Breaks stand between pages, so 16 breaks make 17 pages.
    EXPECT_EQ(value["Pages"], std::to_string(breaks + 1));
    EXPECT_EQ(value["Scenes"], std::to_string(x.Headings.size()));
    EXPECT_EQ(value["Speeches"], std::to_string(x.Speeches));
    EXPECT_EQ(value["Words"], std::to_string(x.AllWords));
    EXPECT_EQ(value["Speaking characters"], std::to_string(x.Cast.size()));
    EXPECT_EQ(value["Locations"], std::to_string(places.Rows.size()));
    // rfind from position 0 tests for a prefix, at one minute a page, and leaves the wording after
    // the minutes open.
    EXPECT_EQ(value["Running time"].rfind("about " + std::to_string(breaks + 1) + " minutes", 0), 0u)
        << value["Running time"];
}

// The page lines a scene takes on the printed pages: from its heading's line to its last line on
// each page, found by the printed text itself.
int PrintedLinesOf(const std::string& heading, const std::string& nextHeading)
{
    int lines = 0;
    // Lives outside the callback so that a scene still open at the foot of a page carries on at
    // the top of the next. top and bottom start afresh on each page.
    bool in = false;
    FormatScriptPages([&](PrintedPage& page) {
        int top = 0, bottom = 0;
        // n counts lines from one and starts at 3, so the two lines at the head of the page are
        // not measured; the test takes the same two off LinesPerPage.
        for (int n = 3; n <= int(page.Lines.size()); ++n) {
            const std::string& text = page.Lines[n - 1].Text;
            // Tested before the line is measured, so the heading of the next scene is not counted
            // in this one. A match before the scene has begun is ignored.
            if (text.find(nextHeading) != std::string::npos && in) {
                in = false;
                break;
            }
            if (text.find(heading) != std::string::npos)
                in = true;
            if (in && !page.Lines[n - 1].Empty()) {
                if (!top)
                    top = n;
                bottom = n;
            }
        }
        if (top)
            lines += bottom - top + 1;
        return true;
    });
    return lines;
}

TEST_F(Reports, ASceneOverAPageBreakIsMeasuredInEighthsOfTheLinesItTakesOnEachPage)
{
    const char* longAction =
        "The storm rolls in over the hills while the family hurries the animals into the barn and "
        "shutters every window, one after another, until the house is dark.";
    test::BuildScript({{Type::SceneHeading, "INT. BARN - NIGHT"}, {Type::Action, longAction}, {Type::Action, longAction},
                 {Type::Action, longAction}, {Type::Action, longAction}, {Type::Action, longAction},
                 {Type::Action, longAction}, {Type::Action, longAction}, {Type::Action, longAction},
                 {Type::Action, longAction}, {Type::Action, longAction}, {Type::Action, longAction},
                 {Type::Action, longAction}, {Type::Action, longAction}, {Type::Action, longAction},
                 {Type::Action, longAction}, {Type::Action, longAction}, {Type::Action, longAction},
                 {Type::SceneHeading, "EXT. FIELD - DAWN"}, {Type::Action, "Calm."}});
    Paginate();
    Report r = MakeReport(ReportKind::Scenes);
    ASSERT_EQ(r.Rows.size(), 2u);
    EXPECT_EQ(r.Rows[0].Cells[1], "1");
    EXPECT_EQ(r.Rows[1].Cells[1], "2");  // the second scene begins on the second page

    // A full page is the lines left below the two at its head, the same ones PrintedLinesOf looks
    // at.
    const int perPage = gSettings.LinesPerPage - 2;
    for (int k = 0; k < 2; ++k) {
        // The last scene has no heading after it, so \x01, which is in none of the texts, lets it
        // run to the end of the script.
        int lines = k == 0 ? PrintedLinesOf("INT. BARN - NIGHT", "EXT. FIELD - DAWN")
                           : PrintedLinesOf("EXT. FIELD - DAWN", "\x01");
        // Rounds lines * 8 / perPage to the nearest whole number in integers, by doubling both
        // sides and adding half the divisor. With 54 lines to a page, 24 lines give (384 + 54) /
        // 108 = 4, where plain division would give 3. A scene of very few lines is raised to one
        // eighth.
        int eighths = std::max(1, (lines * 8 * 2 + perPage) / (2 * perPage));
        EXPECT_EQ(r.Rows[k].Cells[3], std::to_string(eighths)) << k << ": " << lines << " lines";
        EXPECT_EQ(r.Rows[k].Cells[2], EighthsText(eighths));
    }
    EXPECT_GT(std::stoi(r.Rows[0].Cells[3]), 8) << "the first scene runs over more than a page";
}

TEST_F(Reports, EighthsAreWrittenAsProductionsWriteThem)
{
    // Eight eighths make a page, so 11 is one page and 3/8, and 16 has no fraction to write.
    const struct {
        int eighths;
        const char* text;
    } cases[] = {{1, "1/8"}, {7, "7/8"}, {8, "1"}, {11, "1 3/8"}, {16, "2"}, {0, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(EighthsText(c.eighths), c.text) << c.eighths;
    EXPECT_EQ(EighthsOf(0), 1) << "a scene is never shorter than an eighth";
    EXPECT_EQ(EighthsOf(gSettings.LinesPerPage - 2), 8);
}

TEST_F(Reports, LockedScenesKeepTheirLetteredNumbersAsPrinted)
{
    test::BuildScript({{Type::SceneHeading, "INT. HOUSE - DAY"}, {Type::Action, "Rain."},
                 {Type::LockedScene, "INT. HOUSE - KITCHEN - DAY"}, {Type::Action, "Tea."},
                 {Type::LockedScene, "EXT. HOUSE - DAY"}, {Type::Action, "Wind."},
                 {Type::SceneHeading, "EXT. ROAD - NIGHT"}, {Type::Action, "Cars."}});
    Paginate();
    std::vector<std::string> printed;
    FormatScriptPages([&](PrintedPage& page) {
        for (const PageScene& s : page.Scenes)
            printed.push_back(s.Number);
        return true;
    });
    // The printed numbers are settled first, then serve as the measure for the report. The locked
    // scenes take letters after 1, so the next ordinary heading is 2 and not 4.
    ASSERT_EQ(printed, (std::vector<std::string>{"1", "1A", "1B", "2"}));
    Report scenes = MakeReport(ReportKind::Scenes);
    std::vector<std::string> numbers;
    for (const ReportRow& row : scenes.Rows)
        numbers.push_back(row.Cells[0]);
    EXPECT_EQ(numbers, printed);
    Report places = MakeReport(ReportKind::Locations);
    std::map<std::string, std::string> sceneNumbers;
    for (const ReportRow& row : places.Rows)
        sceneNumbers[row.Cells[0]] = row.Cells[4];
    // The first and third headings differ only in opener, so they share one location, though the
    // kitchen scene stands between them. Its number is listed under its own location.
    EXPECT_EQ(sceneNumbers["HOUSE"], "1, 1B");
    EXPECT_EQ(sceneNumbers["HOUSE - KITCHEN"], "1A");
    EXPECT_EQ(sceneNumbers["ROAD"], "2");
}

TEST_F(Reports, ALocationIsTheHeadingWithoutItsOpenerAndTimeOfDay)
{
    // Only a last part that tells the time is dropped, so KITCHEN stays where it ends the heading
    // and LATER THAT NIGHT goes. INTERIOR is not taken for an opener, and with no place before it,
    // "- NIGHT" is kept as it stands.
    const struct {
        const char* heading;
        const char* location;
    } cases[] = {
        {"INT. HOUSE - KITCHEN - NIGHT", "HOUSE - KITCHEN"},
        {"int./ext. car - moving - day", "CAR - MOVING"},
        {"EXT. BEACH - LATER THAT NIGHT", "BEACH"},
        {"EXT. ROOF - SUNSET", "ROOF"},
        {"INT. HALL - DAY (FLASHBACK)", "HALL"},
        {"I/E. TRUCK", "TRUCK"},
        {"INT. HOUSE - KITCHEN", "HOUSE - KITCHEN"},
        {"INTERIOR DESIGN STUDIO - DAY", "INTERIOR DESIGN STUDIO"},
        {"INT. - NIGHT", "- NIGHT"},
        {"INT.", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocationOf(c.heading), c.location) << c.heading;
}

TEST_F(Reports, SpeakersAreFiledWithoutTheirExtensions)
{
    test::BuildScript({{Type::SceneHeading, "INT. HOUSE - DAY"}, {Type::CharacterName, "Mary (V.O.)"},
                 {Type::Dialogue, "Hello, you two."}, {Type::Parenthetical, "(beat, then softer)"},
                 {Type::Dialogue, "Again."}, {Type::CharacterName, "MARY"}, {Type::Dialogue, "Three words here."},
                 {Type::Action, "Nobody answers at all."}});
    Paginate();
    Report cast = MakeReport(ReportKind::Characters);
    ASSERT_EQ(cast.Rows.size(), 1u);
    // Both spellings come together under MARY with two speeches. The words are 3 + 1 + 3 = 7:
    // those in the parenthetical and in the action are left out. One scene follows, with page 1 as
    // first and last.
    EXPECT_EQ(cast.Rows[0].Cells, (std::vector<std::string>{"MARY", "2", "7", "1", "1", "1"}));
    Report scenes = MakeReport(ReportKind::Scenes);
    EXPECT_EQ(scenes.Rows[0].Cells[5], "MARY");
}

Report Table()
{
    Report r;
    r.Title = "Scene Report: t.scr";
    // The second value aligns a column to the right, and the fourth keeps it out of the text and
    // printed forms, so that Eighths appears only in the CSV. The rows have no script element
    // behind them, hence the null Place.
    r.Columns = {{"Scene", false, 5}, {"Page", true}, {"Eighths", true, 0, true}, {"Heading"}};
    r.Rows = {{{"1", "1", "3", "INT. JOE'S BAR, \"THE PIT\" - NIGHT"}, nullptr},
              {{"12A", "10", "12", " EXT. YARD - DAY"}, nullptr},
              {{"13", "11", "4", "INT. MAIL@HOME - DAY ~"}, nullptr}};
    r.Closing = {"3 scenes."};
    return r;
}

TEST_F(Reports, CsvQuotesAFieldWithACommaAQuoteOrAnOuterBlank)
{
    // A quote inside a field is doubled, while @ and ~ need no quoting. The last row ends in CRLF
    // as well, and neither the title nor the closing line is written.
    EXPECT_EQ(ReportCsv(Table()), "Scene,Page,Eighths,Heading\r\n"
                                  "1,1,3,\"INT. JOE'S BAR, \"\"THE PIT\"\" - NIGHT\"\r\n"
                                  "12A,10,12,\" EXT. YARD - DAY\"\r\n"
                                  "13,11,4,INT. MAIL@HOME - DAY ~\r\n");
}

TEST_F(Reports, TextAlignsTheColumnsAndLeavesOutWhatIsForSpreadsheets)
{
    std::string text = ReportText(Table());
    // Two blanks part the columns, and the longest heading sets the 33 dashes. The yard row shows
    // three blanks because the cell keeps its own leading one.
    EXPECT_EQ(text, "Scene Report: t.scr\n\n"
                    "Scene  Page  Heading\n"
                    "-----  ----  ---------------------------------\n"
                    "1         1  INT. JOE'S BAR, \"THE PIT\" - NIGHT\n"
                    "12A      10   EXT. YARD - DAY\n"
                    "13       11  INT. MAIL@HOME - DAY ~\n"
                    "\n3 scenes.\n");
    // In a list, '@' and '~' are the list's own marks; the column names' row is marked as one
    // that cannot be chosen, and no row is wider than asked.
    std::vector<std::string> rows = ReportListRows(Table(), 24);
    // The column names and the three rows; title, rule and closing line are not part of a list.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "@Scene  Page  Heading");
    // The @ becomes AT before the row is cut. The columns in front take 13 characters and "INT.
    // MAILAT" the other 11, which makes 24; cutting first would let the replacement push the row
    // to 25.
    EXPECT_EQ(rows[3], "13       11  INT. MAILAT");
    for (size_t k = 1; k < rows.size(); ++k) {
        EXPECT_LE(rows[k].size(), 24u) << rows[k];
        EXPECT_EQ(rows[k].find_first_of("@~"), std::string::npos) << rows[k];
    }
}

TEST_F(Reports, PrintedPagesRepeatTheColumnNamesAndRunLongRowsOn)
{
    Report r = Table();
    r.Rows.clear();
    std::string cast;
    for (int k = 0; k < 30; ++k)
        cast += (k ? ", " : "") + std::string("CHARACTER") + std::to_string(k);
    for (int k = 1; k <= 150; ++k)
        r.Rows.push_back({{std::to_string(k), "1", "1", k == 7 ? cast : "INT. HOUSE - DAY"}, nullptr});
    std::vector<PrintedPage> pages = ReportPages(r);
    ASSERT_GE(pages.size(), 3u);
    // Points are 72 to the inch and the print is ten characters to the inch, so paper 612 points
    // wide holds 85 columns.
    const size_t columns = static_cast<size_t>(PaperWidthPoints() / 72.0 * 10.0);
    std::string all;
    for (size_t p = 0; p < pages.size(); ++p) {
        EXPECT_NE(pages[p].Lines[0].Text.find("Page " + std::to_string(p + 1)), std::string::npos) << p;
        EXPECT_NE(pages[p].Lines[2].Text.find("Scene  Page  Heading"), std::string::npos) << p;
        // Six lines to the inch with one inch kept free: paper 792 points high allows (11 - 1) * 6
        // = 60 lines.
        EXPECT_LE(int(pages[p].Lines.size()), int((PaperHeightPoints() / 72.0 - 1.0) * 6.0)) << p;
        for (const PrintedLine& line : pages[p].Lines) {
            EXPECT_LE(line.Text.size(), columns) << line.Text;
            // The newline keeps the end of one line from joining the start of the next, so a name
            // broken across lines would not be found. The search below includes the comma because
            // CHARACTER2 alone would also match CHARACTER20.
            all += line.Text + "\n";
        }
    }
    // Every character of the long row is printed, none cut off.
    for (int k = 0; k < 30; ++k)
        EXPECT_NE(all.find("CHARACTER" + std::to_string(k) + (k < 29 ? "," : "")), std::string::npos) << k;
    EXPECT_NE(all.find("3 scenes."), std::string::npos);

    // A last column the others leave too little room goes under them, on every row alike.
    Report late = Table();
    late.Columns = {{"Scene"}, {"Heading"}, {"Eighths", true, 0, true}, {"Characters"}};
    late.Rows = {{{"1", std::string(60, 'H'), "1", "ANNA, BEN"}, nullptr}, {{"2", "INT. HALL", "1", "MARTA"}, nullptr},
                 {{"3", "EXT. YARD", "1", ""}, nullptr}};
    std::vector<PrintedPage> under = ReportPages(late);
    ASSERT_EQ(under.size(), 1u);
    std::vector<std::string> lines;
    // Takes off the ten columns of left margin, so the expected lines can be written from column
    // one. A line with nothing beyond the margin becomes empty.
    for (const PrintedLine& line : under[0].Lines)
        lines.push_back(line.Text.size() > 10 ? line.Text.substr(10) : "");
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[2], "Scene  Heading");
    // The seven blanks are the five of "Scene" and the two between columns, which puts the moved
    // column directly under Heading.
    EXPECT_EQ(lines[3], "       Characters");
    EXPECT_EQ(lines[5], "1      " + std::string(60, 'H'));
    EXPECT_EQ(lines[6], "       ANNA, BEN");
    EXPECT_EQ(lines[7], "2      INT. HALL");
    EXPECT_EQ(lines[8], "       MARTA");
    EXPECT_EQ(lines[9], "3      EXT. YARD");  // no one speaks: no line under it
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[11], "3 scenes.");
}

} // namespace
} // namespace qm
