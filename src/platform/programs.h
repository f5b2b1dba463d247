// Running another program of the system (the printing system's "lp"): found on the PATH, started
// without a shell so that no argument is ever read as shell syntax, its output and errors
// collected, and its exit status returned. Also a private temporary file to hand it.
#pragma once
#include <string>
#include <vector>

namespace qm {

struct ProgramResult {
    int StartError = 0;   // an error number when the program could not be started (ENOENT: not found)
    int ExitStatus = -1;  // its exit status, or -1 when it was ended by a signal
    std::string Output;   // what it wrote to its standard output and standard error
};

// Runs args[0] with the arguments args, waiting for it to end.
ProgramResult RunProgram(const std::vector<std::string>& args);

// Creates an empty file of its own in the system's temporary directory ($TMPDIR, else /tmp),
// its name ending in suffix; 0 and its path, or an error number.
int MakeTemporaryFile(const std::string& suffix, std::string& path);
// Removes a file; errors are of no interest to the caller.
void RemoveFile(const std::string& path);

} // namespace qm
