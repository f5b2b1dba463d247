// The writer's work survives the end of a running editor: a scene typed in a real terminal (tmux)
// is found in EXITSAVE.SCR after SIGSEGV, SIGTERM or SIGHUP, and the next normal start and end
// takes the file away again, keeping its script as a rescued file the writer is told about.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Shell(const std::string& command)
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

std::string ReadFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Waits up to five seconds for done() to hold.
template <typename F>
bool Eventually(F done)
{
    for (int i = 0; i < 100; ++i) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

class ExitSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (Shell("command -v tmux").empty())
            GTEST_SKIP() << "tmux is not installed";
        char pattern[] = "/tmp/qm-e2e-XXXXXX";
        dir = mkdtemp(pattern);
        socket = "qm-exitsave-" + std::to_string(getpid());
        env = "env XDG_STATE_HOME=" + (dir / "state").string() + " XDG_CONFIG_HOME=" + (dir / "config").string() +
              " HOME=" + dir.string() + " TERM=xterm-256color ";
    }
    void TearDown() override
    {
        if (!socket.empty())
            Shell("tmux -L " + socket + " kill-server 2>/dev/null");
        if (!dir.empty())
            fs::remove_all(dir);
    }
    std::string Tmux(const std::string& args) { return Shell("tmux -L " + socket + " " + args + " 2>&1"); }
    std::string Pane() { return Tmux("capture-pane -p -t qm"); }
    fs::path ExitSaveFile() const { return dir / "state" / "quillmark" / "EXITSAVE.SCR"; }

    fs::path dir;
    std::string socket;
    std::string env;
};

TEST_F(ExitSave, TheTypedSceneSurvivesTheEndOfTheProgramUntilTheNextNormalEnd)
{
    const struct {
        int signal;
        const char* name;
    } cases[] = {{SIGSEGV, "SEGV"}, {SIGTERM, "TERM"}, {SIGHUP, "HUP"}};
    for (const auto& c : cases) {
        // The pane stays after the program ends, so that what it wrote can be read.
        Tmux("new-session -d -s qm -x 80 -y 25 'sleep 600'");
        Tmux("set-option -t qm remain-on-exit on");
        Tmux("respawn-pane -k -t qm 'exec " + env + QM_BINARY + "'");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (Tmux("display-message -p -t qm '#{pane_dead}'").rfind("1", 0) == 0)
            GTEST_SKIP() << "the editor does not run in a terminal in this build:" << Pane();
        Tmux("send-keys -t qm -l 'INT. LIGHTHOUSE - NIGHT'");
        Tmux("send-keys -t qm Enter");
        Tmux("send-keys -t qm -l 'The lamp turns and turns.'");
        ASSERT_TRUE(Eventually([&] { return Pane().find("The lamp turns and turns.") != std::string::npos; }))
            << c.name << ":\n" << Pane();
        int pid = std::atoi(Tmux("list-panes -t qm -F '#{pane_pid}'").c_str());
        ASSERT_GT(pid, 0);
        ::kill(pid, c.signal);
        ASSERT_TRUE(Eventually([&] { return ReadFile(ExitSaveFile()).find("end\n") != std::string::npos; }))
            << c.name << ": no EXITSAVE.SCR";
        std::string saved = ReadFile(ExitSaveFile());
        EXPECT_NE(saved.find("INT. LIGHTHOUSE - NIGHT"), std::string::npos) << c.name << ":\n" << saved;
        EXPECT_NE(saved.find("The lamp turns and turns."), std::string::npos) << c.name << ":\n" << saved;
        Tmux("kill-server");

        // A normal start and end (a scripted run that acknowledges the message) takes it away.
        std::string keys = (dir / "ok.keys").string();
        std::ofstream(keys) << "<Enter>";
        EXPECT_EQ(std::system((env + QM_BINARY + " --play " + keys + " >/dev/null 2>&1").c_str()), 0) << c.name;
        EXPECT_FALSE(fs::exists(ExitSaveFile())) << c.name;
        int rescued = 0;
        for (const auto& f : fs::directory_iterator(ExitSaveFile().parent_path()))
            if (f.path().filename().string().rfind("rescued-", 0) == 0 && ReadFile(f.path()) == saved) {
                ++rescued;
                fs::remove(f.path());
            }
        EXPECT_EQ(rescued, 1) << c.name;
    }
}

} // namespace
