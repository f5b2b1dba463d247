// Running the program as a whole process in a benchmark: started, waited for, and its peak
// resident memory read from the kernel's account of it.
#pragma once
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace qm::bench {

// Runs args (the program first) to its end; false when it did not end with exit code 0.
// peakKb becomes the larger of itself and the process's peak resident memory.
inline bool RunWholeProcess(std::vector<std::string> args, long& peakKb)
{
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    peakKb = usage.ru_maxrss > peakKb ? usage.ru_maxrss : peakKb;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace qm::bench
