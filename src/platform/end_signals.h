// The signals that end the program. SIGSEGV, SIGBUS, SIGFPE and SIGABRT become run-time errors,
// so that the exit chain (the crash save) runs and the terminal is given back. SIGHUP (the
// terminal was closed) and SIGTERM only set a flag in the handler; the host takes it the next
// time it looks for input and hands it to OnEndSignal, which runs outside the handler.
#pragma once

namespace qm {

// Run-time error numbers of the fatal signals.
constexpr int FaultErrorCode = 216;   // SIGSEGV, SIGBUS: access outside the program's memory
constexpr int ArithmeticErrorCode = 200;  // SIGFPE
constexpr int AbortErrorCode = 217;   // SIGABRT

// Called with the signal number when SIGHUP or SIGTERM arrived; it does not return.
using EndSignalFunction = void (*)(int signalNumber);
extern EndSignalFunction OnEndSignal;

void CatchEndSignals();
// The pending SIGHUP or SIGTERM, taken (0 when none).
int TakeEndSignal();
// What a host calls when it looks for input: a pending SIGHUP or SIGTERM goes to OnEndSignal.
void ServeEndSignal();

} // namespace qm
