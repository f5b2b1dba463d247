// The editor in a real terminal (tmux): keys in the plain, modifyOtherKeys and CSI u forms,
// block marking, resize, fast typing, and the terminal given back after the program is killed.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "e2e/tmux_pane.h"

namespace qm::e2e {
namespace {

class Terminal : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TmuxPane::Available())
            GTEST_SKIP() << "tmux is not installed";
    }
    TmuxPane pane;
    // The editor running, with its status lines drawn.
    void StartEditor()
    {
        pane.StartEditor();
        ASSERT_TRUE(pane.PaneShows("Pg:1 of 1")) << pane.Pane();
    }
};

TEST_F(Terminal, KeysOfEveryProtocolReachTheEditor)
{
    const char* const rule = "\xE2\x95\x90\xE2\x95\x90\xE2\x95\x90\xE2\x95\x90";  // a locked page break
    struct Case {
        const char* what;
        std::string bytes;  // sent after a heading and "Hello"
        std::string shown;  // expected in the pane afterwards
    } cases[] = {
        {"Shift+Enter, CSI u", "\x1b[13;2u", rule},
        {"Shift+Enter, modifyOtherKeys", "\x1b[27;2;13~", rule},
        {"Alt+Enter for Shift+Enter", "\x1b\r", rule},
        {"Ctrl+Enter, CSI u", "\x1b[13;5uWorld", "         World"},
        {"Ctrl+Enter, modifyOtherKeys", "\x1b[27;5;13~World", "         World"},
        {"Ctrl+J, plain", "\nWorld", "         World"},
        {"Shift+Left, xterm", "\x1b[1;2D", "Block On <"},
        {"Shift+Right after Left, xterm", "\x1b[D\x1b[1;2C", "Block On ="},
        {"accented letter, UTF-8", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
    };
    for (const Case& c : cases) {
        StartEditor();
        pane.Type("INT. HOUSE");
        pane.Bytes("\r");
        pane.Type("Hello");
        ASSERT_TRUE(pane.PaneShows("Hello")) << c.what;
        pane.Bytes(c.bytes);
        EXPECT_TRUE(pane.PaneShows(c.shown)) << c.what << ":\n" << pane.Pane();
        EXPECT_EQ(pane.Pane().find("[13;"), std::string::npos) << c.what << ": a sequence was typed as text";
    }
}

TEST_F(Terminal, CtrlBackspaceDeletesTheWordInEveryForm)
{
    for (const std::string& bytes : {std::string("\x1b[127;5u"), std::string("\x1b[27;5;127~"), std::string("\b")}) {
        StartEditor();
        pane.Type("Keep this gone");
        ASSERT_TRUE(pane.PaneShows("Keep this gone"));
        pane.Bytes("\x1b[H");  // Home, then the word at the cursor goes
        pane.Bytes(bytes);
        EXPECT_TRUE(pane.PaneShows("         this gone")) << pane.Pane();
        EXPECT_EQ(pane.Pane().find("Keep"), std::string::npos) << pane.Pane();
    }
}

TEST_F(Terminal, AClickMovesTheCursorAndADragMarksABlock)
{
    StartEditor();
    pane.Type("The lamp turns.");
    ASSERT_TRUE(pane.PaneShows("         The lamp turns."));
    // A click on the "l" of "lamp" (screen column 14, row 2), released where it was pressed, and
    // words typed at once after it, in the same burst of bytes: the words go where the click put
    // the cursor.
    pane.Bytes("\x1b[<0;14;2M\x1b[<0;14;2mold ");
    EXPECT_TRUE(pane.PaneShows("The old lamp turns.")) << pane.Pane();
    // Pressing on "The" and dragging to "old" marks a block.
    pane.Bytes("\x1b[<0;10;2M\x1b[<32;13;2M\x1b[<32;16;2M");
    EXPECT_TRUE(pane.PaneShows("Block On")) << pane.Pane();
    pane.Bytes("\x1b[<0;16;2m");
}

TEST_F(Terminal, ASceneTypedScreenIsTheScreenOfTheSameKeysPlayed)
{
    StartEditor();
    pane.Type("INT. HOUSE - DAY");
    pane.Bytes("\r");
    pane.Type("John waits by the window.");
    ASSERT_TRUE(pane.PaneShows("John waits by the window.")) << pane.Pane();
    std::string keys = (pane.Dir / "scene.keys").string();
    std::ofstream(keys) << "INT. HOUSE - DAY<Enter>John waits by the window.";
    std::string played = Shell(pane.Env() + QM_BINARY + " --play " + keys + " --screen 2>&1");
    // The script window (rows 2 to 24) is the same; the status rows hold the clock.
    auto rows = [](const std::string& screen) {
        std::vector<std::string> out;
        size_t start = 0;
        while (start < screen.size()) {
            size_t end = screen.find('\n', start);
            std::string row = screen.substr(start, end - start);
            while (!row.empty() && row.back() == ' ')
                row.pop_back();
            out.push_back(row);
            start = end == std::string::npos ? screen.size() : end + 1;
        }
        out.resize(25);
        return std::vector<std::string>(out.begin() + 1, out.begin() + 24);
    };
    // The terminal settles once the editor has had its pause (recognition, pagination).
    EXPECT_TRUE(Eventually([&] { return rows(pane.Pane()) == rows(played); }));
    std::vector<std::string> typed = rows(pane.Pane()), expected = rows(played);
    for (size_t r = 0; r < typed.size(); ++r)
        EXPECT_EQ(typed[r], expected[r]) << "screen row " << r + 2;
}

TEST_F(Terminal, ATooSmallTerminalAsksToBeLargerAndResizeRedraws)
{
    StartEditor();
    pane.Type("Still here.");
    ASSERT_TRUE(pane.PaneShows("Still here."));
    pane.Tmux("resize-window -t qm -x 70 -y 20");
    EXPECT_TRUE(pane.PaneShows("needs a terminal of at least 80 x 25")) << pane.Pane();
    EXPECT_TRUE(pane.PaneShows("70 x 20")) << pane.Pane();
    pane.Tmux("resize-window -t qm -x 100 -y 30");
    EXPECT_TRUE(pane.PaneShows("Still here.")) << pane.Pane();
    EXPECT_EQ(pane.Pane().find("needs a terminal"), std::string::npos) << pane.Pane();
    pane.Type(" More.");
    EXPECT_TRUE(pane.PaneShows("Still here. More.")) << pane.Pane();
}

TEST_F(Terminal, TheTerminalIsGivenBackAfterEveryWayOut)
{
    const struct {
        int signal;
        const char* name;
    } cases[] = {{SIGTERM, "TERM"}, {SIGHUP, "HUP"}, {SIGSEGV, "SEGV"}, {SIGABRT, "ABRT"}};
    for (const auto& c : cases) {
        std::string modes = (pane.Dir / "modes").string();
        // The editor runs under a shell that reports the terminal's modes once it has ended.
        pane.Start(std::string(QM_BINARY) + "; stty -a > " + modes + "; echo ENDED; sleep 30");
        ASSERT_TRUE(pane.PaneShows("Pg:1 of 1")) << c.name << '\n' << pane.Pane();
        EXPECT_EQ(pane.Format("#{alternate_on}#{mouse_any_flag}#{mouse_sgr_flag}"), "111\n") << c.name;
        pane.Type("Saved words.");
        ASSERT_TRUE(pane.PaneShows("Saved words."));
        int editor = pane.ChildPid();
        ASSERT_GT(editor, 0) << c.name;
        ::kill(editor, c.signal);
        ASSERT_TRUE(Eventually([&] { return pane.History().find("ENDED") != std::string::npos; }))
            << c.name << '\n' << pane.History();
        std::string stty = ReadFile(modes);
        ASSERT_NE(stty.find("speed"), std::string::npos) << c.name << ": no modes reported";
        for (const std::string mode : {"icanon", "echo", "isig", "icrnl", "opost", "ixon"})
            EXPECT_EQ(stty.find("-" + mode + " "), std::string::npos) << c.name << ": " << mode << " is off\n" << stty;
        EXPECT_EQ(pane.Format("#{alternate_on}#{mouse_any_flag}#{mouse_sgr_flag}#{cursor_flag}"), "0001\n")
            << c.name;
    }
}

TEST_F(Terminal, CtrlZSuspendsToTheShellAndFgRedraws)
{
    pane.Start("exec env PS1=PROMPT: bash --norc -i");  // a shell with job control
    ASSERT_TRUE(pane.PaneShows("PROMPT:")) << pane.Pane();
    pane.Type(QM_BINARY);
    pane.Bytes("\r");
    ASSERT_TRUE(pane.PaneShows("Pg:1 of 1")) << pane.Pane();
    pane.Type("Before the pause.");
    ASSERT_TRUE(pane.PaneShows("Before the pause."));
    pane.Bytes("\x1a");  // Ctrl+Z
    EXPECT_TRUE(pane.PaneShows("Stopped")) << pane.Pane();
    EXPECT_EQ(pane.Format("#{alternate_on}#{mouse_any_flag}#{cursor_flag}"), "001\n");
    pane.Type("fg");
    pane.Bytes("\r");
    EXPECT_TRUE(pane.PaneShows("Before the pause.")) << pane.Pane();
    EXPECT_TRUE(pane.PaneShows("Pg:1 of 1")) << pane.Pane();
    EXPECT_EQ(pane.Format("#{alternate_on}#{mouse_any_flag}"), "11\n");
    pane.Type(" After.");
    EXPECT_TRUE(pane.PaneShows("Before the pause. After.")) << pane.Pane();
}

TEST_F(Terminal, TwoThousandFastKeysLoseNoneAndLeaveTheScriptOfThePlayedKeys)
{
    // Every word differs and the last one occurs nowhere else, so that seeing it on the screen
    // means that every key before it has been taken.
    const std::string last = " ZZZ";
    std::string text;
    for (int i = 0; text.size() < 2000; ++i)
        text += "w" + std::to_string(i) + " ";
    text.resize(2000 - last.size());
    text += last;
    StartEditor();
    for (size_t i = 0; i < text.size(); i += 500)
        pane.Type(text.substr(i, 500));
    ASSERT_TRUE(pane.PaneShows("ZZZ")) << pane.Pane();
    ::kill(pane.Pid(), SIGTERM);  // saves the open script as ExitSave
    std::filesystem::path saved = pane.StateDir() / "EXITSAVE.SCR";
    ASSERT_TRUE(Eventually([&] { return ReadFile(saved).find("\nend\n") != std::string::npos; }));
    std::string typed = ReadFile(saved);
    pane.NewRun();  // the played run starts clean, without the crash save to rescue

    std::string keys = (pane.Dir / "fast.keys").string();
    std::ofstream(keys) << text;
    std::string played = (pane.Dir / "played.scr").string();
    Shell(pane.Env() + QM_BINARY + " --play " + keys + " --save " + played + " >/dev/null 2>&1");
    auto elements = [](const std::string& file) { return file.substr(file.find("\nelements\n")); };
    ASSERT_NE(ReadFile(played).find("\nelements\n"), std::string::npos);
    ASSERT_NE(typed.find("\nelements\n"), std::string::npos) << typed;
    EXPECT_EQ(elements(typed), elements(ReadFile(played)));
}

} // namespace
} // namespace qm::e2e
