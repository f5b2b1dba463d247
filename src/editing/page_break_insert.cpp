// Shift+Enter: the writer's own page break at the cursor, a Forced Page Break or, while page
// numbers are locked, a Locked Page Break of the level chosen.
#include "editing/page_break_insert.h"

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "display/repagination.h"
#include "editing/cursor_movement.h"
#include "editing/element_operations.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "pagination/unpaginate.h"
#include "pick_list/pick_list.h"

namespace qm {

// The format of the break to insert; false when the writer cancels the choice.
static bool ChooseBreakFormat(ElementFormat& format)
{
    format = gSettings.ForcedPageBreakFormat;
    if (gSettings.PagesLockedTwice) {
        SetMessage({"~Locked Page Break", "~Double Locked Page Break"});
        PickResult = PickList(&MessageLines[1], 349, 0, 0, "Add Page Break", 0, 0);
        if (PickResult == PickCancelled)
            return false;
        format.Type = PickResult == 1 ? Type::LockedPageBreak : Type::LockedPageBreak2;
    } else if (gSettings.PagesLocked) {
        format.Type = Type::LockedPageBreak;
    }
    return true;
}

void InsertPageBreak()
{
    if (CurrentElement == FirstElement) {
        ErrorBeep();
        return;
    }
    Unpaginate();
    ElementFormat format;
    if (!ChooseBreakFormat(format))
        return;
    NewElementFormat = format;
    StartNewElement(false);

    if (CurrentElement->Next) {
        AdjustElementTopRow(1);  // the window row of the element after the break
        KeepElementTopInWindow();
        CommitEditLine();
        CurrentElement = CurrentElement->Next;
        TraceCode = Trace::PageBreakInsert;
        LoadEditLine();
        CursorPos = 0;
        CursorLine = 1;
    } else {
        // A script never ends with a page break: an empty Action follows for the writer to go on.
        RuleLineOf(CurrentElement->Format.Type, EditLine);
        CursorPos = RuleLineLength;
        TextLength = RuleLineLength + 1;
        NewElementFormat = gSettings.ActionFormat;
        StartNewElement(false);
    }
    RepaginateNow(true);
}

} // namespace qm
