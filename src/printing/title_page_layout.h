// The title page as a printed page, in the conventional layout: the title block (title, credit,
// authors, source) centred a third of the way down, the contact block at the bottom left, the
// draft date and notes at the bottom right. It carries no page number.
#pragma once
#include "model/title_page.h"
#include "printing/printed_page.h"

namespace qm {

// True when the title page has anything to print.
bool TitlePagePrints(const TitlePage& page);
PrintedPage LayOutTitlePage(const TitlePage& page);

} // namespace qm
