// The commands on Alt and a letter, one row a letter; a letter without a row does nothing.
#include "edit_commands/undo_history.h"
#include "features/feature_calls.h"

namespace qm {

struct AltLetterCommand {
    char Letter;
    void (*Command)();
};

static constexpr AltLetterCommand AltLetterCommands[] = {
    {'Y', [] { RedoLastStep(); }},
    {'Z', [] { UndoLastStep(); }},
};

void AltLetter(char letter)
{
    for (const AltLetterCommand& c : AltLetterCommands)
        if (c.Letter == letter) {
            c.Command();
            return;
        }
}

} // namespace qm
