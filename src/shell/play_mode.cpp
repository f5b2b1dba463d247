// Scripted runs: start-up, the editing cycles fed from a key script, the report, shut-down.
#include "shell/play_mode.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogs/dialogs.h"
#include "features/feature_calls.h"
#include "files/settings_file.h"
#include "interchange/script_exchange.h"
#include "model/program_state.h"
#include "platform/cp437.h"
#include "platform/end_signals.h"
#include "platform/file_store.h"
#include "platform/runtime.h"
#include "platform/runtime.h"
#include "platform/scripted_host.h"
#include "shell/play_report.h"
#include "shell/reset_state.h"
#include "shell/shell.h"

namespace qm {

static const PlayOptions* options = nullptr;
static bool reported = false;
static int16_t playFailure = 0;  // non-zero when the run could not do all it was asked
// The failure to report if the run ends during a file operation: a failed open or save tells
// the writer in a box, and with the keys used up the run ends there.
static std::string failureUnderWay;

// The failure, followed by what the writer is told on the screen (the line and the fault of a
// refused file), read from the message lines that the operation filled.
static void ReportFailure()
{
    std::string report = failureUnderWay;
    for (int i = 1; i <= MessageLineCount && !MessageLines[i].Empty(); ++i)
        if (MessageLines[i] != " ")
            report += "  " + Cp437TextToUtf8(std::string(MessageLines[i].View()).c_str()) + "\n";
    std::fputs(report.c_str(), stderr);
    playFailure = 1;
}

// Runs a file operation; a failure (or the end of the run during it) makes the exit code 1.
static bool FileStep(bool (*operation)(const char*), const std::string& path, const char* failure)
{
    failureUnderWay = "quillmark: the script " + std::string(failure) + path + "\n";
    MessageLines[1].Clear();  // what the operation tells is all the message lines hold
    bool ok = operation(path.c_str());
    if (!ok)
        ReportFailure();
    failureUnderWay.clear();
    return ok;
}

// A key script is text a person or a test wrote; one this large is a mistake (a device, a
// runaway generator) and is refused before it fills the memory.
static constexpr uint64_t MaxKeyScriptBytes = 256u * 1024 * 1024;

// The key script from a file (a regular one: a device or a pipe would never end) or from
// standard input, which may be a pipe.
static bool ReadKeys(const std::string& path, std::string& text)
{
    int error = 0;
    if (path == "-") {
        char buffer[65536];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, stdin)) {
            text.append(buffer, n);
            if (text.size() > MaxKeyScriptBytes) {
                error = EFBIG;
                break;
            }
        }
    } else {
        error = ReadWholeFile(path.c_str(), text, MaxKeyScriptBytes);
    }
    if (error == 0)
        return true;
    std::fprintf(stderr, "quillmark: cannot read the key script %s: %s%s\n",
                 path == "-" ? "(standard input)" : path.c_str(), ErrorText(error).c_str(),
                 error == EFBIG ? " (at most 256 MB)" : "");
    return false;
}

// Writes what the run was asked to report, once, at the moment the run ends (before the
// shut-down clears the screen).
static void Report()
{
    if (reported)
        return;
    reported = true;
    if (options->PrintScreen)
        std::fputs(ScreenText().c_str(), stdout);
    if (options->PrintElements)
        std::fputs(ElementListing().c_str(), stdout);
    std::fflush(stdout);
    if (!options->SavePath.empty())
        FileStep(SaveScriptInAnyFormatAs, options->SavePath, "could not be saved to ");
}

// The run's own work directory goes when the normal end has cleared it; a file left in it (a
// block written with Shift+Delete, a crash save) is the writer's to find.
static void ClearWorkDirectory()
{
    if (WorkDirectory.Empty() || RemoveEmptyDirectory(std::string(WorkDirectory.View()).c_str()))
        return;
    std::fprintf(stderr, "quillmark: the files this run wrote are in %s\n", std::string(WorkDirectory.View()).c_str());
}

[[noreturn]] static void EndPlay(int16_t code)
{
    ClearWorkDirectory();
    if (!failureUnderWay.empty())
        ReportFailure();
    std::fflush(stdout);
    std::_Exit(code == 0 ? playFailure : code);
}

void RunPlayMode(const PlayOptions& playOptions)
{
    options = &playOptions;
    std::string text;
    if (!ReadKeys(playOptions.KeysPath, text))
        std::exit(2);
    KeyScript script;
    KeyScriptError error;
    if (!ParseKeyScript(text, script, error)) {
        std::fprintf(stderr, "quillmark: key script %s, line %d, column %d: %s\n",
                     playOptions.KeysPath == "-" ? "(standard input)" : playOptions.KeysPath.c_str(), error.Line,
                     error.Column, error.Message.c_str());
        std::exit(2);
    }
    HeadlessRun = true;
    ResetWithWriterSettings();
    // A headless run has no writer watching the screen: what was wrong with the settings goes to
    // standard error as well as into the start-up box.
    for (const std::string& problem : PendingSettingsProblems())
        std::fprintf(stderr, "quillmark: %s\n", problem.c_str());
    ScriptedHost host(std::move(script));
    host.OnKeysUsedUp = Report;
    OnProgramEnd = EndPlay;
    CatchInterruptSignal();
    CatchFatalSignals();
    CatchEndSignals();
    StartUp();
    if (!playOptions.ScriptPath.empty())
        FileStep(OpenScriptInAnyFormat, playOptions.ScriptPath, "could not be opened: ");
    MainLoop();
    Report();
    ShutDown();
}

} // namespace qm
