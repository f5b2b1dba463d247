// Catching the signals that end the program.
#include "platform/end_signals.h"

#include <csignal>
#include <cstdlib>
#include <unistd.h>

#include "platform/runtime.h"

namespace qm {

EndSignalFunction OnEndSignal = nullptr;

static volatile std::sig_atomic_t pendingEnd = 0;

static void OnHangUpOrTerminate(int signalNumber) { pendingEnd = signalNumber; }

// A fault is fatal where it happens: the run-time error path saves what can be saved. The
// handler is reset first, so that a second fault during the crash save ends the process, and an
// alarm ends it should the save hang on a lock the fault left held (a fault inside malloc).
static constexpr unsigned CrashSaveSeconds = 10;

static void OnFault(int signalNumber)
{
    std::signal(SIGALRM, SIG_DFL);
    ::alarm(CrashSaveSeconds);
    int code = signalNumber == SIGFPE ? ArithmeticErrorCode : signalNumber == SIGABRT ? AbortErrorCode : FaultErrorCode;
    RunError(static_cast<uint8_t>(code));
}

static void Install(int signalNumber, void (*handler)(int), int flags)
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signalNumber, &action, nullptr);
}

void CatchEndSignals()
{
    Install(SIGHUP, OnHangUpOrTerminate, SA_RESTART);
    Install(SIGTERM, OnHangUpOrTerminate, SA_RESTART);
    for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGABRT})
        Install(fault, OnFault, SA_RESETHAND | SA_NODEFER);
}

int TakeEndSignal()
{
    int signalNumber = pendingEnd;
    pendingEnd = 0;
    return signalNumber;
}

void ServeEndSignal()
{
    int signalNumber = TakeEndSignal();
    if (signalNumber != 0 && OnEndSignal)
        OnEndSignal(signalNumber);
}

} // namespace qm
