// quillmark --print: the script printed without a terminal to a PDF beside it, a text file or
// standard output; exit code 1 with the reason on standard error when it cannot be.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/private_dir.h"
#include "support/scenario.h"

namespace {

// Each test starts the built program through the shell and judges it by its exit code, its two
// output streams and the files it leaves. The fixture puts a small script with a title page into a
// private home directory, and Run works from there, so tests can name files relative to it. Both
// streams go to the same two files on each run, which is why Run reads them back before it
// returns.
struct Outcome {
    int Code;
    std::string Out, Err;
};

class BatchPrint : public ::testing::Test {
protected:
    qm::test::PrivateDir dir{"qm-batch"};
    void SetUp() override
    {
        std::filesystem::create_directory(dir / "home");
        // The literal is split after \xA9 because a hex escape takes in every hex digit that
        // follows, and the next letter, e, is one.
        std::ofstream(dir / "home/long night.scr")
            << "Quillmark script 1\ntitle-page\ntitle = THE LONG NIGHT\nelements\n"
               "scene-heading 10 70 21 1 18 | INT. CAF\xC3\x89 - NIGHT\naction 10 70 11 0 18 | Ren\xC3\xA9" "e waits.\nend\n";
    }
    // Runs the program in the home directory with arguments already quoted for the shell.
    Outcome Run(const std::string& args)
    {
        std::string home = dir / "home", out = dir / "out", err = dir / "err";
        std::string command = "cd '" + home + "' && HOME='" + home + "' XDG_CONFIG_HOME= XDG_STATE_HOME= '" +
                              QM_BINARY + "' " + args + " >'" + out + "' 2>'" + err + "' </dev/null";
        // std::system gives a wait status, so the exit code has to be unpacked from it. The -1 for
        // an abnormal end matches neither the 0 nor the 1 that the tests expect.
        int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, qm::test::FileContents(out), qm::test::FileContents(err)};
    }
};

TEST_F(BatchPrint, WritesThePdfBesideTheScriptByDefault)
{
    Outcome o = Run("--print 'long night.scr'");
    EXPECT_EQ(o.Code, 0) << o.Err;
    EXPECT_EQ(o.Err, "");
    EXPECT_EQ(qm::test::FileContents(dir / "home/long night.pdf").substr(0, 5), "%PDF-");
}

TEST_F(BatchPrint, WritesTextToAFileOrToStandardOutputWithOrWithoutTheTitlePage)
{
    Outcome o = Run("--print 'long night.scr' -o -");
    EXPECT_EQ(o.Code, 0) << o.Err;
    ASSERT_NE(o.Out.find('\f'), std::string::npos) << "the title page comes first";
    EXPECT_NE(o.Out.find("THE LONG NIGHT"), std::string::npos);
    // The leading newline pins the indent to exactly 15 spaces.
    EXPECT_NE(o.Out.find("\n" + std::string(15, ' ') + "Ren\xC3\xA9" "e waits.\n"), std::string::npos) << o.Out;

    Outcome bare = Run("--print 'long night.scr' --no-title-page -o -");
    EXPECT_EQ(bare.Code, 0);
    // The first form feed closes the title page, so what follows it must equal the output printed
    // without one, byte for byte.
    EXPECT_EQ(bare.Out, o.Out.substr(o.Out.find('\f') + 1));

    EXPECT_EQ(Run("--print 'long night.scr' --no-title-page -o pages.txt").Code, 0);
    EXPECT_EQ(qm::test::FileContents(dir / "home/pages.txt"), bare.Out);
}

TEST_F(BatchPrint, FailuresEndWithCodeOneAndTheReason)
{
    std::ofstream(dir / "home/bad.scr") << "Quillmark script 1\nelements\nactoin 10 70 11 0 18 | x\nend\n";
    // Messages are compared as prefixes: those that stop after a colon leave the system's own
    // reason open, while those ending in a newline fix the whole line.
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"--print missing.scr", "quillmark: the script missing.scr could not be read: "},
        {"--print bad.scr", "quillmark: bad.scr, line 3: unknown element type 'actoin'\n"},
        {"--print 'long night.scr' -o /nonexistent/x.pdf", "quillmark: The PDF could not be written to /nonexistent/x.pdf. Reason: "},
        {"--print 'long night.scr' --pages 9", "quillmark: The script has none of the pages 9: nothing was printed.\n"},
        {"--print 'long night.scr' --pages", "quillmark: the option --pages needs a value\n"},
        {"--print 'long night.scr' --colour", "quillmark: unknown option or argument '--colour' for --print\n"},
    };
    for (const auto& c : cases) {
        Outcome o = Run(c.args);
        EXPECT_EQ(o.Code, 1) << c.args;
        EXPECT_EQ(o.Err.substr(0, std::string(c.message).size()), c.message) << c.args;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "home/long night.pdf"));
}

} // namespace
