// Saving the script: atomically, with one backup of the previous version, never over a file
// that someone else changed in the meantime without the writer's say, and with every failure
// told to the writer while the file on disk stays as it was.
#include <string>

#include "dialogs/dialogs.h"
#include "features/feature_calls.h"
#include "files/document.h"
#include "files/script_file.h"
#include "files/work_directory.h"
#include "model/program_state.h"
#include "platform/file_store.h"

namespace qm {

// Keeps the file's previous version beside it as NAME.bak.
static int KeepBackup(const char* path)
{
    std::string previous;
    int error = ReadWholeFile(path, previous);
    if (error != 0)
        return error;
    return WriteFileAtomically((std::string(path) + ".bak").c_str(), previous);
}

// Writes text to path; the writer is told of a failure when `tell` is set.
static bool WriteTextTo(const char* path, const std::string& text, bool backup, bool tell)
{
    int error = backup && FileExists(path) ? KeepBackup(path) : 0;
    if (error == 0)
        error = WriteFileAtomically(path, text);
    if (error != 0 && tell) {
        std::string what = "Unable to save " + std::string(DocumentName.View()) + "!";
        ShowFileFailure(what, error, "The file on disk was left as it was; your script is still open.");
    }
    return error == 0;
}

// The crash save and a save of a script that has no file yet go to EXITSAVE.SCR, silently:
// after a fatal error nobody is there to answer a message.
static void SaveAsExitSave()
{
    LastSaveSucceeded = WriteTextTo(ExitSavePath().c_str(), WriteScriptText(), false, false);
}

// A timed save finds the file changed by someone else: the script goes to EXITSAVE.SCR and the
// writer hears why, once for each change made behind the writer's back.
static int64_t DivertedFor = 0;

static void DivertTimedSave(int64_t onDisk)
{
    SaveAsExitSave();
    if (onDisk == DivertedFor && LastSaveSucceeded)
        return;
    DivertedFor = onDisk;
    int line = PutMessageText(1, std::string(DocumentName.View()) +
                                     " was changed by another program, so it was not saved over.");
    line = PutMessageText(line, LastSaveSucceeded ? "Your script was saved as " + ExitSavePath() + "."
                                                  : "Saving it as " + ExitSavePath() + " failed as well.");
    line = PutMessageText(line, "Use Save As to keep it under a name of your own.");
    MessageLines[line].Clear();
    ShowMessage(MessageKind::Alert, "");
}

static void RecordSavedFile()
{
    FileStamp(ScriptPath, ScriptFileStamp);
    MarkScriptSaved();
}

// mode 1: an unattended save (the timed save, the crash save); mode 0: the writer asked for it.
void SaveScript(uint8_t mode)
{
    if (DocumentIsExitSave() || ScriptPath[0] == '\0') {
        SaveAsExitSave();
        return;
    }
    int64_t onDisk = 0;
    bool changedBehind = FileStamp(ScriptPath, onDisk) == 0 && onDisk != ScriptFileStamp;
    if (mode == 1 && !ScriptChanged()) {
        LastSaveSucceeded = true;  // the file already holds the script
        return;
    }
    if (mode == 1 && changedBehind) {
        DivertTimedSave(onDisk);
        return;
    }
    // Another program's file is never written over unattended: the work is kept safe in the
    // program's own format until the writer saves and chooses.
    if (mode == 1 && ForeignFileWriter) {
        SaveAsExitSave();
        return;
    }
    LastSaveSucceeded = WriteTextTo(ScriptPath, ForeignFileWriter ? ForeignFileWriter() : WriteScriptText(), true, true);
    if (LastSaveSucceeded)
        RecordSavedFile();
}

bool SaveScriptAs(const char* path)
{
    bool saved = SaveTextAs(path, WriteScriptText());
    if (saved)
        ForeignFileWriter = nullptr;
    return saved;
}

bool SaveTextAs(const char* path, const std::string& text)
{
    // Written over, the other document's file would no longer hold what that document was read
    // from, and one of the two scripts would be lost at the next save.
    if (OtherDocumentHolds(path)) {
        TellWriter(std::string(FileNameOf(path)) + " is open in the other document. Save this script under another name, "
                                       "or go there with Ctrl+W and save it in that document.");
        LastSaveSucceeded = false;
        return false;
    }
    PString<50> previousName = DocumentName;
    std::string previousPath = ScriptPath;
    SetScriptPath(path);
    LastSaveSucceeded = WriteTextTo(path, text, true, true);
    if (LastSaveSucceeded) {
        RecordSavedFile();
    } else {
        SetScriptPath(previousPath.c_str());
        DocumentName = previousName;
    }
    return LastSaveSucceeded;
}

void ResetSavingState() { DivertedFor = 0; }

void ReportFileError(std::string_view text) { ShowFileFailure(text, ControlCode, ""); }

} // namespace qm
