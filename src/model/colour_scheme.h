// The colour record of the screen: one text colour per use (foregrounds 0..15, backgrounds 0..7),
// and the colours in force.
#pragma once
#include <cstdint>

namespace qm {

struct ColourScheme {
    uint8_t TextFg, TextBg;  // ordinary script text, blank and cleared window rows
    uint8_t StyleBFg;        // text with StyleB alone (highlight)
    uint8_t StyleUFg;        // StyleU alone
    uint8_t StyleYFg;        // StyleY alone
    uint8_t StyleBUFg;       // StyleB + StyleU, and StyleU + StyleY
    uint8_t StyleFifthFg;    // kept for the settings file; the display does not read it
    uint8_t StyleBYFg;       // StyleB + StyleY
    uint8_t StyleBUYFg;      // all three styles
    uint8_t FrameFg, FrameBg;        // box frames, the marked block, status line labels
    uint8_t SelectedFg, SelectedBg;  // the selected row of a list
    uint8_t TitleFg;                 // box titles and the status lines' base colour
    uint8_t ValueFg;                 // status line values
    uint8_t DisabledFg;              // list rows that cannot be chosen
    uint8_t ItemFg, ItemBg;          // ordinary list rows
    uint8_t HotKeyFg;                // the hot-key letter of a list row
};

// The colours in force, taken from the settings by ApplyColourScheme.
extern ColourScheme ScreenColours;
// Fills ScreenColours from the colour or the monochrome scheme of the settings.
void ApplyColourScheme();

} // namespace qm
