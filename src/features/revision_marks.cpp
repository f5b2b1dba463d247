// Revision marks while revisions are marked: every line of an element that holds text the
// writer changed carries a '*' (it takes no column; the screen shows the mark at column 77 and
// the printed page in the right margin). A change marks the line it is on, and only that line:
// typing, deleting, splitting and joining put the mark at the place of the change, and the
// full cycle compares the element with its text at the previous cycle so that a change which
// runs over several lines (a paste, a long word wrapped on) marks each of its lines.
#include <cstring>

#include "display/display.h"
#include "editing/cursor_movement.h"
#include "features/feature_calls.h"
#include "model/character_editing.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"

namespace qm {

namespace {

// The current element's text as the previous full cycle left it, and the element.
char Before[EditLineSize];
const Element* BeforeElement = nullptr;

// The rows of the current element as the last drawing laid it out: row r (1, 1 + s, ...) holds
// the text from RowStart(r) up to LineStarts[r + 1].
uint16_t RowStart(uint16_t row, uint8_t s) { return row > s ? LineStarts[row - s + 1] : LineStarts[1]; }

// Makes sure the line holding text position pos carries a mark; true when one was put in.
bool MarkLineAt(uint16_t pos)
{
    uint16_t length = LengthOfText(EditLine);
    uint8_t s = CurrentLineSpacing();
    uint16_t from = 0, to = length;
    for (uint16_t row = 1; row <= CurrentElement->LineCount && row + 1 < LineStartsSize; row = uint16_t(row + s)) {
        uint16_t start = RowStart(row, s), next = LineStarts[row + 1];
        if (start > length || next <= start)
            break;
        from = start;
        to = next > length ? length : next;
        if (pos < next)
            break;
    }
    if (pos < from || pos > length)
        pos = from;
    for (uint16_t k = from; k < to && k < length; ++k)
        if (EditLine[k] == '*')
            return false;
    uint16_t cursor = CursorPos;
    CursorPos = pos;
    InsertChar('*');
    CursorPos = cursor >= pos ? uint16_t(cursor + 1) : cursor;
    return true;
}

bool Markable() { return gSettings.RevisionMarking && !IsPageBreak(CurrentElement->Format.Type); }

// The text without its revision marks, with the position in the text of each character kept.
struct Unmarked {
    char Text[EditLineSize];
    uint16_t At[EditLineSize];
    uint16_t Length = 0;
    explicit Unmarked(const char* text)
    {
        for (uint16_t k = 0; text[k]; ++k)
            if (text[k] != '*') {
                Text[Length] = text[k];
                At[Length++] = k;
            }
    }
};

} // namespace

void AfterTextChange(uint8_t inserted)
{
    if (!Markable())
        return;
    uint16_t at = inserted && CursorPos > 0 ? uint16_t(CursorPos - 1) : CursorPos;
    if (MarkLineAt(at))
        PagesStale = 1;
}

void RevisionPass()
{
    if (!Markable()) {
        BeforeElement = nullptr;
        return;
    }
    if (BeforeElement == CurrentElement) {
        // The changed stretch: what lies between the longest common start and end.
        Unmarked was(Before), now(EditLine);
        uint16_t head = 0;
        while (head < was.Length && head < now.Length && was.Text[head] == now.Text[head])
            ++head;
        uint16_t tail = 0;
        while (tail < was.Length - head && tail < now.Length - head &&
               was.Text[was.Length - 1 - tail] == now.Text[now.Length - 1 - tail])
            ++tail;
        if (head != was.Length || head != now.Length) {
            bool marked = false;
            uint16_t end = uint16_t(now.Length - tail);
            uint16_t first = head < now.Length ? now.At[head] : LengthOfText(EditLine);
            marked |= MarkLineAt(first);
            // Each further line the stretch reaches; the positions move on as marks go in.
            for (uint16_t k = uint16_t(head + 1); k < end; ++k) {
                Unmarked shifted(EditLine);
                marked |= MarkLineAt(shifted.At[k]);
            }
            if (marked) {
                PagesStale = 1;
                DrawElement(true);
            }
        }
    }
    BeforeElement = CurrentElement;
    std::memcpy(Before, EditLine, sizeof Before);
}

} // namespace qm
