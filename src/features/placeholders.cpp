// Feature routines that are not built yet. Each comment says what the routine will do; a key or
// a menu row that reaches one of the commands here tells the writer, in one line, that the
// command is not there yet.
#include "features/feature_calls.h"

#include <string>

#include "dialogs/dialogs.h"

#include "model/program_state.h"
#include "model/script_list.h"

namespace qm {

static void SayNotThereYet(std::string_view command)
{
    std::string line(command);
    line += " is not there yet.";
    ShowNote({line});
}

// The Edit menu: block and search commands.
void EditMenu(uint8_t, uint8_t, uint8_t, std::string_view) { SayNotThereYet("The Edit menu"); }
// The edit commands of F10, F7 and Ctrl-X.
void EditKey(uint8_t) { SayNotThereYet("This edit command"); }

// Switches a style on or off over a block inside one element.
void StyleBlock(uint8_t) { SayNotThereYet("A style over a block"); }
// Switches a style over a block that spans elements.
void StyleBlockAcross() { SayNotThereYet("A style over a block"); }

// Keeps the style switches paired before one is deleted (a step of deleting, not a command of
// its own, so silent until built).
void BeforeStyleCodeDeleted() {}
// The revision marks of the current element, on every full cycle while marking is on (a step of
// the cycle, so silent until built).
void RevisionPass() {}

// Ctrl-W.
void OnCtrlW() { SayNotThereYet("Ctrl+W"); }
// F2.
void OnF2(std::string_view, uint8_t) { SayNotThereYet("F2"); }
// Alt-F2.
void OnAltF2() { SayNotThereYet("Alt+F2"); }
// Ctrl-V.
void OnCtrlV() { SayNotThereYet("Ctrl+V"); }

void ResetFeatureState() { ScenePrefixInserted = 0; }

} // namespace qm
