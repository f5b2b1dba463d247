// What the menus keep while the program runs: the place the menu bar opens on, the Print menu's
// choices and the report the Reports menu acts on, each field with its start-up value.
// ResetMenuState assigns a fresh record.
#pragma once
#include <cstdint>

#include "printing/print_job.h"
#include "reports/reports.h"

namespace qm {

// The places of the menu bar, in the order Left and Right move through them.
enum class MenuPlace : uint8_t { File, Edit, Goto, Format, Print, Reports, Spell, Help, Count };

struct MenuState {
    MenuPlace CurrentMenuPlace = MenuPlace::File;     // the place the menu bar opened on last (it opens there again)
    PrintTarget MenuTarget = PrintTarget::PdfFile;    // where the Print menu prints
    int MenuTitlePage = -1;                           // whether with the title page: 1 yes, 0 no, -1 as the settings say
    ReportKind ChosenReport = ReportKind::Scenes;     // the report the saving and printing rows act on: the one shown last
};
extern MenuState gMenuState;

// The field the other folders read, by its own name, bound at compile time.
inline constexpr MenuPlace& CurrentMenuPlace = gMenuState.CurrentMenuPlace;

void ResetMenuState();

} // namespace qm
