// Bringing another element up: the nearest element that is not a page break, the jump that
// remembers where the writer was, and the cursor at an element's end with its last line shown.
#include "editing/element_jumps.h"

#include "display/display.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/text_strings.h"

namespace qm {

Element* TextElementFrom(Element* e, bool forward)
{
    while (e && IsPageBreak(e->Format.Type))
        e = forward ? e->Next : e->Prev;
    return e;
}

void JumpToElement(Element* target, bool atTop, uint8_t traceCode)
{
    PreviousElement = CurrentElement;
    TraceCode = traceCode;
    CommitEditLine();
    ShowElement(target, atTop);
}

void CursorToElementEnd()
{
    CursorPos = LengthOfText(EditLine);
    int lastRow = ElementTopRow + CurrentElement->LineCount - 1;
    if (lastRow < WindowBottomRow)
        return;
    ElementTopRow = static_cast<int16_t>(ElementTopRow - (lastRow - (WindowBottomRow - 1)));
    RedrawWindow();
    DrawElement(true);
}

} // namespace qm
