// A report laid out on printed pages: its title and the page's number at the top of each page,
// the column names and their rule under it, the rows (a row too wide for the paper runs on in
// its last column) and the closing lines at the end.
#pragma once
#include <vector>

#include "printing/printed_page.h"
#include "reports/report_table.h"

namespace qm {

std::vector<PrintedPage> ReportPages(const Report& r);

} // namespace qm
