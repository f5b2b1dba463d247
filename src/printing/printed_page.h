// A printed page as the formatter lays it out: its lines in paper columns at 10 characters per
// inch and 6 lines per inch, each character with its style, and what the outputs need to know
// about the page (its number, the scenes that begin on it).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qm {

struct Element;

// Styles of a printed character (the same bits the screen's cells are drawn with).
constexpr uint8_t PrintBold = 1, PrintUnderline = 2, PrintItalics = 4;

// One printed line: Text[i] (code page 437) stands at i tenths of an inch from the paper's left
// edge, in the style Styles[i]. Blanks at the end are kept only when they are underlined.
struct PrintedLine {
    std::string Text;
    std::string Styles;  // one style byte per character of Text

    bool Empty() const { return Text.empty(); }
    // Writes text from paper column `column` on, in one style, over what stands there.
    void Put(int column, std::string_view text, uint8_t style = 0);
};

// A scene heading that begins on the page, for the outline of a PDF.
struct PageScene {
    std::string Number;  // "12", "12A"; empty for a heading without a number
    std::string Heading; // the heading's text as printed
    int Line;            // the page line it stands on, from 1
};

struct PrintedPage {
    std::string Number;                // "12", "12A"; empty on the title page
    bool IsTitlePage = false;
    bool Revised = false;              // a line of the page carries a revision mark
    std::vector<PrintedLine> Lines;    // page line 1 (the page-number line) first
    std::vector<PageScene> Scenes;
    // The first and the last element the page prints (none on the title page and on a page
    // without text), so that a selection of scenes can choose its pages.
    const Element* FirstElement = nullptr;
    const Element* LastElement = nullptr;

    // The line at page line n (from 1), made when the page is still shorter.
    PrintedLine& Line(int n);
};

} // namespace qm
