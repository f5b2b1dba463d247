// The pick list driven by key scripts: hot keys, Left and Right in menus, incremental search,
// paging, disabled rows, the scene list's marks, the mouse and printing the list.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <string>
#include <vector>

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "display/display.h"
#include "input/input_events.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "pick_list/boxes.h"
#include "pick_list/pick_list.h"
#include "platform/printer_devices.h"
#include "support/private_dir.h"
#include "support/scenario.h"

namespace qm::test {
namespace {

constexpr std::string_view SceneList = "Select Scene(s) to Print - Press <Ctrl-Enter> when Done";

void PutItems(const std::vector<std::string>& items)
{
    int line = 1;
    for (const auto& item : items)
        MessageLines[line++] = item.c_str();
    MessageLines[line].Clear();
}

std::vector<std::string> Numbered(int n)
{
    std::vector<std::string> items;
    for (int i = 0; i < n; ++i)
        items.push_back("Item " + std::to_string(i));
    return items;
}

struct PickCase {
    const char* name;
    std::vector<std::string> items;
    std::string title;
    uint8_t maxRows;
    const char* keys;
    uint16_t result;
    int beeps;
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class PickListKeys : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickListKeys, ReturnTheChosenRow)
{
    const PickCase& c = GetParam();
    Scenario s;
    PutItems(c.items);
    uint16_t result = 999;
    ASSERT_TRUE(s.Run(c.keys, [&] { result = PickList(&MessageLines[1], 349, 0, 0, c.title, c.maxRows, 0); }));
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(s.ErrorBeeps(), c.beeps);
}

const std::vector<std::string> Menu = {"~Open", "~Save", "E~xit"};
const std::vector<std::string> Fruit = {"Apple", "Banana", "Blueberry", "Cherry"};

INSTANTIATE_TEST_SUITE_P(
    Lists, PickListKeys,
    ::testing::Values(
        PickCase{"HotKeyChooses", Menu, "", 0, "x", 3, 0},
        PickCase{"HotKeyInCapitals", Menu, "", 0, "S", 2, 0},
        PickCase{"UnknownHotKeyBeeps", Menu, "", 0, "q<Enter>", 1, 1},
        PickCase{"RightInAMenu", Menu, "", 0, "<Right>", 101, 0},
        PickCase{"LeftInAMenu", Menu, "", 0, "<Left>", 102, 0},
        PickCase{"RightInATitledListBeeps", Fruit, "Fruit", 0, "<Right><Enter>", 1, 1},
        PickCase{"EscapeCancels", Fruit, "Fruit", 0, "<Down><Esc>", 0, 0},
        PickCase{"SearchMovesTheBar", Fruit, "Fruit", 0, "bl<Enter>", 3, 0},
        PickCase{"SearchDropsALetterThatMatchesNothing", Fruit, "Fruit", 0, "bx<Enter>", 2, 1},
        PickCase{"BackspaceShortensTheSearch", Fruit, "Fruit", 0, "bl<BS><Enter>", 2, 0},
        PickCase{"DownWrapsWhenAllAreShown", Fruit, "Fruit", 0, "<Down><Down><Down><Down><Enter>", 1, 0},
        PickCase{"UpWrapsWhenAllAreShown", Fruit, "Fruit", 0, "<Up><Enter>", 4, 0},
        // 20 items, 8 rows shown: PgDn puts item 8 at the top, the next PgDn shows the last page.
        PickCase{"PageDown", Numbered(20), "Many", 7, "<PgDn><Enter>", 9, 0},
        PickCase{"PageDownToTheLastPage", Numbered(20), "Many", 7, "<PgDn><PgDn><Enter>", 20, 0},
        PickCase{"DownOnTheLastItemBeeps", Numbered(20), "Many", 7, "<PgDn><PgDn><Down><Enter>", 20, 1},
        PickCase{"PageUpOnTheFirstItemBeeps", Numbered(20), "Many", 7, "<PgUp><Enter>", 1, 1},
        PickCase{"PageUpGoesBackAPage", Numbered(20), "Many", 7, "<PgDn><PgDn><PgUp><Enter>", 5, 0},
        PickCase{"DownScrollsPastTheLastRow", Numbered(20), "Many", 7,
                 "<Down><Down><Down><Down><Down><Down><Down><Down><Enter>", 9, 0},
        PickCase{"PageKeysBeepWhenAllAreShown", Fruit, "Fruit", 0, "<PgDn><PgUp><Enter>", 1, 2},
        // A disabled row is never the selection: the bar starts on, and moves past, enabled rows.
        PickCase{"DisabledFirstRowIsSkipped", {"@Gone", "Here", "There"}, "Rows", 0, "<Enter>", 2, 0},
        PickCase{"UpSkipsADisabledFirstRow", {"@Gone", "Here", "There"}, "Rows", 0, "<Down><Up><Enter>", 2, 0},
        PickCase{"SeparatorsAreSkipped", {"One", "@-", "Two"}, "Rows", 0, "<Down><Enter>", 3, 0},
        // Backspace with no search shows the first page again; a disabled first row is left too.
        PickCase{"BackspaceOnADisabledFirstRowMovesOn", {"@Gone", "Here", "There"}, "Rows", 0, "<Down><BS><Enter>", 2,
                 0},
        PickCase{"OnlyDisabledRowsOfferNothing", {"@Gone", "@-"}, "Rows", 0, "", 0, 1},
        PickCase{"CtrlEnterEndsTheSceneList", {"1 INT. HALL", "2 EXT. PARK"}, std::string(SceneList), 0,
                 "<C-Enter>", 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PickList, TheSceneListMarksScenesUntilCtrlEnter)
{
    Scenario s;
    PutItems({"1 INT. HALL", "2 EXT. PARK", "3 INT. CAR"});
    uint16_t result = 999;
    ASSERT_TRUE(s.Run("<Enter><Down><Down><Enter><Enter><C-Enter>",
                      [&] { result = PickList(&MessageLines[1], 349, 0, 0, SceneList, 0, 0); }));
    EXPECT_EQ(result, 1);
    // Scene 1 marked, scene 3 marked and unmarked again.
    EXPECT_EQ(MessageLines[1], "\xFB" "1 INT. HALL");
    EXPECT_EQ(MessageLines[2], "2 EXT. PARK");
    EXPECT_EQ(MessageLines[3], "3 INT. CAR");
}

TEST(PickList, EnterLeavesTheChosenItemInTheSearchText)
{
    Scenario s;
    PutItems(Fruit);
    ASSERT_TRUE(s.Run("ch<Enter>", [&] { PickList(&MessageLines[1], 349, 0, 0, "Fruit", 0, 0); }));
    EXPECT_EQ(PickSearch, "Cherry");
}

TEST(PickList, CharNamesBackspaceOnOneLetterLeavesForBackspace)
{
    Scenario s;
    PutItems({"MARY", "MAX"});
    PickSearch = "M";
    CursorPos = 1;
    uint16_t result = 999;
    ASSERT_TRUE(s.Run("<BS>", [&] { result = PickList(&MessageLines[1], 349, 50, 0, "Char Names", 6, 0); }));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ControlCode, 60);
    EXPECT_TRUE(PickSearch.Empty());
    ControlCode = 0;
}

TEST(PickList, PrintsTheListOnThePrinter)
{
    Scenario s;
    PutItems({"~Open", "Close"});
    ASSERT_TRUE(s.Run("<C-p><Esc>", [&] { PickList(&MessageLines[1], 349, 0, 0, "File", 0, 0); }));
    // w = 7 ("~Open" + 1 and "Close" + 2), so the title stands RoundHalfUp(3.5 - 2) = 2 blanks in.
    EXPECT_EQ(s.Printed(), "        File\r\n   -------\r\n      ~Open\r\n      Close\r\n\f\r\n");
}

// The writer is told where the list went, and the list stays open for the next key.
TEST(PickList, SaysWhereThePrintedListWent)
{
    struct Case {
        std::vector<uint8_t> statuses;
        const char* told;
    } cases[] = {
        {{}, "The list was printed on LPT1."},
        {{0x90, 0x90, 0x08 | 0x10}, "The list could not be printed"},
    };
    for (const Case& c : cases) {
        Scenario s;
        s.PrinterStatuses = c.statuses;
        s.IdleMs = 1000;  // the note is still up when the run ends
        PutItems({"~Open", "Close"});
        s.Run("<C-p>", [&] { PickList(&MessageLines[1], 349, 0, 0, "File", 0, 0); });
        std::string screen = s.Screen();
        EXPECT_NE(screen.find(c.told), std::string::npos) << screen;
    }
    Scenario s;
    PutItems({"~Open", "Close"});
    uint16_t result = 0;
    ASSERT_TRUE(s.Run("<C-p><Down><Enter>", [&] { result = PickList(&MessageLines[1], 349, 0, 0, "File", 0, 0); }));
    EXPECT_EQ(result, 2) << "the key after the note goes to the list, whose items are as they were";
}

// A printer that is a file is named by its full path.
TEST(PickList, APrinterThatIsAFileIsNamedByItsPath)
{
    test::PrivateDir dir("qm-prn");
    FilePrinter printer(dir / "list.prn");
    Scenario s;
    s.IdleMs = 1000;
    PutItems({"~Open", "Close"});
    s.Run("<C-p>", [&] {
        AttachPrinter(0, &printer);
        PickList(&MessageLines[1], 349, 0, 0, "File", 0, 0);
    });
    std::string screen = s.Screen();
    EXPECT_NE(screen.find("The list was printed to the file"), std::string::npos) << screen;
    EXPECT_NE(screen.find(dir / "list.prn"), std::string::npos) << screen;
    AttachPrinter(0, nullptr);
}

// ---- the mouse ----

struct ClickCase {
    const char* name;
    const char* mouseMode;  // QM_MOUSE, or null
    int clicks;             // clicks on the third row
    uint16_t result;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class PickListMouse : public ::testing::TestWithParam<ClickCase> {};

TEST_P(PickListMouse, ChoosesByClick)
{
    const ClickCase& c = GetParam();
    if (c.mouseMode)
        setenv("QM_MOUSE", c.mouseMode, 1);
    else
        unsetenv("QM_MOUSE");
    PutItems({"One", "Two", "Three"});
    // Find where the list is drawn: a run that ends with the list open shows it.
    int row = 0, column = 0;
    {
        Scenario probe;
        PutItems({"One", "Two", "Three"});
        probe.Run("", [&] { PickList(&MessageLines[1], 349, 0, 0, "Numbers", 0, 0); });
        for (int r = 1; r <= 25 && !row; ++r)
            if (auto at = probe.Row(r).find("Three"); at != std::string::npos) {
                row = r;
                column = static_cast<int>(at) + 1;
            }
    }
    ASSERT_GT(row, 0);
    Scenario s;
    PutItems({"One", "Two", "Three"});
    std::string keys;
    for (int i = 0; i < c.clicks; ++i)
        keys += "<Click:" + std::to_string(column + 1) + "," + std::to_string(row) + ">";
    keys += "<Esc>";
    uint16_t result = 999;
    ASSERT_TRUE(s.Run(keys, [&] {
        MousePresent = ResetMouse();
        result = PickList(&MessageLines[1], 349, 0, 0, "Numbers", 0, 0);
    }));
    EXPECT_EQ(result, c.result);
    unsetenv("QM_MOUSE");
}

INSTANTIATE_TEST_SUITE_P(Lists, PickListMouse,
                         ::testing::Values(ClickCase{"OneClickChooses", nullptr, 1, 3},
                                           ClickCase{"DoubleModeFirstClickOnlyMoves", "double", 1, 0},
                                           ClickCase{"DoubleModeSecondClickChooses", "Double", 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

// The bottom edge carries the scroll arrow, in screen rows, also when the list opens on text just
// typed: the repagination it starts with leaves the script window (one row lower) selected.
TEST(PickList, TheScrollArrowStandsOnTheBottomEdge)
{
    Scenario s;
    PutItems(Numbered(20));
    TextCopy(EditLine, "Rain.");
    TypedSinceRepaginate = true;
    s.Run("", [&] { PickList(&MessageLines[1], 349, 0, 0, "Many", 7, 0); });
    int edge = 0;
    for (int row = 1; row <= 25; ++row)
        if (s.Row(row).find("\u255A") != std::string::npos)
            edge = row;
    ASSERT_GT(edge, 0) << "the box has a bottom edge";
    EXPECT_NE(s.Row(edge).find("\u2193"), std::string::npos) << s.Row(edge);
    EXPECT_EQ(s.Row(edge + 1).find("\u2550"), std::string::npos) << "nothing of the edge below it: " << s.Row(edge + 1);
}

} // namespace
} // namespace qm::test
