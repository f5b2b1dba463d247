// Choosing and locking the work directory, and rescuing what a run that did not end normally
// left in a work directory no running Quillmark holds.
#include "files/work_directory.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string_view>

#include "dialogs/dialogs.h"
#include "files/document.h"
#include "model/program_state.h"
#include "platform/file_store.h"
#include "platform/runtime.h"

namespace qm {

static constexpr std::string_view ExitSaveFile = "EXITSAVE.SCR";
static constexpr std::string_view InstancePrefix = "instance-";
// More Quillmarks than this at once find every directory held and work in a private one.
static constexpr int MostInstances = 99;

// A headless run works in a directory of its own, made afresh, where no crash save of the
// writer's lies and from which its own work files are cleared at its end.
static void ChoosePrivateWorkDirectory()
{
    std::string dir;
    if (MakePrivateDirectory("quillmark-play", dir) == 0)
        WorkDirectory = std::string_view(dir);
}

// The writer's work directory, where the first running Quillmark keeps its work files.
static std::string FirstWorkDirectory()
{
    const char* state = GetEnvironment("XDG_STATE_HOME");
    const char* home = GetEnvironment("HOME");
    if (state && state[0] == '/')
        return std::string(state) + "/quillmark";
    if (home && home[0])
        return std::string(home) + "/.local/state/quillmark";
    return "/tmp/quillmark";
}

static std::string InstanceDirectory(const std::string& first, int n)
{
    return n == 1 ? first : first + "/" + std::string(InstancePrefix) + std::to_string(n);
}

void ChooseWorkDirectory()
{
    if (HeadlessRun) {
        if (WorkDirectory.Empty())
            ChoosePrivateWorkDirectory();
        return;
    }
    std::string first = FirstWorkDirectory();
    for (int n = 1; n <= MostInstances; ++n) {
        std::string dir = InstanceDirectory(first, n);
        MakeDirectories(dir.c_str());
        // A directory where no lock can be taken at all (a file system without locks) is used
        // unlocked: no other directory would fare better.
        if (LockDirectory(dir) != EWOULDBLOCK) {
            WorkDirectory = std::string_view(dir);
            return;
        }
    }
    ChoosePrivateWorkDirectory();
}

std::string ExitSavePath()
{
    if (WorkDirectory.Empty())
        ChooseWorkDirectory();
    return std::string(WorkDirectory.View()) + "/" + std::string(ExitSaveFile);
}

// The name of the work file of document `number` (0 or 1).
static std::string WorkFileName(uint8_t number) { return number == 0 ? "DOC1" : "DOC2"; }

std::string WorkFilePath(uint8_t number)
{
    if (WorkDirectory.Empty())
        ChooseWorkDirectory();
    return std::string(WorkDirectory.View()) + "/" + WorkFileName(number);
}

// Moves a file left by an earlier run to rescued-STAMP.scr beside it; "" when it could not.
static std::string MoveAside(const std::string& dir, const std::string& from)
{
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::string to = dir + "/rescued-" + stamp + ".scr";
    for (int n = 2; FileExists(to.c_str()); ++n)
        to = dir + "/rescued-" + stamp + "-" + std::to_string(n) + ".scr";
    return std::rename(from.c_str(), to.c_str()) == 0 ? to : "";
}

struct Rescued {
    std::string Path;
    const char* Was;  // what it was to the writer
};

static const char* const CrashSaveWas = "The script you were in:";

static void RescueFrom(const std::string& dir, std::vector<Rescued>& rescued)
{
    const struct {
        std::string From;
        const char* Was;
    } left[] = {{dir + "/" + std::string(ExitSaveFile), CrashSaveWas},
                {dir + "/" + WorkFileName(0), "Document 1, which you had put aside:"},
                {dir + "/" + WorkFileName(1), "Document 2, which you had put aside:"}};
    for (const auto& l : left) {
        if (!FileExists(l.From.c_str()))
            continue;
        std::string to = MoveAside(dir, l.From);
        if (!to.empty())
            rescued.push_back({to, l.Was});
    }
}

// The work directories other running Quillmarks may hold: the first one and the instance
// directories inside it.
static std::vector<std::string> OtherWorkDirectories()
{
    std::string first = FirstWorkDirectory();
    std::vector<std::string> dirs;
    if (first != WorkDirectory.View())
        dirs.push_back(first);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(first, error)) {
        std::string dir = entry.path().string();
        if (entry.path().filename().string().rfind(InstancePrefix, 0) == 0 && dir != WorkDirectory.View() &&
            entry.is_directory(error))
            dirs.push_back(dir);
    }
    return dirs;
}

static void TellRescued(const std::vector<Rescued>& rescued)
{
    bool one = rescued.size() == 1;
    int line;
    if (one && rescued[0].Was == CrashSaveWas) {
        line = PutMessageText(1, "Quillmark did not end normally last time. The script open then was saved as:");
        line = PutMessageText(line, rescued[0].Path);
    } else {
        line = PutMessageText(1, "Quillmark did not end normally last time. Its scripts were kept:");
        for (const Rescued& r : rescued) {
            line = PutMessageText(line, r.Was);
            line = PutMessageText(line, r.Path);
        }
    }
    line = PutMessageText(line, one ? "Open it with File, Open to go on with it."
                                    : "Open them with File, Open (Ctrl-W gives you a second document) to go on with them.");
    MessageLines[line].Clear();
    ShowMessage(MessageKind::Alert, "");
}

std::vector<std::string> RescueWorkFiles()
{
    std::vector<Rescued> rescued;
    if (WorkDirectory.Empty())
        ChooseWorkDirectory();
    RescueFrom(std::string(WorkDirectory.View()), rescued);
    // A headless run keeps out of the writer's work directories.
    if (!HeadlessRun)
        for (const std::string& dir : OtherWorkDirectories()) {
            // Only a directory no running Quillmark holds; it is held while its files move.
            if (LockDirectory(dir) != 0)
                continue;
            RescueFrom(dir, rescued);
            UnlockDirectory(dir);
        }
    std::vector<std::string> paths;
    for (const Rescued& r : rescued)
        paths.push_back(r.Path);
    if (!rescued.empty())
        TellRescued(rescued);
    return paths;
}

} // namespace qm
