// The open document's file, the work directory and the change fingerprint.
#include "files/document.h"

#include <cstdio>
#include <cstring>
#include <ctime>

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
#include "platform/runtime.h"

namespace qm {

char ScriptPath[PathSize];
int64_t ScriptFileStamp = 0;
uint64_t SavedScriptHash = 0;
bool LastSaveSucceeded = false;
std::string (*ForeignFileWriter)() = nullptr;

static constexpr std::string_view ExitSaveName = "ExitSave";
static constexpr std::string_view ExitSaveFile = "EXITSAVE.SCR";

const char* FileNameOf(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

void SetScriptPath(const char* path)
{
    std::strncpy(ScriptPath, path, PathSize - 1);
    ScriptPath[PathSize - 1] = '\0';
    DocumentName = FileNameOf(ScriptPath);
}

// A headless run works in a directory of its own, made afresh, where no crash save of the
// writer's lies and from which its own work files are cleared at its end.
static void ChoosePrivateWorkDirectory()
{
    std::string dir;
    if (MakePrivateDirectory("quillmark-play", dir) == 0)
        WorkDirectory = std::string_view(dir);
}

void ChooseWorkDirectory()
{
    if (HeadlessRun) {
        if (WorkDirectory.Empty())
            ChoosePrivateWorkDirectory();
        return;
    }
    std::string dir;
    const char* state = GetEnvironment("XDG_STATE_HOME");
    const char* home = GetEnvironment("HOME");
    if (state && state[0] == '/')
        dir = std::string(state) + "/quillmark";
    else if (home && home[0])
        dir = std::string(home) + "/.local/state/quillmark";
    else
        dir = "/tmp/quillmark";
    MakeDirectories(dir.c_str());
    WorkDirectory = std::string_view(dir);
}

std::string ExitSavePath()
{
    if (WorkDirectory.Empty())
        ChooseWorkDirectory();
    return std::string(WorkDirectory.View()) + "/" + std::string(ExitSaveFile);
}

bool DocumentIsExitSave() { return DocumentName == ExitSaveName; }

std::string WorkFilePath(uint8_t number)
{
    if (WorkDirectory.Empty())
        ChooseWorkDirectory();
    return std::string(WorkDirectory.View()) + (number == 0 ? "/DOC1" : "/DOC2");
}

// Moves a file left by an earlier run to rescued-STAMP.scr beside it; "" when it could not.
static std::string MoveAside(const std::string& from)
{
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::string to = std::string(WorkDirectory.View()) + "/rescued-" + stamp + ".scr";
    for (int n = 2; FileExists(to.c_str()); ++n)
        to = std::string(WorkDirectory.View()) + "/rescued-" + stamp + "-" + std::to_string(n) + ".scr";
    return std::rename(from.c_str(), to.c_str()) == 0 ? to : "";
}

std::vector<std::string> RescueWorkFiles()
{
    struct Left {
        std::string From;
        const char* Was;  // what it was to the writer
    } left[] = {{ExitSavePath(), "The script you were in:"},
                {WorkFilePath(0), "Document 1, which you had put aside:"},
                {WorkFilePath(1), "Document 2, which you had put aside:"}};
    std::vector<std::string> rescued;
    std::vector<const char*> was;
    for (const Left& l : left) {
        if (!FileExists(l.From.c_str()))
            continue;
        std::string to = MoveAside(l.From);
        if (to.empty())
            continue;
        rescued.push_back(to);
        was.push_back(l.Was);
    }
    if (rescued.empty())
        return rescued;
    bool one = rescued.size() == 1;
    int line;
    if (one && was[0] == left[0].Was) {
        line = PutMessageText(1, "Quillmark did not end normally last time. The script open then was saved as:");
        line = PutMessageText(line, rescued[0]);
    } else {
        line = PutMessageText(1, "Quillmark did not end normally last time. Its scripts were kept:");
        for (size_t i = 0; i < rescued.size(); ++i) {
            line = PutMessageText(line, was[i]);
            line = PutMessageText(line, rescued[i]);
        }
    }
    line = PutMessageText(line, one ? "Open it with File, Open to go on with it."
                                    : "Open them with File, Open (Ctrl-W gives you a second document) to go on with them.");
    MessageLines[line].Clear();
    ShowMessage(MessageKind::Alert, "");
    return rescued;
}

DocumentFile OpenDocumentFile()
{
    return {ScriptPath, DocumentName, ScriptFileStamp, SavedScriptHash, ForeignFileWriter};
}

void ReturnDocumentFile(const DocumentFile& file)
{
    SetScriptPath(file.Path.c_str());
    DocumentName = file.Name;
    ScriptFileStamp = file.Stamp;
    SavedScriptHash = file.SavedHash;
    ForeignFileWriter = file.Writer;
}

// FNV-1a over the file text: two scripts with the same text are the same script.
static uint64_t Fingerprint(const std::string& text)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

bool ScriptChanged() { return Fingerprint(WriteScriptText()) != SavedScriptHash; }
void MarkScriptSaved() { SavedScriptHash = Fingerprint(WriteScriptText()); }

void StartNewScript()
{
    ForgetElementReferences();
    NewScriptList();
    UseDefaultScriptSettings();
    ScriptPath[0] = '\0';
    ScriptFileStamp = 0;
    ForeignFileWriter = nullptr;
    DocumentName = "Untitled";
    PagesStale = GroupsStale = StructureChanged = ScreenStale = 1;
    MarkScriptSaved();
}

int PutMessageText(int first, std::string_view text)
{
    int line = first;
    while (!text.empty() && line < MessageLineCount) {
        size_t cut = text.size();
        if (cut > 65) {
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
    ScriptPath[0] = '\0';
    ScriptFileStamp = 0;
    SavedScriptHash = 0;
    LastSaveSucceeded = false;
    ForeignFileWriter = nullptr;
}

} // namespace qm
