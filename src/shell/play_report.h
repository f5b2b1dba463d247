// What a scripted run reports: the screen as UTF-8 text and the script, one element a line.
#pragma once
#include <string>

namespace qm {

// Screen row `row` (from 1) as UTF-8, trailing blanks trimmed.
std::string ScreenRowText(int row);
// The 25 screen rows, each ended by a line break.
std::string ScreenText();
// The script, one element a line: type name, a tab, the name suffix code, a tab, the text as
// UTF-8 (the current element's text from the edit buffer).
std::string ElementListing();

} // namespace qm
