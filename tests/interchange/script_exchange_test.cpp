// Opening and saving scripts in other programs' formats from the File menu's routines, and the
// batch conversion of the program itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include "dialogs/dialogs.h"
#include "files/document.h"
#include "features/feature_calls.h"
#include "files/work_directory.h"
#include "interchange/fountain.h"
#include "interchange/script_exchange.h"
#include "platform/scripted_host.h"
#include "model/program_state.h"
#include "shell/reset_state.h"
#include "support/private_dir.h"
#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string and no failure of its own, so a missing file
// shows up in the comparison that uses the text.
std::string ReadFile(const std::string& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, closed at the end of the statement, so the data is in the file before
// the next line of a test reads it. An existing file is replaced.
void WriteFile(const std::string& p, const std::string& data) { std::ofstream(p, std::ios::binary) << data; }

std::string Told()
{
    std::string all;
    for (int i = 1; i < 12 && !MessageLines[i].Empty(); ++i)
        all.append(MessageLines[i].View()).append(" ");
    return all;
}

// Gives four elements. The note is left out by the import, so the text written back differs from
// this one, and the tests can tell an untouched file from a rewritten one.
const std::string Scene = "INT. HOUSE - DAY\n\nRain.\n\nANN\nHello. [[a note]]\n";

// Gives each test a reset program, a directory of its own that also serves as the work directory,
// and a host that answers no unless the test calls Answer again.
class ScriptExchange : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        WorkDirectory = std::string_view(dir / "");
        Answer('n');
    }
    // The writer answers every question with `key`.
    void Answer(char key) { host = std::make_unique<ScriptedHost>(test::Keys(std::string(60, key))); }
    // Declared before host and so destroyed after it: the directory is there for as long as the
    // host is.
    test::PrivateDir dir{"qm-exchange"};
    std::unique_ptr<ScriptedHost> host;
};

TEST_F(ScriptExchange, FormatsAreChosenByTheEndingOfTheName)
{
    EXPECT_EQ(FormatForReading("a/b.fountain"), ExchangeFormat::Fountain);
    EXPECT_EQ(FormatForReading("B.SPMD"), ExchangeFormat::Fountain);
    EXPECT_EQ(FormatForReading("notes.txt"), ExchangeFormat::Fountain);
    EXPECT_EQ(FormatForReading("x.scr"), ExchangeFormat::Native);
    EXPECT_EQ(FormatForReading("Draft.FDX"), ExchangeFormat::Fdx);
    // Only the last part of the path is looked at. The dot in the directory's name does not count,
    // and a name without an ending is taken as the program's own format.
    EXPECT_EQ(FormatForReading("dir.fountain/plain"), ExchangeFormat::Native);
}

TEST_F(ScriptExchange, OpeningAFountainFileImportsItAndTellsWhatWasLeftOut)
{
    std::string path = dir / "house.fountain";
    WriteFile(path, Scene);
    ASSERT_TRUE(OpenScriptInAnyFormat(path.c_str()));
    EXPECT_EQ(test::ScriptElements().size(), 4u);
    EXPECT_EQ(std::string(ScriptPath), path);
    EXPECT_EQ(DocumentName, "house.fountain");
    EXPECT_NE(Told().find("1 note was not imported."), std::string::npos) << Told();
    // An import just opened counts as unchanged, even though a note was dropped from it.
    EXPECT_FALSE(ScriptChanged());
}

TEST_F(ScriptExchange, AFileThatCannotBeImportedLeavesTheOpenScriptAsItWas)
{
    test::BuildScript({{Type::Action, "Mine."}});
    std::string path = dir / "bad.fountain";
    WriteFile(path, "One.\n\x81\n");
    EXPECT_FALSE(OpenScriptInAnyFormat(path.c_str()));
    // The refusal must come before the open script is touched, so the element built above is still
    // the first one.
    EXPECT_EQ(test::ScriptElements()[0].Text, "Mine.");
    EXPECT_NE(Told().find("Line 2: the file is neither UTF-8 nor Windows-1252 text."), std::string::npos) << Told();
}

TEST_F(ScriptExchange, AnFdxThatIsNotWellFormedIsRefusedWithItsLine)
{
    test::BuildScript({{Type::Action, "Mine."}});
    std::string path = dir / "bad.fdx";
    WriteFile(path, "<FinalDraft>\n<Content>\n<Paragraph>\n</Content>\n");
    EXPECT_FALSE(OpenScriptInAnyFormat(path.c_str()));
    EXPECT_EQ(test::ScriptElements()[0].Text, "Mine.");
    EXPECT_NE(Told().find("Line 4: the file is not well-formed XML"), std::string::npos) << Told();
}

