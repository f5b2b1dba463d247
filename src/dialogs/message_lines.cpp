// The shared message lines that callers fill before a message box or a question.
#include "dialogs/dialogs.h"

namespace qm {

PString<65> MessageLines[MessageLineCount + 2];

void ResetDialogState()
{
    for (auto& line : MessageLines)
        line.Clear();
}

} // namespace qm
