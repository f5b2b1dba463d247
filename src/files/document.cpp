// The open document's file and the change fingerprint.
#include "files/document.h"

#include <cstring>

#include "dialogs/dialogs.h"
#include "features/feature_calls.h"
#include "files/script_file.h"
#include "files/script_settings.h"
#include "files/settings_file.h"
#include "model/editor_state.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "pagination/element_linking.h"
#include "platform/file_store.h"

namespace qm {

// Ties the open script to its file and tells whether either has changed. The stamp in gFileState
// stands for the file and the hash for the script's text, both as last read or written.
// ScriptChanged compares the hash with the text as it would be written now, SaveToOwnFile the
// stamp with the file on disk. Messages to the writer are laid out by PutMessageText.
FileState gFileState;

static constexpr std::string_view ExitSaveName = "ExitSave";

const char* FileNameOf(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

void SetScriptPath(const char* path)
{
    std::strncpy(ScriptPath, path, PathSize - 1);
    // strncpy writes no terminator when path fills the space; a longer path is cut to PathSize - 1
    // bytes.
    ScriptPath[PathSize - 1] = '\0';
    DocumentName = FileNameOf(ScriptPath);
}

bool DocumentIsExitSave() { return DocumentName == ExitSaveName; }

DocumentFile OpenDocumentFile()
{
    return {ScriptPath, DocumentName, ScriptFileStamp, SavedScriptHash, ForeignFileWriter, ForeignFormatKept};
}

void ReturnDocumentFile(const DocumentFile& file)
{
    SetScriptPath(file.Path.c_str());
    // Overrides the name SetScriptPath took from the path: a script without a file has an empty
    // path but is called "Untitled".
    DocumentName = file.Name;
    ScriptFileStamp = file.Stamp;
    SavedScriptHash = file.SavedHash;
    ForeignFileWriter = file.Writer;
    ForeignFormatKept = file.FormatKept;
}

// FNV-1a over the file text: two scripts with the same text are the same script.
static uint64_t Fingerprint(const std::string& text)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

// Writes out the whole script on each call; an edit that was taken back counts as no change.
bool ScriptChanged() { return Fingerprint(WriteScriptText()) != SavedScriptHash; }
void MarkScriptSaved() { SavedScriptHash = Fingerprint(WriteScriptText()); }

void StartNewScript()
{
    // Goes first, while the elements that the references point to still exist.
    ForgetElementReferences();
    NewScriptList();
    UseDefaultScriptSettings();
    ScriptPath[0] = '\0';
    ScriptFileStamp = 0;
    ForeignFileWriter = nullptr;
    ForeignFormatKept = false;
    DocumentName = "Untitled";
    PagesStale = GroupsStale = StructureChanged = ScreenStale = 1;
    // Comes after the default settings are in place, since they are part of the text that is
    // hashed.
    MarkScriptSaved();
}

int PutMessageText(int first, std::string_view text)
{
    int line = first;
    while (!text.empty() && line < MessageLineCount) {
        size_t cut = text.size();
        if (cut > 65) {
            // A blank at index 65 still leaves a full line of 65 characters; a longer word without
            // a blank is cut at 65.
            cut = text.rfind(' ', 65);
            if (cut == std::string_view::npos || cut == 0)
                cut = 65;
        }
        MessageLines[line++] = text.substr(0, cut);
        text.remove_prefix(cut);
        while (!text.empty() && text[0] == ' ')
            text.remove_prefix(1);
    }
    return line;
}

void TellWriter(std::string_view text)
{
    MessageLines[PutMessageText(1, text)].Clear();
    ShowMessage(MessageKind::Alert, "");
}

void ShowFileFailure(std::string_view what, int error, std::string_view outcome)
{
    int line = PutMessageText(1, what);
    // Error 0 means there is no system reason to give, so that line is left out.
    if (error != 0) {
        std::string reason = "Reason: " + ErrorText(error) + ".";
        line = PutMessageText(line, reason);
    }
    if (!outcome.empty())
        line = PutMessageText(line, outcome);
    MessageLines[line].Clear();
    ShowMessage(MessageKind::Alert, "");
}

bool SaveToOwnFile()
{
    int64_t onDisk = 0;
    bool exists = FileStamp(ScriptPath, onDisk) == 0;
    // Any difference in the stamp asks, an older one too; a file that is gone is written without
    // asking.
    if (exists && onDisk != ScriptFileStamp) {
        int line = PutMessageText(1, std::string(DocumentName.View()) +
                                         " was changed by another program since you opened it.");
        line = PutMessageText(line, "Replace it with your script?");
        MessageLines[line].Clear();
        if (!AskYesNo(MessageKind::Alert))
            return false;
    }
    SaveScript(0);
    return LastSaveSucceeded;
}

void ResetFileState()
{
    ResetScriptFileState();
    ResetSavingState();
    ResetSettingsFileState();
    // The header's names are references to these fields, so they show the start-up values at once.
    gFileState = {};
}

} // namespace qm
