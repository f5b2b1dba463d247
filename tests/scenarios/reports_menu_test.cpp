// The Reports menu driven by keys: Alt+R opens it on the menu bar, a report shows in a list
// whose rows jump to their scene, the report last shown is saved as text or CSV beside the
// script (a file there already only when the writer says so, a failed write told with its
// reason) and printed where the Print menu prints; on locked pages they give the lettered
// numbers as printed.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>

#include "features/feature_calls.h"
#include "model/script_list.h"
#include "platform/file_store.h"
#include "printing/page_formatter.h"
#include "reports/reports.h"
#include "shell/shell.h"
#include "support/private_dir.h"
#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr const char* OpenReports = "<A-r><Enter>";

class ReportsMenuScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = (dir.Path() / "night.scr").string();
        test::BuildScript({{Type::SceneHeading, "INT. HOUSE - DAY"}, {Type::CharacterName, "ANNA"},
                           {Type::Dialogue, "Is it raining?"}, {Type::SceneHeading, "EXT. JOE'S BAR, \"THE PIT\" - NIGHT"},
                           {Type::CharacterName, "BEN"}, {Type::Dialogue, "Yes."}, {Type::CharacterName, "ANNA"},
                           {Type::Dialogue, "Then stay."}});
        ASSERT_TRUE(SaveScriptAs(file.c_str()));
    }
    void TearDown() override { WriteFault = nullptr; }
    std::string Beside(const char* name) const { return (dir.Path() / name).string(); }

    test::PrivateDir dir{"qm-reports-menu"};
    test::Scenario world;
    std::string file;
};

TEST_F(ReportsMenuScenario, TheReportsShowAsListsAndARowJumpsToItsScene)
{
    world.Play(std::string(OpenReports) + "s");
    std::string screen = world.Screen();
    for (const char* text : {"Scene Report", "Scene  Page  Length  Heading", "INT. HOUSE - DAY", "BEN, ANNA"})
        EXPECT_NE(screen.find(text), std::string::npos) << text << "\n" << screen;

    world.Play(std::string(OpenReports) + "c");
    screen = world.Screen();
    EXPECT_NE(screen.find("Character  Speeches  Words"), std::string::npos) << screen;
    EXPECT_LT(screen.find("ANNA"), screen.find("BEN")) << "the most speeches first\n" << screen;

    // The second scene's row, chosen, takes the cursor to its heading (element 3).
    world.Play(std::string(OpenReports) + "s<Down><Enter>");
    EXPECT_EQ(world.CurrentIndex(), 3);
    EXPECT_EQ(world.Screen().find("Scene Report"), std::string::npos) << world.Screen();
    // BEN's row goes to his first speech (element 4).
    world.Play(std::string(OpenReports) + "c<Down><Enter>");
    EXPECT_EQ(world.CurrentIndex(), 4);
}

TEST_F(ReportsMenuScenario, TheReportLastShownIsSavedAsTextAndAsCsvBesideTheScript)
{
    world.IdleMs = 1000;  // the note is still up when the run ends
    // The scene report, left with Escape, is the one the menu saves.
    world.Play(std::string(OpenReports) + "s<Esc>x<Enter>");
    std::string text = test::FileContents(Beside("night-scenes.txt"));
    EXPECT_EQ(text.rfind("Scene Report: night.scr\n", 0), 0u) << text;
    EXPECT_NE(text.find("2         1     1/8  EXT. JOE'S BAR, \"THE PIT\" - NIGHT  BEN, ANNA\n"), std::string::npos) << text;
    EXPECT_NE(world.Screen().find("The scene report was saved to"), std::string::npos) << world.Screen();

    world.Play(std::string(OpenReports) + "l<Esc>v<Enter>");
    std::string csv = test::FileContents(Beside("night-locations.csv"));
    EXPECT_EQ(csv, "Location,Scenes,Length,Eighths,Scene numbers\r\n"
                   "HOUSE,1,1/8,1,1\r\n"
                   "\"JOE'S BAR, \"\"THE PIT\"\"\",1,1/8,1,2\r\n")
        << csv;
}

