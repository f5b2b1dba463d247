// Making another element current while keeping the window still where the element is on it.
#include "display/display.h"
#include "model/format_codes.h"
#include "model/script_list.h"

namespace qm {

// The window row of element e while all of it is on the screen, else 0.
static int RowOnScreen(const Element* e)
{
    auto shown = [e](int row) { return row >= 1 && row + e->LineCount - 1 < WindowBottomRow ? row : 0; };
    int row = ElementTopRow;
    for (const Element* x = CurrentElement; x && row < WindowBottomRow; x = x->Next) {
        if (x == e)
            return shown(row);
        row += x->LineCount;
        if (x->Next)
            row += SpacingTens(x->Next->Format);
    }
    row = ElementTopRow;
    for (const Element* x = CurrentElement; x->Prev && row > 1; x = x->Prev) {
        row -= SpacingTens(x->Format) + x->Prev->LineCount;
        if (x->Prev == e)
            return shown(row);
    }
    return 0;
}

void MoveToElement(Element* e)
{
    int row = RowOnScreen(e);
    CommitEditLine();
    if (row == 0) {
        ShowElement(e, false);
        return;
    }
    CurrentElement = e;
    LoadEditLine();
    ElementTopRow = static_cast<int16_t>(row);
    ScreenStale = 1;
}

} // namespace qm
