// Saving and opening script files: atomic saves with a backup, failures that leave the file on
// disk as it was, the timed save that will not overwrite someone else's changes, and opening.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/mount.h>

#include "dialogs/dialogs.h"
#include "features/answering_host.h"
#include "features/feature_calls.h"
#include "files/document.h"
#include "files/script_file.h"
#include "files/work_directory.h"
#include "model/program_state.h"
#include "pagination/element_linking.h"
#include "platform/file_store.h"
#include "shell/reset_state.h"
#include "support/private_dir.h"
#include "support/script_builder.h"

namespace qm {
namespace {

using test::BuildScript;
using test::ElementFields;
using test::ScriptElements;

namespace fs = std::filesystem;

// Gives the bytes unconverted, so they can be compared directly with WriteScriptText(). A file
// that cannot be opened gives an empty string rather than a failure, so a comparison with
// non-empty text also catches a missing file.
static std::string ReadFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the file held. The stream is a temporary that is closed at the end of the
// statement, so the data has been handed over before a caller goes on to set the file's time.
static void WriteFile(const fs::path& p, const std::string& data)
{
    std::ofstream(p, std::ios::binary) << data;
}

// Everything the writer was told, as one text.
static std::string Told()
{
    std::string all;
    for (int i = 1; i < 12 && !MessageLines[i].Empty(); ++i)
        all.append(MessageLines[i].View()).append(" ");
    return all;
}

// Gives each test a directory of its own with a "work" directory inside it, a host that answers no
// to questions, and a two-element script that has not been saved yet. Tests save that script,
// alter it through Edit or alter the file behind the program's back, save again, and then compare
// the bytes on disk with WriteScriptText() and the messages with Told(). SaveScript(0) stands for
// a save the writer asks for, SaveScript(1) for the timed one.
class ScriptSaving : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        host = AnsweringNo();
        dir = scratch.Path();
        WorkDirectory = std::string_view((dir / "work").string());
        fs::create_directory(dir / "work");
        BuildScript({{Type::SceneHeading, 10, 70, 21, 1, 18, "INT. HOUSE - DAY"},
                     {Type::Action, 10, 70, 11, 0, 18, "Rain."}});
    }
    void TearDown() override
    {
        // The hook is global, so one left set by a test that ended early would make the saves of
        // later tests fail.
        WriteFault = nullptr;
        host.reset();
    }
    // Changes the open script so that a save has something new to write.
    static void Edit(const char* text)
    {
        // The old text is cleared first, so the edited line holds the new text alone.
        ClearEditLine();
        TextCopy(EditLine, text);
    }
    test::PrivateDir scratch{"qm-saving"};
    fs::path dir;
    std::unique_ptr<ScriptedHost> host;
};

TEST_F(ScriptSaving, SaveWritesTheScriptAndKeepsThePreviousVersionAsBackup)
{
    fs::path file = dir / "night.scr";
    ASSERT_TRUE(SaveScriptAs(file.c_str()));
    const std::string first = ReadFile(file);
    EXPECT_EQ(first, WriteScriptText());
    EXPECT_EQ(DocumentName, "night.scr");
    EXPECT_FALSE(ScriptChanged());

    Edit("INT. HOUSE - NIGHT");
    EXPECT_TRUE(ScriptChanged());
    SaveScript(0);
    EXPECT_TRUE(LastSaveSucceeded);
    EXPECT_EQ(ReadFile(file), WriteScriptText());
    // The backup must equal the bytes read before the edit; comparing it with the current script
    // would only show that a copy had been made.
    EXPECT_EQ(ReadFile(dir / "night.scr.bak"), first);
    EXPECT_FALSE(ScriptChanged());
    // No temporary file is left beside the script.
    int entries = 0;
    for (const auto& e : fs::directory_iterator(dir))
        entries += e.is_regular_file();
    // The two are night.scr and night.scr.bak. The work directory is an entry here too, but it is
    // no regular file and adds nothing to the count.
    EXPECT_EQ(entries, 2);
}

