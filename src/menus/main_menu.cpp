// The menu bar: the menus' names across the top row, each place opening an untitled pick list
// with hot keys, Left and Right moving to the neighbouring menu (wrapping at the ends).
#include <string>

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "display/display.h"
#include "features/feature_calls.h"
#include "menus/menus.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "pick_list/pick_list.h"
#include "platform/video.h"

namespace qm {

MenuState gMenuState;

struct MenuBarEntry {
    std::string_view Name;   // shown in the bar
    std::string_view Title;  // the menu routine's title
    void (*Routine)(uint8_t, uint8_t, MenuMode, std::string_view);
};

// The bar's places. File lists its commands itself; the others hand over to their menu routine.
static constexpr MenuBarEntry MenuBar[] = {
    {"File", "File Menu", FileMenu},       {"Edit", "Edit Menu", EditMenu},    {"Goto", "Goto Menu", GotoMenu},
    {"Format", "Format Menu", FormatMenu}, {"Print", "Print Menu", PrintMenu}, {"Reports", "Reports Menu", ReportsMenu},
    {"Spell", "Spell Menu", SpellMenu},    {"Help", "Help Menu", HelpMenu}};
static constexpr int PlaceCount = static_cast<int>(MenuPlace::Count);

// The column of each place's name in the bar (from 1).
static uint8_t PlaceColumn(int place)
{
    uint8_t col = 2;
    for (int i = 0; i < place; ++i)
        col = static_cast<uint8_t>(col + MenuBar[i].Name.size() + 3);
    return col;
}

static void DrawMenuBar(int current)
{
    PutText(1, 1, std::string(ScreenColumns, ' '), ScreenColours.TitleFg, ScreenColours.FrameBg);
    for (int i = 0; i < PlaceCount; ++i) {
        std::string label = " " + std::string(MenuBar[i].Name) + " ";
        bool on = i == current;
        PutText(PlaceColumn(i) - 1, 1, label, on ? ScreenColours.SelectedFg : ScreenColours.TitleFg,
                on ? ScreenColours.SelectedBg : ScreenColours.FrameBg);
    }
}

// A place other than File: one entry that opens that menu's own routine.
static uint16_t RunOtherPlace(int place)
{
    SetMessage({"~Open the " + std::string(MenuBar[place].Title)});
    uint16_t result = PickList(&MessageLines[1], 349, PlaceColumn(place), 2, "", 0, 0);
    if (result == 1)
        MenuBar[place].Routine(1, 0, MenuByKey, MenuBar[place].Title);
    return result;
}

void MainMenu()
{
    int place = static_cast<int>(CurrentMenuPlace);
    for (;;) {
        DrawMenuBar(place);
        uint16_t result = place == 0 ? RunFileMenu("", PlaceColumn(0), 2) : RunOtherPlace(place);
        if (result == PickStepRight)
            place = (place + 1) % PlaceCount;
        else if (result == PickStepLeft)
            place = (place + PlaceCount - 1) % PlaceCount;
        else
            break;
    }
    CurrentMenuPlace = static_cast<MenuPlace>(place);
    ScreenStale = 1;
}

void ResetMenuState() { gMenuState = {}; }

} // namespace qm