TEST_F(ScriptExchange, SavingAskedToKeepFountainWritesFountainThere)
{
    std::string path = dir / "house.fountain";
    WriteFile(path, Scene);
    ASSERT_TRUE(OpenScriptInAnyFormat(path.c_str()));
    // The question comes when saving and not when opening, so the answers are changed only now.
    Answer('y');
    ASSERT_TRUE(SaveDocument());
    // The same text as Scene but for the note, so this is what the export wrote and not the old
    // file.
    EXPECT_EQ(ReadFile(path), "INT. HOUSE - DAY\n\nRain.\n\nANN\nHello.\n");
    EXPECT_EQ(ReadFile(path + ".bak"), Scene) << "the previous version kept";
    EXPECT_FALSE(fs::exists(dir / "house.scr"));
}

TEST_F(ScriptExchange, SavingAskedNotToKeepFountainSavesAScriptBesideIt)
{
    std::string path = dir / "house.fountain";
    WriteFile(path, Scene);
    ASSERT_TRUE(OpenScriptInAnyFormat(path.c_str()));
    ASSERT_TRUE(SaveDocument());  // answered no
    EXPECT_EQ(ReadFile(path), Scene) << "the Fountain file is left alone";
    std::string native = dir / "house.scr";
    // The first 18 characters are exactly the heading that a file in the program's own format
    // begins with.
    EXPECT_EQ(ReadFile(native).substr(0, 18), "Quillmark script 1");
    // From here on the open document is the new script, and no writer for another format remains
    // set, so the Fountain file is no longer the one being saved.
    EXPECT_EQ(std::string(ScriptPath), native);
    EXPECT_EQ(ForeignFileWriter, nullptr);
}

TEST_F(ScriptExchange, TheTimedSaveNeverWritesOverAFountainFile)
{
    std::string path = dir / "house.fountain";
    WriteFile(path, Scene);
    ASSERT_TRUE(OpenScriptInAnyFormat(path.c_str()));
    // The edit line holds the text of the current element. It is committed before CurrentElement
    // moves, and the last element is loaded before its text is replaced; in another order the new
    // text would land on the wrong element or be overwritten by the load.
    CommitEditLine();
    CurrentElement = LastElement;
    LoadEditLine();
    TextCopy(EditLine, "Changed.");
    // "Changed." is still only in the edit line at this point, so the save has to take it from
    // there.
    SaveScript(1);
    EXPECT_EQ(ReadFile(path), Scene);
    EXPECT_NE(ReadFile(ExitSavePath()).find("Changed."), std::string::npos) << "the work is kept in the work directory";
}

TEST_F(ScriptExchange, SaveAsWritesTheFormatOfTheNewName)
{
    test::BuildScript({{Type::SceneHeading, "EXT. ROAD - NIGHT"}, {Type::Action, "Wind."}});
    std::string path = dir / "road.fountain";
    ASSERT_TRUE(SaveScriptInAnyFormatAs(path.c_str()));
    EXPECT_EQ(ReadFile(path), "EXT. ROAD - NIGHT\n\nWind.\n");
    ASSERT_TRUE(SaveDocument()) << "a format the writer chose is not asked about again";
    EXPECT_EQ(ReadFile(path), "EXT. ROAD - NIGHT\n\nWind.\n");
}

// ---- the batch conversion, as a process ----

struct ProcessRun {
    // The exit code, or -1 if the process did not end by itself, for instance after a signal. The
    // tests that expect a refusal take any value but 0.
    int Code;
    std::string Err;
};

// Runs the program itself in the test's directory, so args can name files without a path. HOME
// points there and the XDG variables are emptied to keep the user's own settings out. The paths
// are quoted but args is not, because the shell has to split it into separate arguments.
ProcessRun Convert(const test::PrivateDir& dir, const std::string& args)
{
    std::string err = dir / "err";
    std::string command = "cd '" + (dir / "") + "' && HOME='" + (dir / "") + "' XDG_CONFIG_HOME= XDG_STATE_HOME= '" +
                          QM_BINARY + "' --convert " + args + " 2>'" + err + "'";
    // std::system returns a wait status and not the exit code: on Linux an exit with 1 comes back
    // as 256, which the macros below take apart.
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(err)};
}

