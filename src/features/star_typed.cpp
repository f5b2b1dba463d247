// A '*' typed by the writer marks the element as revised: the mark sits before the text, where it
// takes no column. Typing '*' again where the element already carries it takes the mark away.
#include "features/feature_calls.h"
#include "model/character_editing.h"
#include "model/script_list.h"

namespace qm {

void StarTyped()
{
    uint16_t cursor = CursorPos;
    CursorPos = 0;
    if (EditLine[0] == '*') {
        DeleteChar();
        CursorPos = cursor > 0 ? cursor - 1 : 0;
    } else {
        InsertChar('*');
        CursorPos = cursor + 1;
    }
    PagesStale = 1;
}

} // namespace qm
