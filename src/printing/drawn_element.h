// An element's printed lines, drawn by the screen's own element drawing: the same line breaks,
// the same prefixes and decorations (parentheses, scene numbers, name extensions, continuation
// words, act and scene numbers, revision marks, "(MORE)"), and the styles the screen shows.
#pragma once
#include <vector>

#include "model/element.h"
#include "printing/printed_page.h"

namespace qm {

// The element's rows as the script window draws them, each in paper columns (screen column c
// stands at c + 5 tenths of an inch): its line count's rows, then the row under them when the
// drawing put the page-end marker there. The element must hold its text (not be the one in the
// edit buffer); it, the edit buffer and the window are drawn over, and the element's own
// fields are given back as they were. The caller keeps ScreenOutput off, as the window's
// redraw does, and gives the screen back afterwards.
std::vector<PrintedLine> DrawnLinesOf(Element& e);

} // namespace qm
