// Two scripts open at once: Ctrl-W (Shift-F3) goes between them, each keeps its text, cursor,
// file and undo steps, the clipboard is shared, an empty second document closes back to the
// first, and the end of the program, normal or not, keeps the work of both.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "features/feature_calls.h"
#include "files/document.h"
#include "files/script_file.h"
#include "files/work_directory.h"
#include "interchange/script_exchange.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "platform/end_signals.h"
#include "platform/file_store.h"
#include "shell/reset_state.h"
#include "shell/shell.h"
#include "support/private_dir.h"
#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

class SecondDocument : public ::testing::Test {
protected:
    // Writes the two files afresh, from a program just started: a document one run put aside
    // is not there to refuse them.
    void SetUp() override
    {
        ResetAllState();
        test::BuildScript({{Type::SceneHeading, "INT. HOUSE - DAY"}, {Type::Action, "Rain."}});
        ASSERT_TRUE(SaveScriptAs(one.c_str()));
        test::BuildScript({{Type::SceneHeading, "EXT. YARD - NIGHT"}, {Type::Action, "Wind."}});
        ASSERT_TRUE(SaveScriptAs(two.c_str()));
        StartNewScript();
    }
    void TearDown() override { ClearWorkDirectory(); }
    // The work directory is the test process's own: what one test leaves there is not the next one's.
    static void ClearWorkDirectory()
    {
        fs::path work(WorkFilePath(0));
        for (const auto& f : fs::directory_iterator(work.parent_path()))
            fs::remove(f.path());
    }
    static std::vector<std::string> TextsOf(const std::vector<std::string>& elements)
    {
        std::vector<std::string> texts;
        for (const std::string& e : elements)
            texts.push_back(e.substr(e.rfind('\t') + 1));
        return texts;
    }
    std::string Bottom() const { return world.Row(24); }
    // Opens file one in the first document and file two in the second, then goes back to the first.
    std::string OpenBoth() const { return "<C-w><Esc>o" + two.string() + "<Enter><C-w>"; }

    test::Scenario world;
    test::PrivateDir dir{"qm-docs"};
    fs::path one = dir / "one.scr", two = dir / "two.scr";
};

using Texts = std::vector<std::string>;

TEST_F(SecondDocument, EachDocumentKeepsItsScriptCursorAndNumber)
{
    struct Case {
        const char* keys;
        Texts texts;          // the open document at the end
        const char* number;   // as the bottom row gives it
        const char* name;
    } cases[] = {
        {"INT. HOUSE - DAY<Enter>John waits.", {"INT. HOUSE - DAY", "John waits."}, "Doc:1", "Untitled"},
        {"INT. HOUSE - DAY<Enter>John waits.<C-w>", {" "}, "Doc:2", "Untitled"},
        {"INT. HOUSE - DAY<Enter>John waits.<C-w>EXT. YARD - NIGHT<Enter>Wind.", {"EXT. YARD - NIGHT", "Wind."},
         "Doc:2", "Untitled"},
        // Back in the first, the cursor is where it was: typing goes on at the end of the action.
        {"INT. HOUSE - DAY<Enter>John waits.<C-w>EXT. YARD - NIGHT<Enter>Wind.<C-w> Long.",
         {"INT. HOUSE - DAY", "John waits. Long."}, "Doc:1", "Untitled"},
        // Shift-F3 is the same key; in the middle of a text the cursor comes back there too.
        {"INT. HOUSE - DAY<Enter>John waits.<Left><Left><Left><Left><Left><Left><S-F3>Wind.<S-F3>often ",
         {"INT. HOUSE - DAY", "John often waits."}, "Doc:1", "Untitled"},
        {"INT. HOUSE - DAY<Enter>John waits.<C-w>Wind.<C-w><C-w>, again", {"Wind., again"}, "Doc:2", "Untitled"},
    };
    for (const Case& c : cases) {
        test::Scenario run;
        run.Play(c.keys);
        EXPECT_EQ(TextsOf(run.Elements()), c.texts) << c.keys;
        EXPECT_NE(run.Row(24).find(c.number), std::string::npos) << c.keys << "\n" << run.Row(24);
        EXPECT_NE(run.Row(24).find(c.name), std::string::npos) << c.keys << "\n" << run.Row(24);
        ClearWorkDirectory();
    }
}

