// Building printed lines and pages.
#include "printing/printed_page.h"

namespace qm {

// Edits a line's characters and their style bytes in step, so that index i means the same column
// in both, and grows pages on demand.
void PrintedLine::Put(int column, std::string_view text, uint8_t style)
{
    if (column < 0 || text.empty())
        return;
    size_t end = size_t(column) + text.size();
    if (Text.size() < end) {
        Text.resize(end, ' ');
        Styles.resize(end, 0);
    }
    Text.replace(size_t(column), text.size(), text);
    Styles.replace(size_t(column), text.size(), text.size(), static_cast<char>(style));
    // A trailing blank with any nonzero style stops the trim.
    while (!Text.empty() && Text.back() == ' ' && Styles.back() == 0) {
        Text.pop_back();
        Styles.pop_back();
    }
}

PrintedLine& PrintedPage::Line(int n)
{
    if (Lines.size() < size_t(n))
        Lines.resize(size_t(n));
    // n must be at least 1. A later call may reallocate Lines and invalidate this reference.
    return Lines[size_t(n - 1)];
}

} // namespace qm
