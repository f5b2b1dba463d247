// Printing without a terminal: quillmark --print FILE [-o OUT.pdf|OUT.txt|-] [--pages LIST]
// [--title-page|--no-title-page]. The script is read, paginated and printed as the Print menu
// would print it; the exit code is 0, or 1 with the reason on standard error.
#pragma once
#include <memory>
#include <string>

#include "platform/scripted_host.h"

namespace qm {

int RunBatchPrint(int argc, char** argv);

// A host for a run without a writer: nothing waits, a box that would is answered with Escape.
std::unique_ptr<ScriptedHost> HostWithoutWriter();
// Prints the open script to output (a .pdf, a text file, or "-" for text on standard output):
// the pages listed (empty for all), the title page as titlePage says (-1: as the settings say
// for a whole script). Returns the exit code, with the reason on standard error.
int PrintOpenScript(const std::string& output, const std::string& pages, int titlePage);

} // namespace qm