// The window comes back as it was left, not with the cursor's element moved to the top.
TEST_F(SecondDocument, TheWindowComesBackAsItWasLeft)
{
    std::vector<test::ElementFields> longScript;
    for (int scene = 1; scene <= 30; ++scene) {
        for (ElementType type : {Type::SceneHeading, Type::Action}) {
            ElementFormat f = test::FormatOf(type);
            std::string text = type == Type::Action ? "Scene " + std::to_string(scene) + " happens."
                                                    : "INT. ROOM " + std::to_string(scene) + " - DAY";
            longScript.push_back({type, f.LeftMargin, f.RightMargin, f.Spacing, f.StyleCode, PlainNameSuffix, text});
        }
    }
    test::BuildScript(longScript);
    ASSERT_TRUE(SaveScriptAs(one.c_str()));
    for (const char* moves : {"<C-PgDn><Up><Up><Up>", "<C-PgDn><PgUp><Up>", "<Down><Down><Down>"}) {
        test::Scenario left, back;
        ASSERT_TRUE(left.LoadScript(one.c_str()));
        left.Play(std::string(moves));
        ASSERT_TRUE(back.LoadScript(one.c_str()));
        back.Play(std::string(moves) + "<C-w>Other.<C-w>");
        for (int row = 2; row <= 23; ++row)
            EXPECT_EQ(back.Row(row), left.Row(row)) << moves << ", row " << row << ":\n" << back.Screen();
        ClearWorkDirectory();
    }
}

TEST_F(SecondDocument, FilesBelongToTheirDocuments)
{
    ASSERT_TRUE(world.LoadScript(one.c_str()));
    // The first has one.scr; the second opens two.scr; saving in each writes its own file.
    world.Play(OpenBoth() + "X<Esc>s<C-w>Y<Esc>s");
    EXPECT_NE(test::FileContents(one).find("XINT. HOUSE - DAY"), std::string::npos) << test::FileContents(one);
    EXPECT_NE(test::FileContents(two).find("YEXT. YARD - NIGHT"), std::string::npos) << test::FileContents(two);
    EXPECT_EQ(test::FileContents(one).find("YEXT"), std::string::npos);
    EXPECT_NE(Bottom().find("two.scr"), std::string::npos) << Bottom();
    EXPECT_NE(Bottom().find("Doc:2"), std::string::npos) << Bottom();
}

// Locked pages and scenes and revision marking are the script's own: they go aside with it.
TEST_F(SecondDocument, TheScriptsOwnSettingsGoWithIt)
{
    test::BuildScript({{Type::SceneHeading, "INT. HOUSE - DAY"}, {Type::Action, "Rain."}});
    gSettings.PagesLocked = gSettings.ScenesLocked = gSettings.RevisionMarking = true;
    ASSERT_TRUE(SaveScriptAs(one.c_str()));
    gSettings.PagesLocked = gSettings.ScenesLocked = gSettings.RevisionMarking = false;  // a new script's
    struct Case {
        const char* keys;
        bool locked;  // what is in force at the end
    } cases[] = {{"", true}, {"<C-w>", false}, {"<C-w>X<C-w>", true}, {"<C-w>X<C-w><C-w>", false}};
    for (const Case& c : cases) {
        test::Scenario run;
        // Opened after the start, as the command line's FILE is: a new script takes the writer's
        // settings, not this one's.
        run.Run(c.keys, [this] {
            StartUp();
            ASSERT_TRUE(OpenScriptFile(one.c_str()));
            MainLoop();
        });
        EXPECT_EQ(gSettings.PagesLocked, c.locked) << c.keys;
        EXPECT_EQ(gSettings.ScenesLocked, c.locked) << c.keys;
        EXPECT_EQ(gSettings.RevisionMarking, c.locked) << c.keys;
        ClearWorkDirectory();
    }
}

