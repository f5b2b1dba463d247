// The shared message lines that callers fill before a message box or a question, and paths cut
// to the room a box has for them.
#include "dialogs/dialogs.h"

namespace qm {

PString<65> MessageLines[MessageLineCount + 2];

void SetMessage(std::initializer_list<std::string_view> lines)
{
    int line = 1;
    for (std::string_view text : lines)
        MessageLines[line++] = text;
    MessageLines[line].Clear();
}

std::string ShownPath(std::string_view path, size_t room)
{
    if (path.size() <= room)
        return std::string(path);
    if (room <= 3)
        return std::string(path.substr(path.size() - room));
    return "..." + std::string(path.substr(path.size() - (room - 3)));
}

void ResetDialogState()
{
    for (auto& line : MessageLines)
        line.Clear();
}

} // namespace qm
