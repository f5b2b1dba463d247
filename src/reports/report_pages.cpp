// Putting a report's lines on pages of the paper the settings give.
#include "reports/report_pages.h"

#include <string>

#include "printing/pdf_pages.h"

namespace qm {

namespace {

constexpr int LeftColumn = 10;       // an inch in from the paper's left edge
constexpr size_t LeastRoom = 20;     // the narrowest a last column runs on in beside the others

// The lines of a page: from half an inch down to half an inch above the bottom edge.
int LinesPerReportPage() { return static_cast<int>((PaperHeightPoints() / 72.0 - 1.0) * 6.0); }
// The columns of a line: from an inch in to three quarters of an inch from the right edge.
size_t ReportWidth() { return static_cast<size_t>(PaperWidthPoints() / 72.0 * 10.0) - LeftColumn - 7; }

std::string TrimmedRight(std::string s)
{
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// Text broken at blanks into lines that begin at indent and end by width.
std::vector<std::string> Wrapped(std::string text, size_t width, size_t indent, bool indentFirst)
{
    std::vector<std::string> lines;
    std::string line = indentFirst ? std::string(indent, ' ') : std::string();
    for (;;) {
        size_t room = width > line.size() ? width - line.size() : 1;
        if (text.size() <= room) {
            lines.push_back(line + text);
            return lines;
        }
        size_t cut = text.rfind(' ', room);
        if (cut == std::string::npos || cut == 0)
            cut = room;
        lines.push_back(TrimmedRight(line + text.substr(0, cut)));
        size_t next = text.find_first_not_of(' ', cut);
        text = next == std::string::npos ? "" : text.substr(next);
        line = std::string(indent, ' ');
    }
}

// How a table wider than the paper is laid out: its last column runs on in its own place, or,
// where the others leave it too little room, it goes under them, from the column before it.
class RowLayout {
public:
    RowLayout(const ReportLines& table, size_t width) : table(table), width(width)
    {
        wide = table.Header.size() > width;
        for (const std::string& row : table.Rows)
            wide = wide || row.size() > width;
    }

    std::vector<std::string> Lines(const std::string& row) const
    {
        if (!wide || (Beside() && row.size() <= width))
            return {row};
        if (Beside())
            return Wrapped(row, width, table.LastColumn, false);
        // Every row alike, so that the last column is always found in the same place.
        std::vector<std::string> lines = {TrimmedRight(row.substr(0, table.LastColumn))};
        if (row.size() <= table.LastColumn)
            return lines;  // nothing in the last column
        for (std::string& line : Wrapped(row.substr(table.LastColumn), width, table.ColumnBefore, true))
            lines.push_back(std::move(line));
        return lines;
    }
    std::string Rule() const
    {
        return !wide || Beside() ? table.Rule.substr(0, width) : TrimmedRight(table.Rule.substr(0, table.LastColumn));
    }

private:
    const ReportLines& table;
    size_t width;
    bool wide;  // some line is wider than the paper
    bool Beside() const { return table.LastColumn + LeastRoom <= width || table.ColumnBefore >= table.LastColumn; }
};

class PageFiller {
public:
    PageFiller(const Report& r, const RowLayout& layout, const ReportLines& table)
        : report(r), layout(layout), header(layout.Lines(table.Header))
    {
    }

    // A row's lines stay together on one page.
    void Add(const std::vector<std::string>& lines, bool underTable)
    {
        if (pages.empty() || row + int(lines.size()) - 1 > LinesPerReportPage())
            NewPage(underTable);
        for (const std::string& line : lines)
            pages.back().Line(row++).Put(LeftColumn, line);
    }
    std::vector<PrintedPage> Pages() { return std::move(pages); }

private:
    const Report& report;
    const RowLayout& layout;
    std::vector<std::string> header;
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
            for (const std::string& line : header)
                page.Line(row++).Put(LeftColumn, line);
            page.Line(row++).Put(LeftColumn, layout.Rule());
        }
    }
};

} // namespace

std::vector<PrintedPage> ReportPages(const Report& r)
{
    ReportLines table = ReportTextLines(r);
    RowLayout layout(table, ReportWidth());
    PageFiller filler(r, layout, table);
    for (const std::string& row : table.Rows)
        filler.Add(layout.Lines(row), true);
    if (table.Rows.empty())
        filler.Add({""}, true);
    if (!r.Closing.empty())
        filler.Add({""}, false);
    for (const std::string& closing : r.Closing)
        filler.Add(Wrapped(closing, ReportWidth(), 0, false), false);
    return filler.Pages();
}

} // namespace qm