TEST_F(ScriptSaving, AFailedWriteLeavesTheFileAsItWasAndTellsWhy)
{
    struct Case {
        const char* name;
        int error;
        const char* reason;
    } cases[] = {{"full disk", ENOSPC, "disk is full"}, {"device error", EIO, "input/output error"}};
    fs::path file = dir / "night.scr";
    ASSERT_TRUE(SaveScriptAs(file.c_str()));
    const std::string original = ReadFile(file);
    for (const Case& c : cases) {
        // Static, because the lambda below captures nothing and could not otherwise use a local
        // variable.
        static int failWith;
        // Assigned apart from the declaration: a static is initialised only once, so an
        // initialiser would keep ENOSPC for the EIO case as well.
        failWith = c.error;
        WriteFault = [](const char*, size_t) { return failWith; };
        Edit(c.name);
        SaveScript(0);
        EXPECT_FALSE(LastSaveSucceeded) << c.name;
        EXPECT_EQ(ReadFile(file), original) << c.name;
        EXPECT_NE(Told().find("Unable to save night.scr"), std::string::npos) << Told();
        // The two cases have different reasons, so a message left from the first pass cannot
        // satisfy the second.
        EXPECT_NE(Told().find(c.reason), std::string::npos) << Told();
        // A failed save must not mark the script as saved, or the writer's edit would no longer
        // count as something to write.
        EXPECT_TRUE(ScriptChanged()) << c.name;
        WriteFault = nullptr;
    }
    // A temporary file is recognised here by the dot that begins its name.
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_NE(e.path().filename().string()[0], '.') << "temporary file left: " << e.path();
}

TEST_F(ScriptSaving, SaveAsIntoAMissingDirectoryKeepsTheOldName)
{
    fs::path file = dir / "night.scr";
    ASSERT_TRUE(SaveScriptAs(file.c_str()));
    // The directory "gone" is never created, so the save has nowhere to put the file. Name and
    // path must change only once a save has succeeded, or the next plain save would go to a place
    // that does not exist.
    EXPECT_FALSE(SaveScriptAs((dir / "gone" / "x.scr").c_str()));
    EXPECT_EQ(DocumentName, "night.scr");
    EXPECT_STREQ(ScriptPath, file.c_str());
    EXPECT_NE(Told().find("no such file or directory"), std::string::npos) << Told();
}

// Real file systems that refuse the write: a read-only one and a full one (small tmpfs mounts,
// which need the right to mount; without it the failing-write hook above covers the same path).
TEST_F(ScriptSaving, ReadOnlyAndFullFileSystemsLeaveTheOriginalIntact)
{
    struct Case {
        const char* name;
        const char* options;
        const char* reason;
        size_t growTo;  // the script is made this large before the failing save
    } cases[] = {{"read-only", "size=256k", "read-only", 0}, {"full", "size=24k", "disk is full", 40000}};
    for (const Case& c : cases) {
        fs::path mountPoint = dir / c.name;
        fs::create_directory(mountPoint);
        // Skipping ends the whole test, not just this case.
        if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, c.options) != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno) << ")";
        fs::path file = mountPoint / "night.scr";
        BuildScript({{Type::Action, 10, 70, 11, 0, 18, "The original."}});
        ASSERT_TRUE(SaveScriptAs(file.c_str())) << c.name;
        const std::string original = ReadFile(file);
        if (c.growTo)
            BuildScript({{Type::Action, 10, 70, 11, 0, 18, std::string(2000, 'x')}});
        // The text is measured again before each insertion, and n takes no part in the condition.
        // The loop ends once the script has at least 40000 bytes, more than the 24k mount (24576
        // bytes) could hold even without the original on it.
        for (size_t n = 0; c.growTo && WriteScriptText().size() < c.growTo; ++n) {
            // Set anew on each pass, from the element that is current just before the insertion.
            NewElementFormat = CurrentElement->Format;
            InsertElementAfter();
            TextCopy(EditLine, std::string(2000, 'y').c_str());
        }
        if (!c.growTo) {
            // The mount has to be writable for the first save, so it turns read-only only now,
            // with the original already on it.
            ASSERT_EQ(::mount("tmpfs", mountPoint.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, c.options), 0);
            Edit("Changed.");
        }
        SaveScript(0);
        EXPECT_FALSE(LastSaveSucceeded) << c.name;
        EXPECT_NE(Told().find(c.reason), std::string::npos) << c.name << ": " << Told();
        // Compared before the unmount, since the contents of a tmpfs vanish with it.
        EXPECT_EQ(ReadFile(file), original) << c.name;
        ::umount(mountPoint.c_str());
    }
}

