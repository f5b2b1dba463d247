// Locked scene and page numbers: once the Format menu locks them, a scene or a page added to
// the script takes a lettered number on the screen and on the printed pages, and unlocking
// (after its question) numbers everything afresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/script_list.h"
#include "model/settings.h"
#include "printing/page_formatter.h"
#include "printing/printed_page.h"
#include "shell/shell.h"
#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm::test {
namespace {

void PlayAndStay(Scenario& s, const std::string& keys)
{
    s.Run(keys, [] {
        StartUp();
        MainLoop();
    });
}

// The printed pages' numbers and the scene numbers on them, in order.
struct Printed {
    std::vector<std::string> Pages, Scenes;
};

Printed PrintedNumbers()
{
    Printed p;
    FormatScriptPages([&](PrintedPage& page) {
        p.Pages.push_back(page.Number);
        for (const PageScene& scene : page.Scenes)
            p.Scenes.push_back(scene.Number);
        return true;
    });
    return p;
}

std::vector<std::string> Numbers(int first, int last)
{
    std::vector<std::string> n;
    for (int k = first; k <= last; ++k)
        n.push_back(std::to_string(k));
    return n;
}

TEST(LockedNumbers, ANewSceneIsLetteredOnTheScreenAndInPrintUntilUnlocked)
{
    for (bool unlock : {false, true}) {
        Scenario s;
        BuildScript({{Type::SceneHeading, "INT. HOUSE - DAY"}, {Type::Action, "Rain."},
                     {Type::SceneHeading, "EXT. YARD - NIGHT"}, {Type::Action, "Quiet."}});
        gSettings.SceneNumbersLeft = true;
        // Lock, then add a scene after the first one's action.
        std::string keys = "<C-m>rs<Down><End><Enter>ext. road - day<Enter>Wind.";
        if (unlock)
            keys += "<C-m>ruy";
        PlayAndStay(s, keys);
        std::string screen = s.Screen();
        Printed p = PrintedNumbers();
        if (unlock) {
            EXPECT_FALSE(gSettings.ScenesLocked);
            EXPECT_EQ(p.Scenes, Numbers(1, 3));
            EXPECT_EQ(screen.find("1A"), std::string::npos) << screen;
        } else {
            EXPECT_TRUE(gSettings.ScenesLocked);
            EXPECT_EQ(p.Scenes, (std::vector<std::string>{"1", "1A", "2"}));
            EXPECT_NE(screen.find("1A    EXT. ROAD - DAY"), std::string::npos) << screen;
        }
    }
}

// Locked a second time, a new scene takes the second lock letter and its count.
TEST(LockedNumbers, ASceneAddedAfterTheSecondLockTakesTheSecondLockLetter)
{
    Scenario s;
    BuildScript({{Type::SceneHeading, "INT. HOUSE - DAY"}, {Type::Action, "Rain."}});
    gSettings.SceneNumbersLeft = true;
    PlayAndStay(s, "<C-m>rs<C-m>rs<Down><End><Enter>ext. road - day<Enter>Wind.");
    EXPECT_TRUE(gSettings.ScenesLockedTwice);
    std::string screen = s.Screen();
    EXPECT_NE(screen.find("1N1   EXT. ROAD - DAY"), std::string::npos) << screen;
}

TEST(LockedNumbers, UnlockingAsksFirst)
{
    Scenario s;
    BuildScript({{Type::SceneHeading, "INT. HOUSE - DAY"}, {Type::Action, "Rain."}});
    PlayAndStay(s, "<C-m>rs<Down><End><Enter>ext. road - day<Enter>Wind.<C-m>run");
    EXPECT_TRUE(gSettings.ScenesLocked);
    EXPECT_EQ(PrintedNumbers().Scenes, (std::vector<std::string>{"1", "1A"}));
}

// Pages: thirty short actions fill a few pages; after the lock, text put in on the first page
// pushes a lettered page in after it and leaves the last page's number as it was.
TEST(LockedNumbers, APageAddedAfterTheLockIsLetteredUntilUnlocked)
{
    std::vector<ElementFields> fields;
    for (int k = 1; k <= 60; ++k) {
        ElementFormat f = FormatOf(Type::Action);
        fields.push_back({f.Type, f.LeftMargin, f.RightMargin, f.Spacing, f.StyleCode, PlainNameSuffix,
                         "Line " + std::to_string(k) + "."});
    }
    std::vector<std::string> before;
    {
        Scenario s;
        BuildScript(fields);
        PlayAndStay(s, "<C-r>");
        before = PrintedNumbers().Pages;
    }
    ASSERT_GE(before.size(), 2u);
    ASSERT_EQ(before, Numbers(1, int(before.size())));
    std::string added;
    for (int k = 1; k <= 20; ++k)
        added += "<Enter>Added " + std::to_string(k) + ".";
    size_t lockedPages = 0;
    for (bool unlock : {false, true}) {
        Scenario s;
        BuildScript(fields);
        std::string keys = "<C-m>rp<End>" + added;
        if (unlock)
            keys += "<C-m>rry";
        PlayAndStay(s, keys);
        const std::vector<std::string> after = PrintedNumbers().Pages;
        if (unlock) {
            EXPECT_FALSE(gSettings.PagesLocked);
            EXPECT_EQ(after, Numbers(1, int(after.size())));
            // The lettered page was the first page's overflow: numbered afresh, the pages close up.
            EXPECT_LT(after.size(), lockedPages);
        } else {
            EXPECT_TRUE(gSettings.PagesLocked);
            ASSERT_GE(after.size(), 3u);
            EXPECT_EQ(after[0], "1");
            EXPECT_EQ(after[1], "1A");
            EXPECT_EQ(after.back(), before.back());
            lockedPages = after.size();
        }
    }
}

} // namespace
} // namespace qm::test
