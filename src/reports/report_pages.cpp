// Putting a report's lines on pages of the paper the settings give.
#include "reports/report_pages.h"

#include <string>

#include "printing/pdf_pages.h"

namespace qm {

namespace {

constexpr int LeftColumn = 10;  // an inch in from the paper's left edge

// The lines of a page: from half an inch down to half an inch above the bottom edge.
int LinesPerReportPage() { return static_cast<int>((PaperHeightPoints() / 72.0 - 1.0) * 6.0); }
// The columns of a line: from an inch in to three quarters of an inch from the right edge.
size_t ReportWidth() { return static_cast<size_t>(PaperWidthPoints() / 72.0 * 10.0) - LeftColumn - 7; }

// A row broken at blanks into lines of at most width characters; each line after the first
// begins at indent.
std::vector<std::string> Wrapped(const std::string& row, size_t width, size_t indent)
{
    std::vector<std::string> lines;
    std::string rest = row;
    while (rest.size() > width) {
        size_t cut = rest.rfind(' ', width);
        if (cut == std::string::npos || cut <= indent)
            cut = width;
        lines.push_back(rest.substr(0, cut));
        size_t next = rest.find_first_not_of(' ', cut);
        rest = std::string(indent, ' ') + (next == std::string::npos ? "" : rest.substr(next));
    }
    lines.push_back(rest);
    return lines;
}

class PageFiller {
public:
    PageFiller(const Report& r, const ReportLines& lines) : report(r), table(lines) {}

    void Add(const std::string& line, bool underTable)
    {
        if (pages.empty() || row > LinesPerReportPage())
            NewPage(underTable);
        pages.back().Line(row++).Put(LeftColumn, line);
    }
    std::vector<PrintedPage> Pages() { return std::move(pages); }

private:
    const Report& report;
    const ReportLines& table;
    std::vector<PrintedPage> pages;
    int row = 1;

    void NewPage(bool withTable)
    {
        pages.emplace_back();
        PrintedPage& page = pages.back();
        page.Number = std::to_string(pages.size());
        std::string number = "Page " + page.Number;
        page.Line(1).Put(LeftColumn, report.Title);
        page.Line(1).Put(LeftColumn + static_cast<int>(ReportWidth() - number.size()), number);
        row = 3;
        if (withTable) {
            page.Line(row++).Put(LeftColumn, table.Header.substr(0, ReportWidth()));
            page.Line(row++).Put(LeftColumn, table.Rule.substr(0, ReportWidth()));
        }
    }
};

} // namespace

std::vector<PrintedPage> ReportPages(const Report& r)
{
    ReportLines table = ReportTextLines(r);
    size_t width = ReportWidth();
    size_t indent = table.LastColumn <= width / 2 ? table.LastColumn : 4;
    PageFiller filler(r, table);
    for (const std::string& row : table.Rows)
        for (const std::string& line : Wrapped(row, width, indent))
            filler.Add(line, true);
    if (table.Rows.empty())
        filler.Add("", true);
    if (!r.Closing.empty())
        filler.Add("", false);
    for (const std::string& closing : r.Closing)
        for (const std::string& line : Wrapped(closing, width, 0))
            filler.Add(line, false);
    return filler.Pages();
}

} // namespace qm
