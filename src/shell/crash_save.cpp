// The exit routine of the program and the clean end after SIGHUP and SIGTERM.
#include "shell/crash_save.h"

#include "display/display.h"
#include "features/feature_calls.h"
#include "files/work_directory.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "platform/runtime.h"
#include "platform/text_console.h"
#include "shell/shell.h"

namespace qm {

// Serves as the program's last step, reached through the exit chain that StartUp installs.
// CrashSave chooses by how the run ended: an end signal keeps what is on disk, an error code or
// error address saves the script as ExitSave and prints the report, and anything else deletes the
// work files. SaveAndEndOnSignal saves first, then enters the same routine through Halt, with
// EndingSignal telling it the saving is done.
static void WriteReportLine(const char* text)
{
    WriteText(text);
    WriteLineEnd();
}

static void WriteCrashReport(uint8_t traceCode, int16_t exitCode)
{
    WriteReportLine("ATTENTION:  Due to an internal Run-Time Error, ");
    WriteReportLine("Quillmark has crashed!");
    WriteReportLine("");
    WriteReportLine("I have attempted to save your script as 'ExitSave'");
    WriteReportLine("Please write down the following information and call");
    // The support phone comes from the settings and goes in first; the fixed words are added
    // behind it.
    char line[96];
    gSettings.SupportPhone.CopyTo(line);
    TextAppend(line, " so that we can attempt to determine what");
    WriteReportLine(line);
    WriteReportLine("caused this program crash.");
    WriteReportLine("");
    if (exitCode == 204) {
        char debug[40] = "Debug Error Number:";
        PString<12> number = NumberText(traceCode);
        // The label's 19 characters, at most three digits and the terminator fit in the 40 bytes.
        number.CopyTo(TextEnd(debug));
        WriteReportLine(debug);
    }
}

// Deletes the work files; a missing one is no error.
static void RemoveWorkFiles()
{
    if (WorkDirectory.Empty())
        return;
    for (const std::string& path : {ExitSavePath(), WorkFilePath(0), WorkFilePath(1)})
        DeleteFileAt(path.c_str());
}

void CrashSave()
{
    // Unhooks this routine before any other work, so the exit chain goes on to the routine found
    // at start-up.
    ExitProc = SavedExitProc;
    // Copies taken before the screen and file work below, which may change the run time's values;
    // code and address are put back at the end.
    int16_t exitCode = ExitCode;
    const void* errorAddr = ErrorAddr;
    uint8_t traceCode = TraceCode;
    ClearScreen();
    if (EndingSignal != 0) {
        // The script was saved as ExitSave before the end was requested; keep it.
    } else if (exitCode != 0 || errorAddr) {
        DocumentName = "ExitSave";
        SaveScript(1);
        SelectFullLayout();
        ClearScreen();
        WriteCrashReport(traceCode, exitCode);
    } else {
        RemoveWorkFiles();
    }
    ExitCode = exitCode;
    ErrorAddr = errorAddr;
}

void SaveAndEndOnSignal(int signalNumber)
{
    // Set before Halt, because CrashSave reads it to skip both the crash report and the removal of
    // the work files.
    EndingSignal = signalNumber;
    DocumentName = "ExitSave";
    SaveScript(1);
    // For example, SIGTERM is 15 and gives 143; SIGHUP is 1 and gives 129.
    Halt(static_cast<int16_t>(128 + signalNumber));
}

} // namespace qm