TEST_F(ScriptSaving, TheTimedSaveNeverOverwritesAFileChangedBySomeoneElse)
{
    fs::path file = dir / "night.scr";
    ASSERT_TRUE(SaveScriptAs(file.c_str()));
    const std::string theirs = "someone else's version\n";
    WriteFile(file, theirs);
    // Moves the time clearly past that of our own save, even if both writes fell within one clock
    // tick. The next test covers equal times.
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
    Edit("Mine.");

    SaveScript(1);
    EXPECT_EQ(ReadFile(file), theirs);
    // The writer's text is not lost when the save is diverted: it goes to the work directory
    // instead.
    EXPECT_EQ(ReadFile(dir / "work" / "EXITSAVE.SCR"), WriteScriptText());
    EXPECT_NE(Told().find("changed by another program"), std::string::npos) << Told();
    EXPECT_NE(Told().find("EXITSAVE.SCR"), std::string::npos) << Told();

    // The next timed save diverts again without telling the writer twice.
    MessageLines[1].Clear();
    // A different text shows that the diverted copy is written again and not left at "Mine."
    Edit("Mine, later.");
    SaveScript(1);
    EXPECT_EQ(ReadFile(file), theirs);
    EXPECT_EQ(ReadFile(dir / "work" / "EXITSAVE.SCR"), WriteScriptText());
    EXPECT_TRUE(MessageLines[1].Empty()) << Told();
    // Asked in person, the writer may refuse to replace it (the question is answered no here).
    EXPECT_FALSE(SaveToOwnFile());
    EXPECT_EQ(ReadFile(file), theirs);
}

TEST_F(ScriptSaving, AChangeWithinTheSameClockTickIsStillSeen)
{
    fs::path file = dir / "night.scr";
    ASSERT_TRUE(SaveScriptAs(file.c_str()));
    fs::file_time_type ours = fs::last_write_time(file);
    WriteFile(file, "theirs, written in the same tick\n");
    // With our own time put back, a check of the modification time alone would take the file for
    // ours and overwrite it.
    fs::last_write_time(file, ours);
    Edit("Mine.");
    SaveScript(1);
    EXPECT_EQ(ReadFile(file), "theirs, written in the same tick\n");
}

TEST_F(ScriptSaving, TheTimedSaveLeavesAnUnchangedFileAlone)
{
    fs::path file = dir / "night.scr";
    ASSERT_TRUE(SaveScriptAs(file.c_str()));
    fs::file_time_type written = fs::last_write_time(file);
    // Set a minute back so that a needless rewrite would show as a newer time, however quickly the
    // test runs.
    fs::last_write_time(file, written - std::chrono::seconds(60));
    // The stamp is taken again because the changed time would otherwise look like another
    // program's work, and the timed save would be tested on the wrong path.
    FileStamp(file.c_str(), ScriptFileStamp);
    SaveScript(1);
    // Having nothing to write counts as success.
    EXPECT_TRUE(LastSaveSucceeded);
    EXPECT_EQ(fs::last_write_time(file), written - std::chrono::seconds(60));
    EXPECT_FALSE(fs::exists(dir / "night.scr.bak"));
    Edit("Changed.");
    // The same call does write once there is an edit, so the checks above did not pass merely
    // because timed saves do nothing.
    SaveScript(1);
    EXPECT_EQ(ReadFile(file), WriteScriptText());
}

TEST_F(ScriptSaving, TheCrashSaveNameLandsInTheWorkDirectory)
{
    fs::path file = dir / "night.scr";
    ASSERT_TRUE(SaveScriptAs(file.c_str()));
    const std::string onDisk = ReadFile(file);
    Edit("Unsaved.");
    // The name alone sends the save to the work directory. The script was saved as night.scr
    // before, and that file must stay as it was.
    DocumentName = "ExitSave";
    SaveScript(1);
    EXPECT_EQ(ReadFile(dir / "work" / "EXITSAVE.SCR"), WriteScriptText());
    EXPECT_EQ(ReadFile(file), onDisk);
}

TEST_F(ScriptSaving, ACrashSaveFoundAtStartIsMovedAsideAndNamed)
{
    EXPECT_TRUE(RescueWorkFiles().empty());  // none there: nothing to do
    WriteFile(dir / "work" / "EXITSAVE.SCR", "the rescued script");
    std::vector<std::string> rescued = RescueWorkFiles();
    ASSERT_EQ(rescued.size(), 1u);
    // The crash save is moved, not copied; if it stayed, the next start would rescue it again.
    EXPECT_FALSE(fs::exists(dir / "work" / "EXITSAVE.SCR"));
    EXPECT_EQ(ReadFile(rescued[0]), "the rescued script");
    EXPECT_NE(Told().find(fs::path(rescued[0]).filename().string()), std::string::npos) << Told();
    // A second one in the same second does not overwrite the first.
    WriteFile(dir / "work" / "EXITSAVE.SCR", "another");
    std::vector<std::string> second = RescueWorkFiles();
    ASSERT_EQ(second.size(), 1u);
    // Both paths must differ, and both files are read again below, so neither rescue can have
    // replaced the other.
    EXPECT_NE(second[0], rescued[0]);
    EXPECT_EQ(ReadFile(rescued[0]), "the rescued script");
    EXPECT_EQ(ReadFile(second[0]), "another");
}

