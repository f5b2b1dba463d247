// The Format menu: element formats, options, page layout and the title page; keeping them with
// the script (its file holds what differs from the writer's defaults) or as the writer's defaults
// in the settings file.
#include <string>

#include "dialogs/dialogs.h"
#include "display/display.h"
#include "features/feature_calls.h"
#include "display/repagination.h"
#include "files/document.h"
#include "files/script_settings.h"
#include "files/settings_file.h"
#include "menus/format_menu.h"
#include "menus/menus.h"
#include "model/script_list.h"
#include "pick_list/pick_list.h"

namespace qm {

namespace {

enum FormatCommand : uint16_t {
    ElementsCommand = 1, OptionsCommand, LayoutCommand, ColoursCommand, TitleCommand, RevisionsCommand, ScriptCommand, DefaultsCommand
};

void FillFormatItems()
{
    SetMessage({"~Element formats...", "~Options...", "~Page layout...", "~Colours...", "~Title page...",
                "~Revisions and locking...", "Save for this ~script", "Save as my ~defaults"});
}

void SaveAsMyDefaults()
{
    std::string where, failure;
    Settings mine = WritersSettingsInForce();
    if (SaveWriterSettings(mine, where, failure)) {
        // New scripts start from them, and a script's file holds only what differs from them.
        KeepScriptOptionsAsDefaults();
        TellWriter("Saved as your defaults in " + where + ". New scripts and the next start use them.");
    } else {
        TellWriter("Your defaults could not be saved in " + where + ": " + failure + ". Nothing was changed there.");
    }
}

} // namespace

void FollowFormatChange()
{
    GroupsStale = 1;
    PagesStale = 1;
    StructureChanged = 1;
    // A format gives elements other widths and places transitions anew: every element is measured
    // before the pages are made, not only those the screen lays out again.
    MeasureScript();
    RepaginateNow(false);
    ScreenStale = 1;
}

void FormatMenu(uint8_t, uint8_t, MenuMode, std::string_view title)
{
    FillFormatItems();
    uint16_t chosen = PickList(&MessageLines[1], 349, 30, 3, title, 0, 0);
    ScreenStale = 1;
    switch (chosen) {
    case ElementsCommand:
        EditElementFormats();
        break;
    case OptionsCommand:
        EditOptions();
        break;
    case LayoutCommand:
        EditPageLayout();
        break;
    case ColoursCommand:
        EditColours();
        break;
    case TitleCommand:
        EditTitlePage();
        break;
    case RevisionsCommand:
        RevisionsMenu();
        break;
    case ScriptCommand:
        SaveScriptCommand();
        break;
    case DefaultsCommand:
        SaveAsMyDefaults();
        break;
    }
}

} // namespace qm