TEST_F(ScriptExchange, ConvertGoesFromFountainToAScriptAndBack)
{
    WriteFile(dir / "in.fountain", Scene);
    ProcessRun r = Convert(dir, "in.fountain out.scr");
    EXPECT_EQ(r.Code, 0) << r.Err;
    EXPECT_NE(r.Err.find("in.fountain: 1 note was not imported."), std::string::npos) << r.Err;
    EXPECT_NE(ReadFile(dir / "out.scr").find("character 30 67 11 1 18 | ANN"), std::string::npos);
    // Each conversion reads what the one before it wrote, so the order of the calls matters, and a
    // fault in one format shows in the steps after it.
    r = Convert(dir, "out.scr back.fountain");
    EXPECT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(ReadFile(dir / "back.fountain"), "INT. HOUSE - DAY\n\nRain.\n\nANN\nHello.\n");
    // and through FDX
    r = Convert(dir, "back.fountain out.fdx");
    EXPECT_EQ(r.Code, 0) << r.Err;
    EXPECT_NE(ReadFile(dir / "out.fdx").find("<Paragraph Type=\"Character\">"), std::string::npos);
    r = Convert(dir, "out.fdx again.fountain");
    EXPECT_EQ(r.Code, 0) << r.Err;
    // The comparison is with back.fountain and not with in.fountain, whose note was already lost
    // in the first step.
    EXPECT_EQ(ReadFile(dir / "again.fountain"), ReadFile(dir / "back.fountain"));
}

// The printed pages, by the Print menu's own formatter, from a Fountain file.
TEST_F(ScriptExchange, ConvertPrintsAFountainFileAsPdfAndAsTextPages)
{
    // The empty line after Author ends the title page; without it the heading would follow the
    // keys directly.
    WriteFile(dir / "in.fountain", "Title: Rain\nAuthor: Ann\n\n" + Scene);
    ProcessRun r = Convert(dir, "in.fountain out.pdf");
    ASSERT_EQ(r.Code, 0) << r.Err;
    std::string text = dir / "pdf.txt";
    // This needs pdftotext on the machine. If it is missing the command fails, and the test stops
    // here instead of searching an empty text.
    ASSERT_EQ(std::system(("pdftotext -layout '" + (dir / "out.pdf") + "' '" + text + "'").c_str()), 0);
    std::string printed = ReadFile(text);
    EXPECT_NE(printed.find("Rain"), std::string::npos) << "the title page";
    EXPECT_NE(printed.find("INT. HOUSE - DAY"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Hello."), std::string::npos) << printed;

    r = Convert(dir, "in.fountain pages.txt --no-title-page");
    ASSERT_EQ(r.Code, 0) << r.Err;
    std::string pages = ReadFile(dir / "pages.txt");
    // With the line end in the search only the title matches, as the action line "Rain." has a
    // full stop there.
    EXPECT_EQ(pages.find("Rain\n"), std::string::npos) << "no title page";
    EXPECT_NE(pages.find("INT. HOUSE - DAY"), std::string::npos) << pages;
    EXPECT_LT(pages.find("ANN"), pages.find("Hello.")) << pages;

    // --print reads Fountain too.
    std::string command = "cd '" + (dir / "") + "' && HOME='" + (dir / "") + "' XDG_CONFIG_HOME= '" + QM_BINARY +
                          "' --print in.fountain -o printed.txt 2>/dev/null";
    // The command is built by hand because Convert puts --convert in front of its arguments.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_NE(ReadFile(dir / "printed.txt").find("INT. HOUSE - DAY"), std::string::npos);
}

TEST_F(ScriptExchange, ConvertRefusesWhatItCannotReadOrWrite)
{
    WriteFile(dir / "bad.scr", "Quillmark script 1\nelements\nmonologue 1 2 3 4 5 | x\nend\n");
    const struct {
        const char* args;
        const char* told;
    } cases[] = {
        {"missing.fountain out.scr", "the script missing.fountain could not be read"},
        {"bad.scr out.fountain", "bad.scr, line 3: unknown element type 'monologue'"},
        {"bad.scr out.doc", "cannot tell the format of out.doc"},
        {"bad.scr", "needs the file to read and the file to write"},
        {"bad.scr out.fountain --pages 2", "--pages and --title-page are for .pdf and .txt pages"},
        {"bad.scr out.pdf --colour", "unknown option '--colour'"},
    };
    for (const auto& c : cases) {
        ProcessRun r = Convert(dir, c.args);
        EXPECT_NE(r.Code, 0) << c.args;
        EXPECT_NE(r.Err.find(c.told), std::string::npos) << c.args << ": " << r.Err;
    }
    // Two of the refused runs name out.fountain as their target, and neither may leave a file
    // there.
    EXPECT_FALSE(fs::exists(dir / "out.fountain"));
}

} // namespace
} // namespace qm
