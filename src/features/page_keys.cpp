// PgUp, PgDn, Ctrl-PgUp and Ctrl-PgDn. With page breaks in the script, PgDn brings up the first
// element of the next page and PgUp the first element of the page the cursor is on, or of the
// page before when the cursor already stands at that start. A script without page breaks is one
// page; there the two keys move by a window's height of lines. The cursor never rests on a
// page-break element.
#include "console/screen_services.h"
#include "display/display.h"
#include "editing/element_jumps.h"
#include "features/feature_calls.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"

namespace qm {

static bool BreakAt(const Element* e) { return e && IsPageBreak(e->Format.Type); }

static bool ScriptHasPageBreaks()
{
    for (const Element* e = FirstElement; e; e = e->Next)
        if (BreakAt(e))
            return true;
    return false;
}

// The first element of the page that e lies on.
static Element* PageStartOf(Element* e)
{
    while (e->Prev && !BreakAt(e->Prev))
        e = e->Prev;
    return e;
}

// The first element after the next page break that follows e, or null on the last page.
static Element* NextPageStart(Element* e)
{
    for (Element* x = e->Next; x; x = x->Next)
        if (BreakAt(x))
            return TextElementFrom(x, true);
    return nullptr;
}

// The rows of the script window, the distance one page key moves in a script of one page.
static int WindowRows() { return WindowBottomRow - 1; }

static Element* WindowBelow(Element* e)
{
    for (int rows = 0; e->Next && rows < WindowRows(); e = e->Next)
        rows += e->LineCount + SpacingTens(e->Next->Format);
    return e;
}

static Element* WindowAbove(Element* e)
{
    for (int rows = 0; e->Prev && rows < WindowRows(); e = e->Prev)
        rows += SpacingTens(e->Format) + e->Prev->LineCount;
    return e;
}

void OnPgUp()
{
    bool paged = ScriptHasPageBreaks();
    Element* target = paged ? PageStartOf(CurrentElement) : WindowAbove(CurrentElement);
    if (target == CurrentElement && CursorPos == 0) {
        Element* before = paged ? TextElementFrom(CurrentElement->Prev, false) : nullptr;
        if (!before) {
            ErrorBeep();
            return;
        }
        target = PageStartOf(before);
    }
    JumpToElement(target, !paged, Trace::PgUp);
}

void OnPgDn()
{
    bool paged = ScriptHasPageBreaks();
    Element* target = paged ? NextPageStart(CurrentElement) : WindowBelow(CurrentElement);
    if (!target)
        target = TextElementFrom(LastElement, false);
    if (!target || target == CurrentElement) {
        ErrorBeep();
        return;
    }
    JumpToElement(target, !paged, Trace::PgDn);
}

void OnCtrlPgUp()
{
    if (Element* first = TextElementFrom(FirstElement, true))
        JumpToElement(first, true, Trace::CtrlPgUp);
}

void OnCtrlPgDn()
{
    Element* last = TextElementFrom(LastElement, false);
    if (!last)
        return;
    JumpToElement(last, false, Trace::CtrlPgDn);
    CursorToElementEnd();
}

} // namespace qm
