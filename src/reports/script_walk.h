// Walking the script as its pages hold it: every element with the page it stands on and the
// page lines its text takes, counted as the printed pages lay them out, so that the reports
// measure the pages the writer prints.
#pragma once
#include <functional>
#include <string>

#include "model/element.h"

namespace qm {

struct PlacedElement {
    Element* Item;
    const char* Text;         // its text; the edit buffer's for the element being edited
    const std::string* Page;  // the number of the page it stands on ("12", "12A")
    int PageIndex;            // the pages before it
    int FirstLine, LastLine;  // the page lines its text takes (the page-number line is line 1)
    bool Repeated;            // a character name pagination repeated after a page break
};

// Calls visit for every element that is not a page break, in order. The pages are as the last
// pagination left them.
void WalkPlacedElements(const std::function<void(const PlacedElement&)>& visit);

// The text of an element; the one being edited has it in the edit buffer.
const char* CurrentTextOf(const Element& e);

// The lines of script a page holds, below its page-number lines.
int ScriptLinesPerPage();

} // namespace qm