// A document put aside in its work file when the program ended is rescued beside the crash save
// (or alone, when the end left no crash save), and the writer hears which is which.
TEST_F(ScriptSaving, AWorkFileFoundAtStartIsRescuedWithTheCrashSave)
{
    struct Case {
        bool exitSave;
        const char* workFile;
        const char* told;
    } cases[] = {{true, "DOC1", "Document 1, which you had put aside:"},
                 {true, "DOC2", "Document 2, which you had put aside:"},
                 {false, "DOC2", "Document 2, which you had put aside:"}};
    for (const Case& c : cases) {
        if (c.exitSave) {
            WriteFile(dir / "work" / "EXITSAVE.SCR", "the open script");
        }
        WriteFile(dir / "work" / c.workFile, "the script put aside");
        std::vector<std::string> rescued = RescueWorkFiles();
        // Fatal on a mismatch, because the lines below use rescued[0] and rescued.back(). The
        // crash save comes first and the work file last; with a single entry, back() is the work
        // file.
        ASSERT_EQ(rescued.size(), c.exitSave ? 2u : 1u) << c.workFile;
        if (c.exitSave) {
            EXPECT_EQ(ReadFile(rescued[0]), "the open script");
        }
        EXPECT_EQ(ReadFile(rescued.back()), "the script put aside");
        // The last two cases both use DOC2, so a work file left behind here would blur the next
        // one.
        EXPECT_FALSE(fs::exists(dir / "work" / c.workFile));
        for (const std::string& path : rescued)
            EXPECT_NE(Told().find(fs::path(path).filename().string()), std::string::npos) << Told();
        EXPECT_NE(Told().find("Its scripts were kept:"), std::string::npos) << Told();
        // Compares two truth values: the sentence must be there exactly when a crash save was. In
        // the third case, which has none, a line left over from the first two would fail the
        // check.
        EXPECT_EQ(Told().find("The script you were in:") != std::string::npos, c.exitSave) << Told();
        EXPECT_NE(Told().find(c.told), std::string::npos) << Told();
    }
}

TEST_F(ScriptSaving, OpeningFiles)
{
    fs::path file = dir / "night.scr";
    ASSERT_TRUE(SaveScriptAs(file.c_str()));
    const std::string saved = WriteScriptText();

    // A missing file starts a new script that the first save writes there.
    fs::path fresh = dir / "fresh.scr";
    // Opening succeeds although nothing is on disk yet. The new script takes the file's name and
    // has a single element, so first and last are the same.
    ASSERT_TRUE(OpenScriptFile(fresh.c_str()));
    EXPECT_EQ(DocumentName, "fresh.scr");
    EXPECT_EQ(FirstElement, LastElement);
    SaveScript(0);
    EXPECT_TRUE(fs::exists(fresh));

    ASSERT_TRUE(OpenScriptFile(file.c_str()));
    EXPECT_EQ(WriteScriptText(), saved);
    EXPECT_FALSE(ScriptChanged());

    // A damaged file is refused by name, line and fault; the open script stays.
    fs::path bad = dir / "bad.scr";
    WriteFile(bad, "Quillmark script 1\nelements\naction 10 70 11 0 18 | fine\nactoin 10 70 11 0 18 | x\nend\n");
    EXPECT_FALSE(OpenScriptFile(bad.c_str()));
    EXPECT_NE(Told().find(bad.string()), std::string::npos) << Told();
    EXPECT_NE(Told().find("Line 4: unknown element type 'actoin'"), std::string::npos) << Told();
    EXPECT_EQ(WriteScriptText(), saved);
    EXPECT_EQ(DocumentName, "night.scr");

    // A directory exists, so it must not be taken for a missing file and start a new script.
    EXPECT_FALSE(OpenScriptFile(dir.c_str()));
    EXPECT_NE(Told().find("it is a directory"), std::string::npos) << Told();
    EXPECT_EQ(WriteScriptText(), saved);
}

} // namespace
} // namespace qm
