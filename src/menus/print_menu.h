// What the Print menu has chosen, for the commands that print beside it.
#pragma once
#include "printing/print_job.h"

namespace qm {

// Where the Print menu prints now (its "To:" row): the reports print there too.
PrintTarget PrintMenuTarget();

} // namespace qm
