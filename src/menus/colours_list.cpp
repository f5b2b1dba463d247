// Colours: the monochrome switch and each colour of the scheme in force, as rows of a list. Enter
// on a colour steps it to the next one (foregrounds 0 to 15, backgrounds 0 to 7) and the screen
// takes it at once, the script window and the list itself, so that the writer sees what it gives
// before leaving with Escape.
#include <string>

#include "dialogs/dialogs.h"
#include "display/display.h"
#include "menus/format_menu.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "pick_list/pick_list.h"

namespace qm {

namespace {

struct ColourRow {
    const char* Name;
    uint8_t ColourScheme::*Colour;
    bool Background;
};

const ColourRow ColourRows[] = {
    {"Script text", &ColourScheme::TextFg, false},
    {"Script background", &ColourScheme::TextBg, true},
    {"Bold text", &ColourScheme::StyleBFg, false},
    {"Underlined text", &ColourScheme::StyleUFg, false},
    {"Italic text", &ColourScheme::StyleYFg, false},
    {"Bold and underlined", &ColourScheme::StyleBUFg, false},
    {"Bold and italic", &ColourScheme::StyleBYFg, false},
    {"All three styles", &ColourScheme::StyleBUYFg, false},
    {"Frames and the block", &ColourScheme::FrameFg, false},
    {"Frame background", &ColourScheme::FrameBg, true},
    {"Selected row", &ColourScheme::SelectedFg, false},
    {"Selected row background", &ColourScheme::SelectedBg, true},
    {"Titles, status lines", &ColourScheme::TitleFg, false},
    {"Status line values", &ColourScheme::ValueFg, false},
    {"Rows not to be chosen", &ColourScheme::DisabledFg, false},
    {"List rows", &ColourScheme::ItemFg, false},
    {"List background", &ColourScheme::ItemBg, true},
    {"Hot keys", &ColourScheme::HotKeyFg, false},
};
constexpr int ColourRowCount = static_cast<int>(sizeof ColourRows / sizeof ColourRows[0]);

const char* const ColourNames[16] = {"black", "blue",        "green",       "cyan",       "red",        "magenta",
                                     "brown", "light grey",  "dark grey",   "light blue", "light green", "light cyan",
                                     "light red", "light magenta", "yellow", "white"};

// The scheme the screen uses: the monochrome one when that is switched on.
ColourScheme& SchemeInUse() { return gSettings.Monochrome ? gSettings.MonochromeColours : gSettings.ColourColours; }

void FillRows()
{
    MessageLines[1].Assign(std::string(gSettings.Monochrome ? "[x]" : "[ ]") + " Monochrome colours");
    for (int i = 0; i < ColourRowCount; ++i) {
        std::string row = ColourRows[i].Name;
        row.resize(26, ' ');
        MessageLines[2 + i].Assign(row + ColourNames[SchemeInUse().*ColourRows[i].Colour & 15]);
    }
    MessageLines[2 + ColourRowCount].Clear();
}

} // namespace

void EditColours()
{
    uint8_t initial = 0;
    for (;;) {
        FillRows();
        uint16_t chosen = PickList(&MessageLines[1], 349, 12, 2, "Colours (Enter changes)", 15, initial);
        if (chosen < 1 || chosen > ColourRowCount + 1)
            break;
        initial = static_cast<uint8_t>(chosen - 1);
        if (chosen == 1) {
            gSettings.Monochrome = !gSettings.Monochrome;
        } else {
            const ColourRow& r = ColourRows[chosen - 2];
            uint8_t& colour = SchemeInUse().*r.Colour;
            colour = static_cast<uint8_t>((colour + 1) % (r.Background ? 8 : 16));
        }
        ApplyColourScheme();
        RedrawWindow();
    }
    ScreenStale = 1;
}

} // namespace qm
