// Drawing an element into the script window and reading back its rows with their styles.
#include "printing/drawn_element.h"

#include <cstring>

#include "display/display.h"
#include "display/element_rendering.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "platform/text_console.h"
#include "platform/video.h"

namespace qm {

// Paper columns left of screen column 1: the screen's columns start half an inch in.
static constexpr int PaperColumnOfScreenColumn0 = 6;

// The window rows one drawing yields: the page-end marker is written only on a row above the
// last two text rows, so the row under the element's last line must be one of these.
static int RowsPerDrawing()
{
    int rows = 1;
    while (IsTextRow(rows + 1))
        ++rows;
    return rows - 1;
}

// Screen row index (0-based, as video memory) of window row r.
static int ScreenRowOf(int r) { return WindowTop + r - 2; }

static void ClearRows(int rows)
{
    for (int r = 1; r <= rows; ++r) {
        int y = ScreenRowOf(r);
        for (int x = 0; x < ScreenColumns; ++x)
            VideoMemory[y][x] = {' ', 0};
        std::memset(ShownStyles[y], 0, sizeof ShownStyles[y]);
    }
}

static PrintedLine LineOfRow(int r)
{
    int y = ScreenRowOf(r);
    int end = ScreenColumns;
    while (end > 0 && VideoMemory[y][end - 1].Char == ' ' && !(ShownStyles[y][end - 1] & ShownStyleU))
        --end;
    PrintedLine line;
    if (end == 0)
        return line;
    line.Text.assign(size_t(PaperColumnOfScreenColumn0 + end), ' ');
    line.Styles.assign(ShownStyles[y], ShownStyles[y] + end);
    line.Styles.insert(0, size_t(PaperColumnOfScreenColumn0), '\0');
    for (int x = 0; x < end; ++x)
        line.Text[size_t(PaperColumnOfScreenColumn0 + x)] = static_cast<char>(VideoMemory[y][x].Char);
    return line;
}

// Draws the element with its first row at window row 1 - offset, so that its rows offset + 1
// onwards land on the window's first rows.
static void DrawFrom(Element& e, int offset, int rows)
{
    // Only the rows the element's lines and the marker under them reach are cleared first; when
    // the drawing finds more lines than the element counted, it is drawn again on clean rows.
    for (int cleared = 0;;) {
        int reach = e.LineCount + 2 - offset;
        reach = reach < rows ? reach : rows;
        if (reach <= cleared)
            return;
        ClearRows(reach);
        cleared = reach;
        CurrentElement = &e;
        ClearEditLine();
        TextCopy(EditLine, e.Text);
        ElementTopRow = static_cast<int16_t>(1 - offset);
        DrawElement(true);
    }
}

std::vector<PrintedLine> DrawnLinesOf(Element& e)
{
    const Element kept = e;
    const int rows = RowsPerDrawing();
    std::vector<PrintedLine> lines;
    for (int offset = 0;; offset += rows) {
        DrawFrom(e, offset, rows);
        int wanted = e.LineCount + 1;  // the element's rows and the marker's row
        for (int r = 1; r <= rows && offset + r <= wanted; ++r)
            lines.push_back(LineOfRow(r));
        if (offset + rows >= wanted)
            break;
    }
    if (lines.size() > e.LineCount && lines.back().Empty())
        lines.pop_back();
    e.Format = kept.Format;
    e.PageLine = kept.PageLine;
    e.NameSuffix = kept.NameSuffix;
    e.LineCount = kept.LineCount;
    return lines;
}

} // namespace qm
