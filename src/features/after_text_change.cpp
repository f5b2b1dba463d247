// After the writer changed an element's text: while revisions are marked, the element carries
// the revision mark '*' before its text (it takes no column; the margin shows the mark).
#include "editing/cursor_movement.h"
#include "features/feature_calls.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"

namespace qm {

void AfterTextChange(uint8_t)
{
    if (!gSettings.RevisionMarking || EditLine[0] == '*' || IsPageBreak(CurrentElement->Format.Type))
        return;
    uint16_t cursor = CursorPos;
    CursorPos = 0;
    InsertChar('*');
    CursorPos = cursor + 1;
}

} // namespace qm