TEST_F(SecondDocument, TheClipboardIsSharedAndTheUndoStepsAreNot)
{
    struct Case {
        const char* what;
        std::string keys;
        Texts texts;
    } cases[] = {
        // The heading of the first marked and copied (F10, Copy), pasted into the second.
        {"copy and paste", "<C-PgUp><Home><S-End><F10>c<C-w><C-PgUp><C-v>", {"INT. HOUSE - DAY", "EXT. YARD - NIGHT", "Wind."}},
        // Cut in the second, pasted in the first.
        {"cut and paste", "<C-w><C-PgUp><C-x><C-w><C-PgUp><C-v>", {"EXT. YARD - NIGHT", "INT. HOUSE - DAY", "Rain."}},
        // Undo in the first takes back the first's change, not the second's, which stays.
        {"undo in the first", "X<C-w>Y<C-w><A-z>", {"INT. HOUSE - DAY", "Rain."}},
        {"undo in the second", "X<C-w>Y<A-z><C-w>", {"XINT. HOUSE - DAY", "Rain."}},
        {"undo in the second after the first", "X<C-w>Y<C-w><A-z><C-w><A-z>", {"EXT. YARD - NIGHT", "Wind."}},
        // Nothing of the second's steps is left to undo in the first.
        {"no steps of the other", "<C-w>Y<C-w><A-z>X", {"XINT. HOUSE - DAY", "Rain."}},
    };
    for (const Case& c : cases) {
        test::Scenario run;
        ASSERT_TRUE(run.LoadScript(one.c_str()));
        run.Play(OpenBoth() + c.keys);
        EXPECT_EQ(TextsOf(run.Elements()), c.texts) << c.what;
        ClearWorkDirectory();
    }
}

TEST_F(SecondDocument, AnEmptySecondDocumentClosesBackToTheFirst)
{
    struct Case {
        const char* keys;
        const char* number;
        Texts texts;
    } cases[] = {
        {"Rain.<C-w><C-w>", "Doc:1", {"Rain."}},
        {"Rain.<C-w>Wind.<BS><BS><BS><BS><BS><C-w>", "Doc:1", {"Rain."}},
        // A second document with text is switched to and from, not closed.
        {"Rain.<C-w>Wind.<C-w><C-w>", "Doc:2", {"Wind."}},
        // The first document is never closed by the key, empty or not.
        {"<C-w>", "Doc:2", {" "}},
        // Closed, the second starts afresh the next time.
        {"Rain.<C-w><C-w><C-w>", "Doc:2", {" "}},
    };
    for (const Case& c : cases) {
        test::Scenario run;
        run.Play(c.keys);
        EXPECT_NE(run.Row(24).find(c.number), std::string::npos) << c.keys << "\n" << run.Row(24);
        EXPECT_EQ(TextsOf(run.Elements()), c.texts) << c.keys;
        ClearWorkDirectory();
    }
}

