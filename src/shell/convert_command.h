// The batch conversion: quillmark --convert IN OUT [--pages LIST] [--title-page|--no-title-page],
// a script from one format to another without the editor; to PDF or text pages as the Print menu
// prints it.
#pragma once

namespace qm {

// Converts and returns the process's exit code: 0 done, 1 the input could not be read or the
// output not written, 2 the command line is wrong (the reason on standard error). What an import
// left out or changed is told on standard error too.
int RunConvert(int argc, char** argv);

} // namespace qm
