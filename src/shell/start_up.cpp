// Start-up: the machine and the program's services brought into a known state, and the hooks
// for Ctrl-Break, memory exhaustion and the exit path installed.
#include "shell/shell.h"

#include "console/screen_services.h"
#include "features/feature_calls.h"
#include "model/program_state.h"
#include "platform/end_signals.h"
#include "platform/heap.h"
#include "platform/runtime.h"
#include "platform/text_console.h"
#include "platform/video.h"
#include "printing/printer_channel.h"
#include "shell/crash_save.h"

namespace qm {

void StartUp()
{
    InitPrinterFile(1);
    ClearScreen();
    LayoutBottomRow = 24;
    HeapError = HeapErrorHandler;
    DocumentState = 3;
    CtrlBreakChecking = false;
    SavedBreakVector = GetBreakVector();
    SetBreakVector(CtrlBreakHandler);
    SavedExitProc = ExitProc;
    ExitProc = CrashSave;
    OnEndSignal = SaveAndEndOnSignal;
    SetBlinkMode(true);
    ShowTextCursor(true);  // the first call remembers the shape the BIOS reports
    ShowTextCursor(false);
    OverlayStartUp();
}

} // namespace qm