// Exit asks about both documents, the open one first; the one put aside is shown for its question.
// A writer who stays goes on typing (the Z after the answers).
TEST_F(SecondDocument, ExitAsksAboutTheChangesOfBoth)
{
    const std::string keys = OpenBoth() + "X<C-w>Y<C-w><Esc>x";
    struct Case {
        const char* answers;
        bool oneSaved, twoSaved;
        const char* stays;   // the document the writer stays in; null when the program ends
        const char* typed;   // what the Z went into
    } cases[] = {
        {"yy", true, true, nullptr, nullptr},
        {"yny", true, false, nullptr, nullptr},
        {"nyy", false, true, nullptr, nullptr},
        {"nn", false, false, "Doc:1", "XZINT. HOUSE - DAY"},   // nothing asked of the second
        {"ynn", true, false, "Doc:2", "YZEXT. YARD - NIGHT"},  // the second, which the question was about
    };
    for (const Case& c : cases) {
        test::Scenario run;
        ASSERT_TRUE(run.LoadScript(one.c_str()));
        EXPECT_EQ(run.Play(keys + c.answers + "Z"), 0) << c.answers;
        EXPECT_EQ(test::FileContents(one).find("XINT. HOUSE") != std::string::npos, c.oneSaved) << c.answers;
        EXPECT_EQ(test::FileContents(two).find("YEXT. YARD") != std::string::npos, c.twoSaved) << c.answers;
        std::vector<std::string> texts = TextsOf(run.Elements());
        if (c.stays) {
            EXPECT_NE(run.Row(24).find(c.stays), std::string::npos) << c.answers << "\n" << run.Row(24);
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts[0], c.typed) << c.answers;
        } else {
            for (const std::string& t : texts)
                EXPECT_EQ(t.find('Z'), std::string::npos) << c.answers << ": the program went on";
        }
        ClearWorkDirectory();
        SetUp();
    }
    // While the second is asked about, it is the one on the screen.
    test::Scenario run;
    ASSERT_TRUE(run.LoadScript(one.c_str()));
    run.Play(keys + "y");
    std::string screen = run.Screen();
    EXPECT_NE(screen.find("Save the changes to two.scr?"), std::string::npos) << screen;
    EXPECT_NE(run.Row(2).find("YEXT. YARD - NIGHT"), std::string::npos) << screen;
    EXPECT_NE(run.Row(24).find("Doc:2"), std::string::npos) << screen;
    EXPECT_EQ(run.Row(1).find("Help"), std::string::npos) << "the menu bar is gone:\n" << screen;
}

// A request to end (SIGTERM, SIGHUP) while both documents hold unsaved changes: the open one is
// saved as ExitSave, the one put aside is in its work file, and the next start rescues both.
TEST_F(SecondDocument, BothChangedDocumentsSurviveASignalAndComeBack)
{
    for (int signal : {SIGTERM, SIGHUP}) {
        for (const char* last : {"", "<C-w>"}) {
            test::Scenario run;
            ASSERT_TRUE(run.LoadScript(one.c_str()));
            std::string keys = OpenBoth() + "First changed.<C-w>Second changed." + last;
            run.Run(keys, [&run, signal] {
                StartUp();
                CatchEndSignals();
                run.Host().OnKeysUsedUp = [signal] {
                    std::raise(signal);
                    ServeEndSignal();
                };
                MainLoop();
            });
            std::signal(signal, SIG_DFL);
            EXPECT_EQ(run.ExitCode(), 128 + signal);
            EXPECT_EQ(test::FileContents(one).find("First changed."), std::string::npos) << "not saved over";

            test::Scenario next;
            next.Play("");
            std::string shown = next.Screen();
            EXPECT_NE(shown.find("Its scripts were kept:"), std::string::npos) << shown;
            std::vector<std::string> rescued;
            for (const auto& f : fs::directory_iterator(fs::path(WorkFilePath(0)).parent_path()))
                if (f.path().filename().string().rfind("rescued-", 0) == 0)
                    rescued.push_back(test::FileContents(f.path()));
            ASSERT_EQ(rescued.size(), 2u) << shown;
            std::string both = rescued[0] + rescued[1];
            EXPECT_NE(both.find("First changed.INT. HOUSE - DAY"), std::string::npos) << both;
            EXPECT_NE(both.find("Second changed.EXT. YARD - NIGHT"), std::string::npos) << both;
            ClearWorkDirectory();
        }
    }
}

