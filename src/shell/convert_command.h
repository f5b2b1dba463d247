// The batch conversion: quillmark --convert IN OUT [OPTIONS], a script from one format to
// another without the editor.
#pragma once
#include <string>
#include <vector>

namespace qm {

struct ConvertOptions {
    std::string InPath;
    std::string OutPath;
};

// Converts and returns the process's exit code: 0 done, 1 the input could not be read or the
// output not written (the reason on standard error). What an import left out or changed is told
// on standard error too.
int RunConvert(const ConvertOptions& options);

// Reads a script file of any format (by its name's ending) into the open script: 0, or 1 with
// the reason on standard error; what an import left out is told there too.
int ReadBatchInput(const std::string& path);

} // namespace qm
