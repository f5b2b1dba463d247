// Opening a script file: a missing file starts a new script that will be saved there; a file
// that cannot be read or is not a sound script is refused with its name, the line and the
// fault, and the script open before stays as it was.
#include <cerrno>
#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "display/display.h"
#include "features/feature_calls.h"
#include "files/document.h"
#include "files/script_file.h"
#include "model/program_state.h"
#include "platform/file_store.h"
#include "platform/heap.h"

namespace qm {

void RefuseScriptFile(const char* path, uint32_t faultLine, std::string_view what)
{
    int line = PutMessageText(1, std::string("Unable to open ") + path + ":");
    std::string where = faultLine ? "Line " + std::to_string(faultLine) + ": " : std::string();
    line = PutMessageText(line, where + std::string(what) + ".");
    line = PutMessageText(line, "Nothing was opened; your script is as it was.");
    MessageLines[line].Clear();
    ShowMessage(MessageKind::Alert, "");
}

void RefuseUnreadableFile(const char* path, int error)
{
    std::string outcome = "Your script is as it was.";
    if (error == EFBIG)
        outcome = "A script can be at most " + std::to_string(HeapBudget() / (1024 * 1024)) +
                  " MB (the setting memory.heap_budget). " + outcome;
    ShowFileFailure(std::string("Unable to open ") + path + "!", error, outcome);
}

// The script opened, but some of its settings could not be used: the writer hears which.
static void TellUnusedSettings(const char* path, const std::vector<ScriptFault>& unused)
{
    if (unused.empty())
        return;
    int line = PutMessageText(1, std::string("Some settings of ") + path + " were not used:");
    for (size_t i = 0; i < unused.size() && line < 9; ++i)
        line = PutMessageText(line, "Line " + std::to_string(unused[i].Line) + ": " + unused[i].What + ".");
    if (line >= 9 && unused.size() > 1)
        MessageLines[line++] = "...";
    line = PutMessageText(line, "The rest of the script opened; saving it writes the settings in force.");
    MessageLines[line].Clear();
    ShowMessage(MessageKind::Alert, "");
}

bool OpenScriptFile(const char* path)
{
    std::string text;
    int error = ReadWholeFile(path, text);
    if (error == ENOENT) {
        StartNewScript();
        SetScriptPath(path);
        RestartTimers();
        return true;
    }
    if (error != 0) {
        RefuseUnreadableFile(path, error);
        return false;
    }
    ScriptFault fault;
    std::vector<ScriptFault> unused;
    if (!ReadScriptText(text, fault, &unused)) {
        RefuseScriptFile(path, fault.Line, fault.What);
        return false;
    }
    SetScriptPath(path);
    ForeignFileWriter = nullptr;
    FileStamp(path, ScriptFileStamp);
    MarkScriptSaved();
    RestartTimers();
    TellUnusedSettings(path, unused);
    return true;
}

} // namespace qm
