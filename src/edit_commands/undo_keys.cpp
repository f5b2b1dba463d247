// The commands of undo: the step taken after each command, by the kind of key that made it.
#include "edit_commands/undo_history.h"
#include "features/feature_calls.h"
#include "input/input_events.h"
#include "model/settings.h"
#include "platform/keyboard.h"

namespace qm {

// Typed characters group with the typing before them, and deleting keys with the deleting.
static UndoKind KindOfLastCommand()
{
    InputEvent e = CurrentEvent;
    if (MouseButtonState != 0)
        return UndoKind::Other;
    uint8_t code = EventCode(e);
    if (!IsExtendedEvent(e) && code >= 32 && code <= 253)
        return UndoKind::Typing;
    if (e == Event::Backspace || e == Event::Delete || e == Event::CtrlBackspace)
        return UndoKind::Deleting;
    return UndoKind::Other;
}

// The keys whose commands change the script only round the cursor: typing, the deleting keys,
// Enter, Tab and the element keys, and the cursor keys that move within reach.
static bool ChangesNearCursor()
{
    InputEvent e = CurrentEvent;
    if (MouseButtonState != 0)
        return false;
    if (KindOfLastCommand() != UndoKind::Other)
        return true;
    static constexpr InputEvent Near[] = {Event::Enter, Event::Tab,      Event::CtrlEnter, Event::Left,
                                          Event::Right, Event::Up,       Event::Down,      Event::Home,
                                          Event::End,   Event::CtrlLeft, Event::CtrlRight, Event::Insert,
                                          Event::CtrlEnd, Event::CtrlUnderscore};
    for (InputEvent n : Near)
        if (e == n)
            return true;
    return false;
}

// Until a key or a click has been read, what changes is the program's own setting up of the script.
static bool NoCommandYet() { return CurrentEvent == 0 && MouseButtonState == 0; }

void AfterCommand()
{
    CtrlZIsUndoKey = gSettings.CtrlZUndoes;
    if (NoCommandYet())
        TakeChangesAsTheyAre();
    else
        RecordUndoStep(KindOfLastCommand(), ChangesNearCursor());
    SettleUndoStep();
}

void BeforeRepagination()
{
    if (NoCommandYet())
        TakeChangesAsTheyAre();
    else
        RecordUndoStep(KindOfLastCommand());
}
void AfterRepagination() { TakeChangesAsTheyAre(); }

} // namespace qm
