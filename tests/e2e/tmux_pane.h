// The built editor in a real terminal: a tmux server of its own, one pane that stays after the
// program ends, keys sent as the bytes a terminal would send, and the pane read back.
#pragma once
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <thread>
#include <unistd.h>

namespace qm::e2e {

inline std::string Shell(const std::string& command)
{
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, p)) > 0)
            out.append(buffer, n);
        pclose(p);
    }
    return out;
}

inline std::string ReadFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Waits for done() to hold: up to half a minute, as a loaded machine running a sanitizer build
// may take its time to start a terminal and the editor in it.
template <typename F>
bool Eventually(F done)
{
    for (int i = 0; i < 600; ++i) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

class TmuxPane {
public:
    std::filesystem::path Dir;

    TmuxPane()
    {
        char pattern[] = "/tmp/qm-term-XXXXXX";
        Dir = mkdtemp(pattern);
        NewRun();
    }
    // Each run has work files of its own, so that what one run leaves behind (a crash save)
    // does not greet the next, and a tmux server of its own: the last run's server is ended and
    // never asked again, however long it takes to go.
    void NewRun()
    {
        NewServer();
        std::filesystem::path home = Dir / ("run" + std::to_string(runs));
        state = home / "state";
        env = "env XDG_STATE_HOME=" + state.string() + " XDG_CONFIG_HOME=" + (home / "config").string() +
              " HOME=" + home.string() + " TERM=xterm-256color ";
    }
    // A tmux server of its own for the next start, the last one ended.
    void NewServer()
    {
        if (runs > 0)
            EndServer();
        ++runs;
        socket = (Dir / ("tmux" + std::to_string(runs))).string();
    }
    std::filesystem::path StateDir() const { return state / "quillmark"; }
    ~TmuxPane()
    {
        EndServer();
        std::error_code ignored;
        std::filesystem::remove_all(Dir, ignored);
    }
    static bool Available() { return !Shell("command -v tmux").empty(); }

    std::string Tmux(const std::string& args) { return Shell("tmux -S '" + socket + "' -f /dev/null " + args + " 2>&1"); }
    // Starts command (run by sh, with the test's environment) in a fresh 80 x 25 pane.
    void Start(const std::string& command, int columns = 80, int rows = 25)
    {
        NewRun();
        StartHere(command, columns, rows);
    }
    // Starts command again with the last run's home and work files, as the writer's next start.
    void StartAgain(const std::string& command)
    {
        NewServer();
        StartHere(command, 80, 25);
    }
    void StartHere(const std::string& command, int columns, int rows)
    {
        Tmux("new-session -d -s qm -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " 'sleep 600'");
        Tmux("set-option -t qm remain-on-exit on");
        Tmux("respawn-pane -k -t qm \"exec " + env + "sh -c '" + command + "'\"");
    }
    void StartEditor() { Start(std::string("exec ") + QM_BINARY); }
    // Sends text as typed characters.
    void Type(const std::string& text) { Tmux("send-keys -t qm -l '" + text + "'"); }
    // Sends raw bytes, as a terminal sends an escape sequence.
    void Bytes(const std::string& bytes)
    {
        std::string hex;
        char buffer[4];
        for (unsigned char c : bytes) {
            std::snprintf(buffer, sizeof buffer, " %02x", c);
            hex += buffer;
        }
        Tmux("send-keys -t qm -H" + hex);
    }
    std::string Pane() { return Tmux("capture-pane -p -t qm"); }
    // The pane with what scrolled off it.
    std::string History() { return Tmux("capture-pane -p -S -200 -t qm"); }
    bool PaneShows(const std::string& text)
    {
        return Eventually([&] { return Pane().find(text) != std::string::npos; });
    }
    std::string Format(const std::string& format) { return Tmux("display-message -p -t qm '" + format + "'"); }
    int Pid() { return std::atoi(Tmux("list-panes -t qm -F '#{pane_pid}'").c_str()); }
    // The program that the pane's shell runs (started as "program; more commands"), 0 if none.
    int ChildPid()
    {
        int pid = Pid();
        return std::atoi(ReadFile(Proc(pid) + "/task/" + std::to_string(pid) + "/children").c_str());
    }
    std::string Env() const { return env; }

private:
    // Ends the tmux server and waits until the programs of its panes have ended too (an editor
    // told of the hang-up still saves its script), so that nothing writes into a run's directory
    // once the next run or the clean-up has begun.
    void EndServer()
    {
        std::vector<int> programs;
        std::istringstream panes(Tmux("list-panes -a -F '#{pane_pid}'"));
        for (int pid; panes >> pid;) {
            programs.push_back(pid);
            std::istringstream children(ReadFile(Proc(pid) + "/task/" + std::to_string(pid) + "/children"));
            for (int child; children >> child;)
                programs.push_back(child);
        }
        Tmux("kill-server");
        Eventually([&] {
            for (int pid : programs) {
                std::string stat = ReadFile(Proc(pid) + "/stat");
                if (!stat.empty() && stat.find(") Z ") == std::string::npos)
                    return false;
            }
            return true;
        });
    }
    static std::string Proc(int pid) { return "/proc/" + std::to_string(pid); }

    std::string socket;
    std::string env;
    std::filesystem::path state;
    int runs = 0;
};

} // namespace qm::e2e
