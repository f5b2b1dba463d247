// The page formatter: the open script's pages, one at a time, as the screen shows them. It never
// paginates on its own: it brings the pagination up to date when the script has changed since,
// then walks the pages between the page-break elements that pagination and the writer made,
// each element laid out and drawn by the screen's own element drawing, with the blank lines
// before each element as pagination counted them and the page furniture around them.
#pragma once
#include <functional>

#include "printing/printed_page.h"

namespace qm {

// Receives each page in order; returning false ends the walk there.
using PageTaker = std::function<bool(PrintedPage& page)>;

// Lays out every page of the open script and hands it to take. Returns the pages laid out.
// The edit buffer, the cursor and the screen are given back as they were.
int FormatScriptPages(const PageTaker& take);

// Brings the pagination up to date when the script changed since it was last paginated.
void BringPaginationUpToDate();

} // namespace qm
