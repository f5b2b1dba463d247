// The repagination cycle: takes the automatic breaks out and places them anew while keeping the
// writer's edit buffer, cursor and window row on the same character, even when that character
// now lies in another element on another page.
#include "display/repagination.h"

#include "features/feature_calls.h"

#include "console/screen_services.h"
#include "display/display.h"
#include "model/character_editing.h"
#include "model/format_codes.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "pagination/layout_groups.h"
#include "pagination/numbering.h"
#include "pagination/page_breaking.h"
#include "pagination/unpaginate.h"

namespace qm {

// The element after the current one is a page break that marks a division (a split speech or
// paragraph continues after it).
static bool DivisionMarkedAfterCurrent()
{
    const Element* next = CurrentElement->Next;
    return next && IsPageBreak(next->Format.Type) && SuffixMark(next->NameSuffix) != 0;
}

// The cursor after the last character moves onto a space, so that the word it follows is not
// cut from it when the division moves.
static void StandOnSpaceBeforeDivision(bool marked)
{
    if (marked && EditLine[CursorPos] == '\0' && CursorPos > 0 && EditLine[CursorPos - 1] != ' ') {
        InsertChar(' ');
        --CursorPos;
    }
}

// The window row follows the cursor from the element it was in (e0) to the one it is in now.
static void FollowCursorAcrossBreak(const Element* e0)
{
    int32_t row = ElementTopRow;
    for (const Element* e = CurrentElement; e != e0 && e->Prev;) {
        e = e->Prev;
        row += e->LineCount;
        if (e != e0)
            row += SpacingTens(e->Format);
    }
    int32_t limit = LayoutBottomRow - 1;
    ElementTopRow = static_cast<int16_t>(row > limit ? limit : row);
    if (CursorPos > 0)
        --CursorPos;
}

// A space the writer has just typed at the end of the text stays at the cursor: the cursor steps
// onto the space, or after it, and the space is put back when committing took it off.
static void KeepSpaceAtCursor()
{
    uint16_t length = LengthOfText(EditLine);
    if (EditLine[CursorPos] == ' ') {
        if (CursorPos > 0 && CursorPos < length)
            ++CursorPos;
        return;
    }
    if (EditLine[CursorPos] != '\0')
        ++CursorPos;
    bool spaceBefore = CursorPos > 0 && EditLine[CursorPos - 1] == ' ';
    if (EditLine[CursorPos] != ' ' && !spaceBefore) {
        InsertChar(' ');
        --CursorPos;
    }
}

void Repaginate(bool redraw)
{
    ShowTextCursor(true);
    if (!CurrentElement)
        return;
    if (SpacingUnits(gSettings.DialogueFormat) > 1)
        DialogueDoubleSpaced = true;
    bool atStart = CursorPos == 0, atEnd = false, afterSpace = false;
    bool marked = DivisionMarkedAfterCurrent();
    StandOnSpaceBeforeDivision(marked);

    const Element* e0 = nullptr;
    DisposeStr(EditLineCopy);
    if (EditLine[0] && !IsPageBreak(CurrentElement->Format.Type)) {
        e0 = CurrentElement;
        EditLineCopy = AllocStr(EditLine);
        uint16_t length = LengthOfText(EditLine);
        // The cursor on the last blank counts as after it only where the blank stands for the
        // separator before the next page's part of the text: a blank at the end of a text the
        // writer is typing (an element made empty holds one) keeps the cursor before it. A
        // cursor at the start of the text follows no blank at all.
        bool onLastSpace = marked && CursorPos + 1 == length && EditLine[CursorPos] == ' ';
        bool afterLastSpace = CursorPos == length && EditLine[length - 1] == ' ';
        afterSpace = !atStart && (onLastSpace || afterLastSpace);
        atEnd = CursorPos + 1 >= length && marked;
    }

    // What the commands changed is taken as theirs before the pages change; what pagination
    // changes is not the writer's.
    BeforeRepagination();
    ScreenOutput = false;
    Unpaginate();
    Paginate();
    TypedSinceRepaginate = false;

    // The current element was left as it was: its buffer comes back with the trailing spaces
    // that committing took off.
    if (EditLineCopy) {
        TextCopy(EditLine, EditLineCopy);
        TraceCode = Trace::RestoreEditLine;
        DisposeStr(EditLineCopy);
    }
    PagesStale = 0;
    if (atEnd)
        FollowCursorAcrossBreak(e0);
    while (CursorPos > 0 && EditLine[CursorPos - 1] == '\0')
        --CursorPos;
    if (atStart)
        CursorPos = 0;
    if (afterSpace)
        KeepSpaceAtCursor();
    AfterRepagination();
    if (redraw)
        RedrawWindow();
}

void RepaginateNow(bool redraw)
{
    if (!CurrentElement)
        return;
    ShowTextCursor(true);
    RebuildGroups();
    Repaginate(redraw);
    if (StructureChanged)
        NumberScenesAndActs();
    StructureChanged = 0;
    DrawElement(false);
}

} // namespace qm