// One file is never open in both documents: opening the file of the document put aside, under
// any of its names, goes to that document with its unsaved changes, and Save As over it is
// refused, so that neither document's save finds the file "changed by another program".
TEST_F(SecondDocument, OneFileIsNeverOpenInBothDocuments)
{
    fs::path link = dir / "link.scr";
    fs::create_symlink(one, link);
    const std::string open = "<Esc>o", saveAs = "<Esc>a";
    struct Case {
        const char* what;
        std::string keys;
        const char* number;    // the document the writer is in at the end
        Texts texts;           // its script
        const char* shown;     // on the screen at the end
        const char* oneHolds;  // in one.scr at the end; null: one.scr as it was
    } cases[] = {
        {"open by the same name", "X<C-w>" + open + one.string() + "<Enter>", "Doc:1", {"XINT. HOUSE - DAY", "Rain."},
         "one.scr is open in the other document,", nullptr},
        {"open through a link", "X<C-w>" + open + link.string() + "<Enter>", "Doc:1", {"XINT. HOUSE - DAY", "Rain."},
         "one.scr is open in the other document,", nullptr},
        {"open by another spelling of the path", "X<C-w>" + open + (dir / "./one.scr") + "<Enter>",
         "Doc:1", {"XINT. HOUSE - DAY", "Rain."}, "one.scr is open in the other document,", nullptr},
        // The second holds two.scr and opens one.scr: in the first, Y is saved; back in the
        // second, its own save goes ahead without a question.
        {"then each saves its own", OpenBoth() + "<C-w>" + open + one.string() + "<Enter>Y<Esc>s<C-w>Z<Esc>s",
         "Doc:2", {"ZEXT. YARD - NIGHT", "Wind."}, "The script was saved to", "YINT. HOUSE - DAY"},
        {"save as over the other's file", "X<C-w>Wind." + saveAs + one.string() + "<Enter>", "Doc:2", {"Wind."},
         "one.scr is open in the other document. Save this script under", nullptr},
        {"save as over the other's file through a link", "<C-w>Wind." + saveAs + link.string() + "<Enter>", "Doc:2",
         {"Wind."}, "link.scr is open in the other document.", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = test::FileContents(one);
        test::Scenario run;
        ASSERT_TRUE(run.LoadScript(one.c_str()));
        run.IdleMs = 1000;
        run.Play(c.keys);
        std::string screen = run.Screen();
        EXPECT_NE(run.Row(24).find(c.number), std::string::npos) << screen;
        EXPECT_EQ(TextsOf(run.Elements()), c.texts);
        EXPECT_NE(screen.find(c.shown), std::string::npos) << screen;
        if (c.oneHolds)
            EXPECT_NE(test::FileContents(one).find(c.oneHolds), std::string::npos) << test::FileContents(one);
        else
            EXPECT_EQ(test::FileContents(one), before);
        ClearWorkDirectory();
        SetUp();
    }
}

// The answer to "Keep it in Fountain?" belongs to the document it was given for: after the second
// document's Fountain file is kept in Fountain, the first one's is still asked about before its
// first save writes it in a format that holds less than the program's own.
TEST_F(SecondDocument, KeepingAFileInItsFormatIsEachDocumentsOwnAnswer)
{
    fs::path first = dir / "first.fountain", second = dir / "second.fountain";
    std::ofstream(first) << "INT. HOUSE - DAY\n\nRain.\n";
    std::ofstream(second) << "EXT. YARD - NIGHT\n\nWind.\n";
    test::Scenario run;
    run.IdleMs = 1000;
    run.Run("<C-w><Esc>o" + second.string() + "<Enter>X<Esc>sy<C-w>Y<Esc>s", [&] {
        StartUp();
        ASSERT_TRUE(OpenScriptInAnyFormat(first.c_str()));
        MainLoop();
    });
    EXPECT_NE(run.Screen().find("first.fountain is a Fountain file. Keep it in Fountain?"), std::string::npos)
        << run.Screen();
    EXPECT_NE(test::FileContents(second).find("XEXT. YARD"), std::string::npos) << test::FileContents(second);
    EXPECT_EQ(test::FileContents(first).find("YINT. HOUSE"), std::string::npos) << "saved before the question";
}

// A work file that cannot be written keeps the writer where they are, with nothing lost.
TEST_F(SecondDocument, AWorkFileThatCannotBeWrittenKeepsTheDocumentOpen)
{
    fs::path work = fs::path(WorkFilePath(0));
    world.Run("Rain.<C-w>", [&] {
        StartUp();
        fs::create_directory(work);  // a directory where the work file would go
        MainLoop();
    });
    EXPECT_NE(world.Screen().find("Unable to put Untitled aside"), std::string::npos) << world.Screen();
    EXPECT_NE(Bottom().find("Doc:1"), std::string::npos) << Bottom();
    EXPECT_EQ(TextsOf(world.Elements()), Texts{"Rain."});
    fs::remove_all(work);
}

} // namespace
} // namespace qm
