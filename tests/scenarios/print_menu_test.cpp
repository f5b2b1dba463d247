// The Print menu driven by keys through the running editor: Ctrl-P and Shift-F7 open it, its
// choices print the whole script, a page or marked scenes to a PDF or a text file beside the
// script, a file that is there already is replaced only when the writer says so, and the end
// says what was written where.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/script_file.h"
#include "features/feature_calls.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/title_page.h"
#include "platform/file_store.h"
#include "support/scenario.h"
#include "support/private_dir.h"
#include "support/script_builder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

class PrintMenuScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = dir.Path() / "night.scr";
        std::vector<test::ScriptPara> paras;
        test::BuildScript({{Type::SceneHeading, "INT. HOUSE - DAY"}, {Type::Action, "Rain."},
                           {Type::SceneHeading, "EXT. ROOF - NIGHT"}, {Type::Action, "Wind."}});
        gTitlePage.Title = {"THE LONG NIGHT"};
        ASSERT_TRUE(SaveScriptAs(file.c_str()));
        saved = WriteScriptText();
    }
    test::Scenario world;
    test::PrivateDir dir{"qm-print-menu"};
    fs::path file;
    std::string saved;
};

TEST_F(PrintMenuScenario, CtrlPAndShiftF7OpenTheMenuWithItsChoices)
{
    for (const char* keys : {"<C-p>", "<S-F7>"}) {
        world.Play(keys);
        std::string screen = world.Screen();
        for (const char* item : {"Whole script", "Pages...", "Current page", "Current scene", "List of scenes...",
                                 "Revised pages", "To: PDF file", "Title page: yes", "Edit the title page..."})
            EXPECT_NE(screen.find(item), std::string::npos) << keys << ": " << item << "\n" << screen;
    }
}

TEST_F(PrintMenuScenario, TheWholeScriptGoesToAPdfBesideTheScriptAndTheNoteSaysWhere)
{
    world.IdleMs = 1000;  // the note is still up when the run ends
    world.Play("<C-p>w<Enter>");
    const std::string pdf = dir / "night.pdf";
    EXPECT_EQ(test::FileContents(pdf).substr(0, 5), "%PDF-");
    std::string screen = world.Screen();
    EXPECT_NE(screen.find("2 pages written to"), std::string::npos) << screen;  // the title page and the script
    EXPECT_NE(screen.find("night.pdf"), std::string::npos) << screen;
    EXPECT_EQ(WriteScriptText(), saved);
}

TEST_F(PrintMenuScenario, AFileThereAlreadyIsReplacedOnlyWhenTheWriterSaysSo)
{
    const std::string txt = dir / "night.txt";
    WriteFileAtomically(txt.c_str(), "mine");
    // To: text file; the whole script, to the file offered; not replaced.
    world.Play("<C-p>t" "w<Enter>n");
    EXPECT_EQ(test::FileContents(txt), "mine");
    // The menu keeps its destination: the second time, it is replaced.
    world.Play("<C-p>w<Enter>y");
    std::string text = test::FileContents(txt);
    EXPECT_NE(text.find("THE LONG NIGHT"), std::string::npos) << text;
    EXPECT_NE(text.find("INT. HOUSE - DAY"), std::string::npos) << text;
}

TEST_F(PrintMenuScenario, MarkedScenesChooseThePages)
{
    const std::string txt = dir / "night.txt";
    // The scene list: the second scene marked, then Ctrl-Enter prints it (without the title page).
    world.Play("<C-p>t" "l<Down><Enter><C-Enter><Enter>");
    std::string text = test::FileContents(txt);
    EXPECT_NE(text.find("EXT. ROOF - NIGHT"), std::string::npos) << text;
    EXPECT_EQ(text.find("THE LONG NIGHT"), std::string::npos) << text;
}

TEST_F(PrintMenuScenario, APageTheScriptDoesNotHaveIsToldOf)
{
    world.IdleMs = 1000;
    world.Play("<C-p>t" "p7<Enter><Enter>");
    EXPECT_FALSE(fs::exists(dir / "night.txt"));
    EXPECT_NE(world.Screen().find("The script has none of the pages 7"), std::string::npos) << world.Screen();
}

// Revised pages: refused while the script has no revision mark; with one ('*' marks the
// element), its page prints with the revision's name and date at the top.
TEST_F(PrintMenuScenario, RevisedPagesPrintOnlyWhenTheScriptHasMarks)
{
    const std::string txt = dir / "night.txt";
    world.IdleMs = 1000;
    world.Play("<C-p>t" "r");
    EXPECT_FALSE(fs::exists(txt));
    EXPECT_NE(world.Screen().find("The script has no revision marks"), std::string::npos) << world.Screen();
    gSettings.RevisionText = "BLUE REVISION - 12/21/26";
    world.Play("<Down>*<C-p>r<Enter>");
    std::string text = test::FileContents(txt);
    EXPECT_NE(text.find("BLUE REVISION - 12/21/26"), std::string::npos) << text;
    EXPECT_NE(text.find("Rain."), std::string::npos) << text;
    EXPECT_EQ(text.find("THE LONG NIGHT"), std::string::npos) << "no title page with revised pages\n" << text;
}

} // namespace
} // namespace qm
