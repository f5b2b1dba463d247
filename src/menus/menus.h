// The menu bar and the File menu.
#pragma once
#include <cstdint>
#include <string_view>

#include "features/feature_calls.h"
#include "menus/menu_state.h"

namespace qm {

struct Element;

// Shows the File menu's list at col, row with the title and carries out the choice; returns the
// pick list's answer (101 and 102 are Right and Left in the untitled list of the menu bar).
uint16_t RunFileMenu(std::string_view title, uint8_t col, uint8_t row);

// Asks about unsaved changes before the script is left; true when it may be left.
bool ConfirmLeavingScript();

// File, New: asks about unsaved changes, then starts an empty, untitled script in a new editing
// cycle.
void NewScriptCommand();
// File, Save: saves the script to its file (a new script asks for a name) and says where.
void SaveScriptCommand();

// The Reports menu: the scene, character and location reports and the script's statistics,
// shown as lists, saved as text or CSV, printed.
void ReportsMenu(uint8_t a, uint8_t b, MenuMode mode, std::string_view title);

// Moves the cursor to the start of target and shows it, as the Goto menu does.
void GotoElement(Element* target);


} // namespace qm
