// The menu bar and the File menu driven by keys through the running editor.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "files/document.h"
#include "features/feature_calls.h"
#include "files/script_file.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "platform/file_store.h"
#include "support/private_dir.h"
#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

class FileMenuScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = dir.Path() / "night.scr";
        test::BuildScript({{Type::SceneHeading, "INT. HOUSE - DAY"}, {Type::Action, "Rain."}});
        ASSERT_TRUE(SaveScriptAs(file.c_str()));
        TextCopy(EditLine, "Rain falls.");  // a change to the current element, not saved yet
        changed = WriteScriptText();
    }
    test::Scenario world;
    test::PrivateDir dir{"qm-menu"};
    fs::path file;
    std::string changed;
};

TEST_F(FileMenuScenario, TheMenuBarShowsItsPlacesAndTheFileCommands)
{
    world.Play("<Esc>");
    for (const char* place : {"File", "Edit", "Goto", "Format", "Print", "Spell", "Help"})
        EXPECT_NE(world.Row(1).find(place), std::string::npos) << place << " in: " << world.Row(1);
    std::string rows;
    for (int r = 2; r <= 10; ++r)
        rows += world.Row(r) + "\n";
    for (const char* command : {"New", "Open...", "Save", "Save As...", "Exit"})
        EXPECT_NE(rows.find(command), std::string::npos) << command << " in:\n" << rows;
}

TEST_F(FileMenuScenario, SavingFromTheMenus)
{
    struct Case {
        const char* name;
        const char* keys;
        const char* savedAs;  // the file that holds the change afterwards
    } cases[] = {
        {"Save from the menu bar", "<Esc>s", "night.scr"},
        {"Save after moving right and back", "<Esc><Right><Right><Left><Left>s", "night.scr"},
        {"Save from the bar's other end", "<Esc><Left>", nullptr},
        {"Save from Ctrl-F", "<C-f>s", "night.scr"},
        {"Save As a new name", "<Esc>a<BS><BS><BS><BS><BS><BS><BS><BS><BS>copy.scr<Enter>", "copy.scr"},
    };
    TearDown();  // each case sets up afresh
    for (const Case& c : cases) {
        SetUp();
        world.Play(c.keys);
        if (c.savedAs)
            EXPECT_EQ(test::FileContents(dir / c.savedAs), changed) << c.name;
        else
            EXPECT_NE(test::FileContents(file), changed) << c.name;
        TearDown();
    }
}

// Save and Save As say where the script went; the key after the note is the writer's own.
TEST_F(FileMenuScenario, SavingSaysWhereTheScriptWent)
{
    struct Case {
        const char* keys;
        const char* file;
    } cases[] = {
        {"<Esc>s", "night.scr"},
        {"<Esc>a<BS><BS><BS><BS><BS><BS><BS><BS><BS>copy.scr<Enter>", "copy.scr"},
    };
    TearDown();  // each case sets up afresh
    for (const Case& c : cases) {
        SetUp();
        world.IdleMs = 1000;  // the note is still up when the run ends
        world.Play(c.keys);
        std::string screen = world.Screen();
        EXPECT_NE(screen.find("The script was saved to"), std::string::npos) << c.keys << "\n" << screen;
        EXPECT_NE(screen.find((dir / c.file)), std::string::npos) << c.keys << "\n" << screen;
        // The name's box is gone from under the note: what it covered came back.
        EXPECT_EQ(screen.find("Save As"), std::string::npos) << c.keys << "\n" << screen;
        TearDown();
    }
    SetUp();
    world.IdleMs = 10000;
    world.Play("<Esc>sX");
    std::vector<std::string> elements = world.Elements();
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(elements[0], "Scene Heading\t18\tXRain falls.");
    TearDown();
}

TEST_F(FileMenuScenario, OpeningAnotherFileReplacesTheScript)
{
    fs::path other = dir / "other.scr";
    WriteFileAtomically(other.c_str(), "Quillmark script 1\nelements\naction 10 70 11 0 18 | Another story.\nend\n");
    // "Save the changes?" yes, then the path of the other file.
    world.Play("<Esc>oy" + std::string(other.string()) + "<Enter>");
    EXPECT_EQ(test::FileContents(file), changed);
    ASSERT_FALSE(world.Elements().empty());
    EXPECT_NE(world.Elements()[0].find("Another story."), std::string::npos) << world.Elements()[0];
}

TEST_F(FileMenuScenario, AFileThatIsNotAScriptIsRefusedAndTheScriptStays)
{
    test::PrivateDir files("qm-open");
    fs::path notes = files / "notes.doc", fifo = files / "fifo";
    WriteFileAtomically(notes.c_str(), "Just some notes.\n");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        const char* refusal;
    } cases[] = {
        {notes.string(), "not a Quillmark script"},
        {"/dev/zero", "not a file but a device"},  // endless
        {"/dev/urandom", "not a file but a device"},
        {fifo.string(), "not a file but a device"},  // would wait for a writer
    };
    TearDown();  // each case sets up afresh
    for (const Case& c : cases) {
        SetUp();
        // "Save the changes?" no, "Leave without saving?" yes, the path; the refusal stays on the screen.
        world.Play("<Esc>ony" + c.path + "<Enter>");
        std::string screen = world.Screen();
        EXPECT_NE(screen.find(c.refusal), std::string::npos) << c.path << ":\n" << screen;
        std::vector<std::string> elements = world.Elements();
        ASSERT_EQ(elements.size(), 2u) << c.path;
        EXPECT_NE((elements[0] + elements[1]).find("Rain falls."), std::string::npos) << elements[0] << elements[1];
        TearDown();
    }
    SetUp();
}

// A setting the program cannot use does not keep a script from opening: the writer reads which
// line and why, and the script is there.
TEST_F(FileMenuScenario, AScriptWithASettingThatCannotBeUsedOpensAndSaysWhich)
{
    fs::path other = dir / "other.scr";
    WriteFileAtomically(other.c_str(), "Quillmark script 1\noptions\ndisplay.act_number_style = 7\n"
                                       "display.centred_names = true\nelements\naction 10 70 11 0 18 | Another story.\n"
                                       "end\n");
    world.Play("<Esc>ony" + other.string() + "<Enter>");
    const std::string screen = world.Screen();
    for (const char* says : {"Some settings of", "other.scr were not used:", "Line 3: 'display.act_number_style'",
                             "must be a whole number from 0", "the writer's setting stands", "The rest of the script opened"})
        EXPECT_NE(screen.find(says), std::string::npos) << says << " in:\n" << screen;
    ASSERT_FALSE(world.Elements().empty());
    EXPECT_NE(world.Elements()[0].find("Another story."), std::string::npos) << world.Elements()[0];
    EXPECT_TRUE(gSettings.CentredNames);
    EXPECT_EQ(gSettings.ActNumberStyle, 0);
}

TEST_F(FileMenuScenario, ExitAsksAboutUnsavedChanges)
{
    // Exit, "Save the changes?" no, "Leave without saving?" no: the editor goes on (the keys then
    // run out), and nothing was written.
    world.Play("<Esc>xnn");
    EXPECT_NE(test::FileContents(file), changed);
    // Exit, yes: saved, and the program ends normally.
    EXPECT_EQ(world.Play("<Esc>xy"), 0);
    EXPECT_EQ(test::FileContents(file), changed);
}

} // namespace
} // namespace qm
