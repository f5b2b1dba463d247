// Making another element current while keeping the window still where the element is on it.
#include "display/display.h"
#include "model/format_codes.h"
#include "model/script_list.h"

namespace qm {

int WindowRowOf(const Element* e)
{
    int row = ElementTopRow;
    for (const Element* x = CurrentElement; x; x = x->Next) {
        if (x == e)
            return row;
        row += x->LineCount;
        if (x->Next)
            row += SpacingTens(x->Next->Format);
    }
    row = ElementTopRow;
    for (const Element* x = CurrentElement; x && x->Prev; x = x->Prev) {
        row -= SpacingTens(x->Format) + x->Prev->LineCount;
        if (x->Prev == e)
            return row;
    }
    return NotInScript;
}

bool WholeOnScreen(int row, const Element& e) { return row >= 1 && row + e.LineCount - 1 < WindowBottomRow; }

// The window row of element e while all of it is on the screen, else 0.
static int RowOnScreen(const Element* e)
{
    int row = WindowRowOf(e);
    return row != NotInScript && WholeOnScreen(row, *e) ? row : 0;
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
