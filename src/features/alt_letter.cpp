// Alt and a letter: the table of the letters that carry a command. A menu's hot letter opens the
// menu bar on that menu, by the same road as Escape, so that what a menu asks of the main loop
// (leaving, a new script) is carried out as it is from the bar.
#include <string>

#include "dialogs/dialogs.h"
#include "edit_commands/undo_history.h"
#include "files/document.h"
#include "features/feature_calls.h"
#include "menus/menus.h"
#include "input/input_events.h"

namespace qm {

namespace {

struct AltLetterCommand {
    char Letter;
    void (*Command)();
};

template <MenuPlace Place>
void OpenMenuBarOn()
{
    CurrentMenuPlace = Place;
    ReadAgain(Event::Escape);
}

const AltLetterCommand AltLetterCommands[] = {
    {'F', OpenMenuBarOn<MenuPlace::File>},   {'E', OpenMenuBarOn<MenuPlace::Edit>},
    {'G', OpenMenuBarOn<MenuPlace::Goto>},   {'O', OpenMenuBarOn<MenuPlace::Format>},
    {'P', OpenMenuBarOn<MenuPlace::Print>},  {'R', OpenMenuBarOn<MenuPlace::Reports>},
    {'S', OpenMenuBarOn<MenuPlace::Spell>},  {'H', OpenMenuBarOn<MenuPlace::Help>},
    {'D', OnAltD},                           {'Y', [] { RedoLastStep(); }},
    {'Z', [] { UndoLastStep(); }},
};

} // namespace

void AltLetter(char letter)
{
    for (const AltLetterCommand& c : AltLetterCommands)
        if (c.Letter == letter) {
            c.Command();
            return;
        }
    std::string text = "Alt+";
    text += letter;
    text += " has no command. Alt and a menu's letter opens it: F File, E Edit, G Goto, O Format, "
            "P Print, R Reports, S Spell, H Help; Alt+Z undoes, Alt+Y redoes and Alt+D pairs two "
            "speeches side by side.";
    TellWriter(text);
}

} // namespace qm
