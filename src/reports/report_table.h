// A report as a table: a title, named columns and rows of cells (code page 437 texts), each row
// with the place in the script it stands for, and a few closing lines. It is shown as the rows
// of a pick list, saved as text or as CSV, and printed.
#pragma once
#include <string>
#include <vector>

#include "model/element.h"

namespace qm {

struct ReportColumn {
    std::string Name;
    bool Right = false;     // numbers: aligned on the right
    int ListWidth = 0;      // the most the pick list gives it (0: as wide as its cells)
    bool CsvOnly = false;   // a value for a spreadsheet (eighths as a number), not for reading
};

struct ReportRow {
    std::vector<std::string> Cells;
    Element* Place = nullptr;  // where choosing the row goes; null for a row that is no place
};

struct Report {
    std::string Title;
    std::vector<ReportColumn> Columns;
    std::vector<ReportRow> Rows;
    std::vector<std::string> Closing;  // lines under the table (totals)
};

// The table's lines as text: the column names, a rule under them and one line per row, in
// aligned columns; LastColumn is where the last column begins, and ColumnBefore where the one
// before it does.
struct ReportLines {
    std::string Header, Rule;
    std::vector<std::string> Rows;
    size_t LastColumn = 0, ColumnBefore = 0;
};
ReportLines ReportTextLines(const Report& r);
// The report as a text: its title, the column names, the rows in aligned columns, then the
// closing lines. Each line ends in '\n'.
std::string ReportText(const Report& r);
// The report as comma-separated values: a line of column names, then a line per row; a field
// with a comma, a quote, a line end or a blank at either end is quoted, its quotes doubled.
// Lines end in "\r\n".
std::string ReportCsv(const Report& r);
// The report's column names and rows as pick-list rows of at most `width` characters: the
// first, the column names, marked with '@' (one character more) as a row that cannot be chosen.
std::vector<std::string> ReportListRows(const Report& r, size_t width);

} // namespace qm
