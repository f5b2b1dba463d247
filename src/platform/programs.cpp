// Starting programs with posix_spawnp and collecting what they write.
#include "platform/programs.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a program to its end with empty input, gathering its standard output and error in one text,
// and makes and removes temporary files.
extern char** environ;

namespace qm {

ProgramResult RunProgram(const std::vector<std::string>& args)
{
    ProgramResult result;
    int out[2];
    // Close-on-exec keeps the pipe's own descriptors out of the program; the copies made as 1 and
    // 2 stay open there.
    if (::pipe2(out, O_CLOEXEC) != 0) {
        result.StartError = errno;
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    // These pointers borrow the strings in args, which must hold at least the program's name.
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    // The parent's write end is closed next, or the read loop would never meet end of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (error != 0) {
        ::close(out[0]);
        result.StartError = error;
        return result;
    }
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        // Beyond the limit output is still read but dropped, so the program cannot block on a full
        // pipe.
        if (result.Output.size() < 65536)
            result.Output.append(buffer, static_cast<size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A program ended by a signal gives -1.
    result.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

int MakeTemporaryFile(const std::string& suffix, std::string& path)
{
    const char* dir = std::getenv("TMPDIR");
    path = std::string(dir && *dir ? dir : "/tmp") + "/quillmark-XXXXXX" + suffix;
    // The X's are replaced in place, so path ends up holding the real name.
    int fd = ::mkstemps(path.data(), static_cast<int>(suffix.size()));
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

void RemoveFile(const std::string& path) { ::unlink(path.c_str()); }

} // namespace qm
