// Dialog routines that are not built yet: each does the least that keeps the program whole.
#include "dialogs/dialogs.h"

namespace qm {

PString<65> MessageLines[MessageLineCount + 2];

void ShowMessage(uint8_t, std::string_view) {}
bool AskYesNo(uint8_t) { return false; }
void OpenBox(uint8_t, uint8_t, uint8_t, uint8_t, std::string_view) {}
void ResetDialogState()
{
    for (auto& line : MessageLines)
        line.Clear();
}

} // namespace qm
