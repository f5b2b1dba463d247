// Inserting and deleting single characters at the cursor in the edit buffer.
#include "model/character_editing.h"

#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"

namespace qm {

// The tail of the text saved while a character goes in or comes out.
static char WorkBuffer[EditLineSize];

// Saves EditLine from `from` on into WorkBuffer through a heap copy of the whole text, so that
// the change is made only when memory allows it. False when the copy could not be made.
static bool SaveTailFrom(uint16_t from, uint8_t traceCode)
{
    char* copy = AllocStr(EditLine);
    if (!copy)
        return false;
    TextCopy(WorkBuffer, copy + from);
    TraceCode = traceCode;
    DisposeStr(copy);
    return true;
}

void InsertChar(char c)
{
    if (CurrentElement->Format.Type == Type::CharacterName && HasCaps(CurrentElement->Format.StyleCode))
        c = UpperChar(c);
    uint16_t length = LengthOfText(EditLine);
    if (length >= EditLineSize - 1 || CursorPos > length)
        return;  // the buffer is full; the text stays as it is
    if (EditLine[CursorPos] == '\0') {
        EditLine[CursorPos + 1] = '\0';
        EditLine[CursorPos++] = c;
        return;
    }
    if (!SaveTailFrom(CursorPos, Trace::InsertCharTail))
        return;
    EditLine[CursorPos++] = c;
    EditLine[CursorPos] = '\0';
    TextAppend(EditLine, WorkBuffer);
}

void DeleteChar()
{
    if (EditLine[CursorPos] == '\0')
        return;
    if (EditLine[CursorPos + 1] == '\0') {
        EditLine[CursorPos] = '\0';
        return;
    }
    if (!SaveTailFrom(static_cast<uint16_t>(CursorPos + 1), Trace::DeleteCharTail))
        return;
    EditLine[CursorPos] = '\0';
    TextAppend(EditLine, WorkBuffer);
}

} // namespace qm
