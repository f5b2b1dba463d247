// Laying a report's table out as text, as CSV and as list rows.
#include "reports/report_table.h"

#include <algorithm>
#include <functional>

namespace qm {

namespace {

// Renders a report as aligned text, as CSV and as list rows. Text and list rows share one path:
// ReadColumns picks the columns, NaturalWidths measures them and Line pads or cuts the cells to
// fit. CSV takes all columns, at full length. The offsets and widths worked out further down add a
// literal 2 for this gap, so its length must change together with them.
constexpr const char* Gap = "  ";

// The columns a reader sees (not those kept for spreadsheets).
std::vector<size_t> ReadColumns(const Report& r)
{
    std::vector<size_t> shown;
    for (size_t c = 0; c < r.Columns.size(); ++c)
        if (!r.Columns[c].CsvOnly)
            shown.push_back(c);
    return shown;
}

const std::string& Cell(const ReportRow& row, size_t c)
{
    static const std::string none;
    // A row may have fewer cells than the report has columns; the missing ones read as empty. The
    // empty string is static because a reference to it is returned.
    return c < row.Cells.size() ? row.Cells[c] : none;
}

// Lays one line of cells out in columns of the given widths; the last is not padded.
std::string Line(const Report& r, const std::vector<size_t>& shown, const std::vector<size_t>& widths,
                 const std::function<std::string(size_t)>& cell)
{
    std::string line;
    for (size_t k = 0; k < shown.size(); ++k) {
        std::string text = cell(shown[k]);
        // Matters for list rows, whose widths may be narrower than the cells.
        if (text.size() > widths[k])
            text.resize(widths[k]);
        size_t pad = widths[k] - text.size();
        bool last = k + 1 == shown.size();
        if (k > 0)
            line += Gap;
        if (r.Columns[shown[k]].Right)
            line += std::string(pad, ' ') + text;
        else
            line += last ? text : text + std::string(pad, ' ');
    }
    // An empty last cell would leave the padding and gap before it. Trimming keeps a row's size
    // equal to its visible extent, which the page layout compares with the paper's width.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

std::vector<size_t> NaturalWidths(const Report& r, const std::vector<size_t>& shown)
{
    std::vector<size_t> widths;
    for (size_t c : shown) {
        // Starting from the name keeps the heading whole and gives a table without rows its
        // widths.
        size_t w = r.Columns[c].Name.size();
        for (const ReportRow& row : r.Rows)
            w = std::max(w, Cell(row, c).size());
        widths.push_back(w);
    }
    return widths;
}

std::string CsvField(const std::string& text)
{
    // Blanks at either end are quoted too, so that they count as part of the field.
    bool quoted = text.find_first_of(",\"\r\n") != std::string::npos ||
                  (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quoted)
        return text;
    std::string out = "\"";
    for (char c : text) {
        out += c;
        // A quote inside is doubled: say "go" becomes "say ""go""".
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

// A cell as a list row may show it: '~' and '@' mark hot keys and disabled rows there.
std::string ListSafe(const std::string& text)
{
    std::string out;
    // For example, "a@b~c" becomes "aATbc".
    for (char c : text)
        if (c == '@')
            out += "AT";
        else if (c != '~')
            out += c;
    return out;
}

} // namespace

ReportLines ReportTextLines(const Report& r)
{
    std::vector<size_t> shown = ReadColumns(r);
    std::vector<size_t> widths = NaturalWidths(r, shown);
    ReportLines lines;
    lines.Header = Line(r, shown, widths, [&](size_t c) { return r.Columns[c].Name; });
    for (size_t k = 0; k < shown.size(); ++k) {
        // The rule built so far ends where the column before ended, so its length plus the gap is
        // where this column starts. With widths 5, 8 and 3, ColumnBefore is 5 + 2 = 7 and
        // LastColumn is 15 + 2 = 17. Adding to k instead of subtracting from the size avoids
        // unsigned wraparound when there are fewer than two columns.
        if (k + 2 == shown.size())
            lines.ColumnBefore = lines.Rule.size() + (k > 0 ? 2 : 0);
        if (k + 1 == shown.size())
            lines.LastColumn = lines.Rule.size() + (k > 0 ? 2 : 0);
        lines.Rule += (k > 0 ? Gap : "") + std::string(widths[k], '-');
    }
    for (const ReportRow& row : r.Rows)
        lines.Rows.push_back(Line(r, shown, widths, [&](size_t c) { return Cell(row, c); }));
    return lines;
}

std::string ReportText(const Report& r)
{
    ReportLines lines = ReportTextLines(r);
    std::string text = r.Title + "\n\n" + lines.Header + "\n" + lines.Rule + "\n";
    for (const std::string& row : lines.Rows)
        text += row + "\n";
    if (!r.Closing.empty())
        text += "\n";
    for (const std::string& line : r.Closing)
        text += line + "\n";
    return text;
}

std::string ReportCsv(const Report& r)
{
    // Cells are asked for by their index in Columns, not by a place among the shown ones, so
    // columns marked CsvOnly are included.
    auto line = [&](const std::function<std::string(size_t)>& cell) {
        std::string out;
        for (size_t c = 0; c < r.Columns.size(); ++c)
            out += (c > 0 ? "," : "") + CsvField(cell(c));
        return out + "\r\n";
    };
    std::string csv = line([&](size_t c) { return r.Columns[c].Name; });
    for (const ReportRow& row : r.Rows)
        csv += line([&](size_t c) { return Cell(row, c); });
    return csv;
}

std::vector<std::string> ReportListRows(const Report& r, size_t width)
{
    std::vector<size_t> shown = ReadColumns(r);
    std::vector<size_t> widths = NaturalWidths(r, shown);
    // A ListWidth of 0 or less sets no limit; a negative one must not reach the cast, where it
    // would become huge.
    for (size_t k = 0; k < shown.size(); ++k)
        if (int most = r.Columns[shown[k]].ListWidth; most > 0)
            widths[k] = std::min(widths[k], static_cast<size_t>(most));
    // The last column takes the room the others leave.
    size_t used = 0;
    for (size_t k = 0; k + 1 < shown.size(); ++k)
        used += widths[k] + 2;
    // With width 40 and columns of 10 and 12 before it, used is 26 and the last column gets at
    // most 14. It gets 0 when the others fill the row.
    if (!shown.empty())
        widths.back() = width > used ? std::min(widths.back(), width - used) : 0;
    // Still needed after the narrowing above, since the earlier columns and their gaps can exceed
    // the width by themselves.
    auto cut = [&](std::string line) {
        if (line.size() > width)
            line.resize(width);
        return line;
    };
    std::vector<std::string> rows;
    // The mark is put on after the cut and ListSafe, so it survives both and the names show as a
    // disabled row; this row can be one character longer than width.
    rows.push_back("@" + cut(Line(r, shown, widths, [&](size_t c) { return ListSafe(r.Columns[c].Name); })));
    for (const ReportRow& row : r.Rows)
        rows.push_back(cut(Line(r, shown, widths, [&](size_t c) { return ListSafe(Cell(row, c)); })));
    return rows;
}

} // namespace qm