TEST_F(ReportsMenuScenario, AFileThereAlreadyIsReplacedOnlyWhenTheWriterSaysSo)
{
    const std::string csv = Beside("night-scenes.csv");
    ASSERT_EQ(WriteFileAtomically(csv.c_str(), "mine"), 0);
    world.Play(std::string(OpenReports) + "v<Enter>n");
    EXPECT_EQ(test::FileContents(csv), "mine");
    world.Play(std::string(OpenReports) + "v<Enter>y");
    EXPECT_EQ(test::FileContents(csv).rfind("Scene,Page,Length,Eighths,Heading,Characters\r\n", 0), 0u);
}

TEST_F(ReportsMenuScenario, AFailedSaveSaysWhyAndWritesNothing)
{
    WriteFault = [](const char*, size_t) { return ENOSPC; };
    world.Play(std::string(OpenReports) + "x<Enter>");
    std::string screen = world.Screen();
    EXPECT_NE(screen.find("The scene report could not be saved to"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Reason: the disk is full."), std::string::npos) << screen;
    EXPECT_FALSE(fs::exists(Beside("night-scenes.txt")));
}

TEST_F(ReportsMenuScenario, AReportPrintsWhereThePrintMenuPrints)
{
    world.IdleMs = 1000;
    // The Print menu's destination: a text file; then the character report printed there.
    world.Play("<C-p>t<Esc>" + std::string(OpenReports) + "c<Esc>p<Enter>");
    std::string printed = test::FileContents(Beside("night-characters.txt"));
    EXPECT_NE(printed.find("Character Report: night.scr"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Page 1"), std::string::npos) << printed;
    EXPECT_NE(printed.find("ANNA"), std::string::npos) << printed;
    EXPECT_NE(world.Screen().find("1 page written to"), std::string::npos) << world.Screen();
}

// Locked pages and scenes: text added on the first page pushes a lettered page in; the reports
// give every scene the page it is printed on, and count the pages as printed.
TEST(LockedReports, TheReportsGiveThePagesAndScenesAsPrinted)
{
    test::Scenario s;
    std::vector<std::string> texts;
    for (int k = 1; k <= 60; ++k)
        texts.push_back(k % 8 == 1 ? "INT. ROOM " + std::to_string(k) + " - DAY" : "Line " + std::to_string(k) + ".");
    std::vector<test::ElementFields> fields;
    for (const std::string& text : texts) {
        ElementFormat f = test::FormatOf(text.rfind("INT.", 0) == 0 ? Type::SceneHeading : Type::Action);
        fields.push_back({f.Type, f.LeftMargin, f.RightMargin, f.Spacing, f.StyleCode, PlainNameSuffix, text});
    }
    test::BuildScript(fields);
    std::string keys = "<C-m>rs<C-m>rp<Down><Down><End>";
    for (int k = 1; k <= 20; ++k)
        keys += "<Enter>Added " + std::to_string(k) + ".";
    keys += "<Enter>ext. road - night<Enter>Wind.";
    s.Run(keys, [] {
        StartUp();
        MainLoop();
    });
    std::map<std::string, std::string> pageOfScene;
    std::vector<std::string> pages;
    FormatScriptPages([&](PrintedPage& page) {
        pages.push_back(page.Number);
        for (const PageScene& scene : page.Scenes)
            pageOfScene[scene.Number] = page.Number;
        return true;
    });
    ASSERT_GE(pages.size(), 3u);
    ASSERT_EQ(pages[1], "1A");
    ASSERT_TRUE(pageOfScene.count("1A")) << "the added scene is lettered";
    Report scenes = MakeReport(ReportKind::Scenes);
    ASSERT_EQ(scenes.Rows.size(), pageOfScene.size());
    for (const ReportRow& row : scenes.Rows)
        EXPECT_EQ(row.Cells[1], pageOfScene[row.Cells[0]]) << "scene " << row.Cells[0];
    Report stats = MakeReport(ReportKind::Statistics);
    EXPECT_EQ(stats.Rows[0].Cells, (std::vector<std::string>{"Pages", std::to_string(pages.size())}));
}

} // namespace
} // namespace qm
