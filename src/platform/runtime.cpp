// The run time's exit path, Ctrl-Break vector, environment and file deletion.
#include "platform/runtime.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/host.h"

namespace qm {

// Halt and RunError both record the exit code and error address in this shared state, run the exit
// chain and leave through EndProcess. SIGINT only sets a flag for the host to take later, while a
// fatal signal enters the run-time error path straight from its handler.
RuntimeState gRuntime;
std::vector<std::string> ProgramArgs;
bool HeadlessRun = false;
ProgramEndHook OnProgramEnd = nullptr;

static void RunExitChain()
{
    while (ExitProc) {
        ExitRoutine routine = ExitProc;
        // Cleared before the call, so the loop ends unless the routine installs a successor, and a
        // Halt inside the routine goes on with the rest of the chain instead of calling it again.
        ExitProc = nullptr;
        routine();
    }
}

[[noreturn]] static void EndProcess(int16_t code)
{
    if (CurrentHost)
        CurrentHost->Restore();
    if (OnProgramEnd)
        OnProgramEnd(code);
    std::fflush(stdout);
    // _Exit runs no atexit handlers or static destructors and need not flush, hence the fflush
    // before it. The cast keeps the low eight bits: -1 leaves as 255.
    std::_Exit(static_cast<uint8_t>(code));
}

void Halt(int16_t code)
{
    ExitCode = code;
    ErrorAddr = nullptr;
    RunExitChain();
    // Reads ExitCode, not code, because an exit routine may have changed it.
    EndProcess(ExitCode);
}

[[noreturn]] static void RunErrorAt(uint8_t code, const void* address)
{
    ExitCode = code;
    ErrorAddr = address;
    RunExitChain();
    if (CurrentHost)
        CurrentHost->Restore();
    // An exit routine that sets ErrorAddr to null suppresses this report.
    if (ErrorAddr)
        std::fprintf(stderr, "Runtime error %d at %p\n", ExitCode, ErrorAddr);
    EndProcess(ExitCode);
}

void RunError(uint8_t code) { RunErrorAt(code, __builtin_return_address(0)); }

BreakHandler GetBreakVector() { return gRuntime.BreakVector; }
void SetBreakVector(BreakHandler handler) { gRuntime.BreakVector = handler; }

void RaiseCtrlBreak()
{
    if (gRuntime.BreakVector)
        gRuntime.BreakVector();
}

static volatile std::sig_atomic_t interruptSignalled = 0;

static void OnInterruptSignal(int) { interruptSignalled = 1; }

void CatchInterruptSignal()
{
    struct sigaction action = {};
    action.sa_handler = OnInterruptSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
}

bool TakeInterruptSignal()
{
    if (!interruptSignalled)
        return false;
    // Signals arriving before this point merge into one Ctrl-Break.
    interruptSignalled = 0;
    return true;
}

// Run-time error numbers of the fatal signals.
static uint8_t RunErrorOfSignal(int signal)
{
    switch (signal) {
    case SIGFPE: return 200;   // division by zero
    case SIGABRT: return 217;  // unhandled exception
    default: return 216;       // general protection fault
    }
}

static void OnFatalSignal(int signal, siginfo_t* info, void*)
{
    // A fault at address null is recorded as 1, since a null ErrorAddr means a normal stop and
    // would drop the report.
    const void* address = info && info->si_addr ? info->si_addr : reinterpret_cast<const void*>(1);
    RunErrorAt(RunErrorOfSignal(signal), address);
}

void CatchFatalSignals()
{
    struct sigaction action = {};
    action.sa_sigaction = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    // A second fault inside the exit chain ends the process the ordinary way.
    action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_NODEFER;
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGABRT})
        sigaction(signal, &action, nullptr);
}

const char* GetEnvironment(const char* name) { return std::getenv(name); }

// True when the directory part of path (if it has one) exists.
static bool DirectoryOfExists(const char* path)
{
    std::string directory(path);
    size_t slash = directory.find_last_of('/');
    if (slash == std::string::npos)
        return true;
    // "/a.txt" keeps its slash and checks "/"; "dir/a.txt" checks "dir".
    directory.resize(slash == 0 ? 1 : slash);
    struct stat info;
    return ::stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

uint16_t DeleteFileAt(const char* path)
{
    if (::unlink(path) == 0)
        return 0;
    switch (errno) {
    case ENOENT:
        // ENOENT covers a missing file and a missing directory alike, so the directory is looked
        // up to tell them apart.
        return DirectoryOfExists(path) ? 2 : 3;
    case ENOTDIR:
        return 3;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return 5;
    default:
        return 29;  // write fault
    }
}

void ResetRuntime()
{
    // ProgramArgs, HeadlessRun and OnProgramEnd lie outside the record and survive a reset.
    gRuntime = {};
    interruptSignalled = 0;  // a signal flag stays a lone sig_atomic_t
}

} // namespace qm
