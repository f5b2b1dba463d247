// Switching between the two documents: one record for the document put aside, filled from the
// editor's state as it is put aside and emptied back into it as it returns, so that no part of
// one script is left behind in the other.
#include "features/second_document.h"

#include <string>
#include <utility>
#include <vector>

#include "dialogs/dialogs.h"
#include "display/display.h"
#include "edit_commands/undo_history.h"
#include "features/feature_calls.h"
#include "files/document.h"
#include "files/script_file.h"
#include "files/work_directory.h"
#include "menus/menus.h"
#include "model/editor_state.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "platform/file_store.h"
#include "platform/runtime.h"
#include "platform/text_console.h"

namespace qm {

namespace {

// A document while the other one is open.
struct AsideDocument {
    bool Present = false;
    std::string Script;       // in the file format, as its work file holds it
    DocumentFile File;
    bool Changed = false;     // it differs from what its own file was last read or written as
    KeptUndoSteps Undo;
    uint32_t CursorRecord = 0;
    uint32_t CursorPos = 0;   // in that record's text
    int16_t TopRow = 1;       // the window row of the cursor's element
};

AsideDocument Aside;

// Takes the open document out of the editor's state; its script text has been written already.
AsideDocument TakeOpenDocument(std::string script)
{
    AsideDocument d;
    d.Present = true;
    d.Script = std::move(script);
    d.File = OpenDocumentFile();
    d.Changed = ScriptChanged();
    std::vector<ScriptRecord> records;
    WritersRecordsTrace trace;
    CollectWritersRecords(FirstElement, nullptr, records, &trace);
    d.CursorRecord = trace.CursorRecord;
    d.CursorPos = trace.CursorOffset + CursorPos;
    d.TopRow = ElementTopRow;
    d.Undo = SetUndoStepsAside();
    return d;
}

// Puts the cursor where it stood in a script just read, which holds one element a record.
void PlaceCursor(uint32_t record, uint32_t pos)
{
    Element* e = FirstElement;
    for (uint32_t i = 0; i < record && e->Next; ++i)
        e = e->Next;
    CommitEditLine();
    TraceCode = Trace::SwitchDocument;
    CurrentElement = e;
    LoadEditLine();
    uint16_t length = LengthOfText(EditLine);
    CursorPos = static_cast<uint16_t>(pos < length ? pos : length);
    CursorLine = 1;
}

// Reads the document put aside back into the editor's state. False, with the writer told and
// nothing changed, when the script does not fit beside what memory holds.
bool ReadBack(AsideDocument& d)
{
    ScriptFault fault;
    if (!ReadScriptText(d.Script, fault)) {
        int line = PutMessageText(1, "Unable to bring back " + std::string(d.File.Name.View()) + ": " + fault.What + ".");
        line = PutMessageText(line, "It is kept as it was; the script you are in stays open.");
        MessageLines[line].Clear();
        ShowMessage(MessageKind::Alert, "");
        return false;
    }
    ReturnDocumentFile(d.File);
    PlaceCursor(d.CursorRecord, d.CursorPos);
    ElementTopRow = d.TopRow;
    BringUndoStepsBack(std::move(d.Undo));
    RestartTimers();
    PagesStale = GroupsStale = StructureChanged = ScreenStale = 1;
    return true;
}

// Writes the open document's script to its work file; false, with the writer told, when it cannot.
bool WriteWorkFile(const std::string& script)
{
    std::string path = WorkFilePath(DocumentNumber);
    int error = WriteFileAtomically(path.c_str(), script);
    if (error == 0)
        return true;
    ShowFileFailure("Unable to put " + std::string(DocumentName.View()) + " aside in the work file " + path + "!",
                    error, "You stay in it; nothing was lost.");
    return false;
}

// Draws the document just brought back, before a question or a note about it; the menu bar
// and the other document's screen are gone.
void ShowOpenDocument()
{
    SelectFullLayout();
    ClearScreen();
    SelectScriptWindow();
    RedrawWindow();
    DrawStatusLines();
}

} // namespace

bool OtherDocumentOpen() { return Aside.Present; }

bool OtherDocumentHolds(const char* path)
{
    return Aside.Present && !Aside.File.Path.empty() && SameFile(Aside.File.Path, path);
}

bool OpenedInOtherDocument(const char* path)
{
    if (!OtherDocumentHolds(path))
        return false;
    if (!SwitchDocument())
        return true;  // the writer has been told why; neither document changed
    ShowOpenDocument();
    ShowNote({std::string(DocumentName.View()) + " is open in the other document,",
              "so you are in it now; Ctrl+W goes back."});
    ControlCode = NewEditingCycle;
    return true;
}
bool OtherDocumentChanged() { return Aside.Present && Aside.Changed; }

bool SwitchDocument()
{
    std::string script = WriteScriptText();
    if (!WriteWorkFile(script))
        return false;
    uint8_t leaving = DocumentNumber;
    AsideDocument left = TakeOpenDocument(std::move(script));
    if (Aside.Present) {
        if (!ReadBack(Aside)) {
            // The script is still the one being left: it gets its own steps back.
            BringUndoStepsBack(std::move(left.Undo));
            DeleteFileAt(WorkFilePath(leaving).c_str());
            return false;
        }
        DeleteFileAt(WorkFilePath(static_cast<uint8_t>(1 - leaving)).c_str());
    } else {
        StartNewScript();
        RestartTimers();
    }
    Aside = std::move(left);
    DocumentNumber = static_cast<uint8_t>(1 - leaving);
    return true;
}

bool CloseSecondDocument()
{
    if (!ReadBack(Aside))
        return false;
    DeleteFileAt(WorkFilePath(0).c_str());
    Aside = AsideDocument();
    DocumentNumber = 0;
    return true;
}

bool ConfirmLeavingDocuments()
{
    if (!ConfirmLeavingScript())
        return false;
    if (!OtherDocumentChanged())
        return true;
    if (!SwitchDocument())
        return false;  // the writer has been told why; staying loses nothing
    // The writer sees the script the question is about.
    ShowOpenDocument();
    return ConfirmLeavingScript();
}

void ResetSecondDocument() { Aside = AsideDocument(); }

// Ctrl-W and Shift-F3 (the dispatcher has the second document closed when it is empty).
void OnCtrlW()
{
    if (SwitchDocument())
        ControlCode = NewEditingCycle;
}

} // namespace qm
