// The run time: the exit code, run-time errors, the chain of exit routines, the Ctrl-Break
// vector, the environment, the command line and deleting files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qm {

using ExitRoutine = void (*)();
using BreakHandler = void (*)();

// What a reset of the run time puts back, each field with its power-on value; ResetRuntime
// assigns a fresh record.
struct RuntimeState {
    // The program's exit code; after a run-time error, the error number.
    int16_t ExitCode = 0;
    // Where the run-time error happened (a code address); null after a normal stop.
    const void* ErrorAddr = nullptr;
    // The exit routine in force. On the way out the run time calls it after setting it to null,
    // and again for as long as the routine put another one in its place (the chain).
    ExitRoutine ExitProc = nullptr;
    // The interrupt 1Bh vector (Ctrl-Break), read and set through GetBreakVector and SetBreakVector.
    BreakHandler BreakVector = nullptr;
    // The screen library's and DOS's own Ctrl-Break checks; the program keeps them off.
    bool CtrlBreakChecking = true;
};
extern RuntimeState gRuntime;

// The fields by their own names, bound at compile time: a read is a read of the field itself.
inline constexpr int16_t& ExitCode = gRuntime.ExitCode;
inline constexpr const void*& ErrorAddr = gRuntime.ErrorAddr;
inline constexpr ExitRoutine& ExitProc = gRuntime.ExitProc;
inline constexpr bool& CtrlBreakChecking = gRuntime.CtrlBreakChecking;

// The command-line arguments after the program name.
extern std::vector<std::string> ProgramArgs;
// A headless (--play) run, set once from the command line: it keeps out of the writer's settings
// file and work files, so that the same keys give the same result on any machine.
extern bool HeadlessRun;

// Ends the program normally with `code`: runs the exit chain, gives the terminal back, exits.
[[noreturn]] void Halt(int16_t code);
// Ends the program with run-time error `code`: as Halt, with ErrorAddr set and the run time's
// one-line report ("Runtime error N at ADDRESS") after the exit chain.
[[noreturn]] void RunError(uint8_t code);
// Tests can catch the end of the program instead of the process exiting: the hook is called in
// place of the process exit, after the exit chain, and must not return normally (it may throw).
using ProgramEndHook = void (*)(int16_t code);
extern ProgramEndHook OnProgramEnd;

// The interrupt 1Bh vector (Ctrl-Break): the routine the host calls when Ctrl-Break arrives.
BreakHandler GetBreakVector();
void SetBreakVector(BreakHandler handler);
// Called by the host when Ctrl-Break (SIGINT from outside) arrives.
void RaiseCtrlBreak();
// SIGINT from outside is Ctrl-Break: once caught, the signal only sets a flag, and the host turns
// it into RaiseCtrlBreak the next time it looks for input, so it never stops the program.
void CatchInterruptSignal();
bool TakeInterruptSignal();
// SIGSEGV and SIGBUS (run-time error 216), SIGFPE (200) and SIGABRT (217) end the program as a
// run-time error does, so that the exit chain saves the script and the terminal is given back.
void CatchFatalSignals();

// The value of an environment variable, or nullptr.
const char* GetEnvironment(const char* name);
// Deletes a file; 0 on success, else the error code (2 not found, 3 path not found, 5 access denied).
uint16_t DeleteFileAt(const char* path);

void ResetRuntime();

} // namespace qm
