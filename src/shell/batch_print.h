// Printing without a terminal: quillmark --print FILE [-o OUT.pdf|OUT.txt|-] [--pages LIST]
// [--title-page|--no-title-page]. The script is read, paginated and printed as the Print menu
// would print it; the exit code is 0, or 1 with the reason on standard error.
#pragma once

namespace qm {

int RunBatchPrint(int argc, char** argv);

} // namespace qm
