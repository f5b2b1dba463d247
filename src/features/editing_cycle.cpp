// The features' part of the program frame: the one-time preparation at start-up, the start of
// each editing cycle, what a request from the dispatcher means, and the idle routine.
#include "console/screen_services.h"
#include "display/display.h"
#include "features/feature_calls.h"
#include "features/second_document.h"
#include "files/document.h"
#include "files/script_settings.h"
#include "files/settings_file.h"
#include "files/work_directory.h"
#include "input/input_events.h"
#include "menus/menus.h"
#include "model/editor_state.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/settings.h"

namespace qm {

// DocumentState while a script is open for editing (3 means none is, and keeps the timed save off).
static constexpr uint8_t EditingDocument = 0;

void OverlayStartUp()
{
    ChooseWorkDirectory();
    RescueWorkFiles();
    LoadWriterSettings();
    ApplyColourScheme();  // the screen takes the colours the settings name
    KeepScriptSettingsAsDefaults();
    MousePresent = ResetMouse();  // the mouse works where a driver (or the terminal) answers
    if (ScriptPath[0] == '\0') {
        DocumentName = "Untitled";
        MarkScriptSaved();
    }
}

// A request for a new editing cycle (1000) is answered by this very call: it is cleared here, or
// the dispatcher would leave again at once.
void BeginEditing()
{
    if (ControlCode == NewEditingCycle)
        ControlCode = NoRequest;
    if (!CurrentElement)
        StartNewScript();
    DocumentState = EditingDocument;
    RestartTimers();
}

void EnterEditor() { ScreenStale = 1; }

// The dispatcher leaves with 100 after Ctrl-W or Shift-F3 on an empty second document: the
// writer is done with it.
static bool SecondDocumentCloseAsked()
{
    return ControlCode == LeaveDispatcher && DocumentNumber == 1 &&
           (CurrentEvent == Event::CtrlW || CurrentEvent == Event::ShiftF3);
}

// 1000 and 19 are left for the main loop. Closing the second document brings the first one back
// in a new cycle. Any other request ends the program once the writer has had the chance to keep
// the unsaved changes of both documents, and is withdrawn when the writer stays (in a new cycle
// when the question was about the document that was put aside, which is now the open one).
void ResolveControlCode()
{
    if (ControlCode == NewEditingCycle || ControlCode == RequestWithdrawn)
        return;
    if (SecondDocumentCloseAsked()) {
        ControlCode = ConfirmLeavingScript() && CloseSecondDocument() ? NewEditingCycle : RequestWithdrawn;
        return;
    }
    int16_t request = ControlCode;
    uint8_t document = DocumentNumber;
    if (ConfirmLeavingDocuments())
        ControlCode = request;
    else
        ControlCode = DocumentNumber == document ? RequestWithdrawn : NewEditingCycle;
}

// Nothing is left to do when editing ends: unsaved changes were settled when leaving was asked.
void EndEditing() {}

// IdleActionMode 1 saves a changed script while the writer pauses; 0 does nothing.
void IdleAction(uint8_t mode)
{
    if (mode == 1 && DocumentState != 3 && ScriptChanged())
        SaveScript(1);
}

} // namespace qm
