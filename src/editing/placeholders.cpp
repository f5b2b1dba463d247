// Editing routines that are not built yet: each does the least that keeps the program whole.
#include <cstring>

#include "editing/cursor_keys.h"
#include "editing/cursor_movement.h"
#include "editing/deleting_keys.h"
#include "editing/dispatcher.h"
#include "editing/element_operations.h"
#include "editing/memory_guard.h"
#include "editing/page_break_insert.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "platform/heap.h"
#include "shell/program_state.h"

namespace qm {

uint16_t TargetColumn = 0;
bool ScrolledDown = false;
uint16_t LastLineStart = 0;

void CursorRight() {}
void CursorLeft() {}
void StepToPreviousElementEnd() {}
void CursorUp() {}
void SkipLineStartMarkers() {}
void InsertChar(char c)
{
    uint16_t length = LengthOfText(EditLine);
    if (length >= EditLineSize - 1 || CursorPos > length)
        return;
    std::memmove(EditLine + CursorPos + 1, EditLine + CursorPos, length - CursorPos + 1);
    EditLine[CursorPos++] = c;
}
void DeleteChar()
{
    uint16_t length = LengthOfText(EditLine);
    if (CursorPos >= length)
        return;
    std::memmove(EditLine + CursorPos, EditLine + CursorPos + 1, length - CursorPos);
}
void ScrollWindowUp() {}
bool BelowWindow(int16_t) { return false; }
void AdjustElementTopRow(uint8_t) {}

void StartNewElement(bool) {}
void SplitElement() {}
void DeleteCurrentElement() {}
void JoinWithNext() {}
uint16_t JoinedLength() { return TextLength; }

void BackspaceKey() {}
void BackspaceAfterBlockTest() {}
void DeleteKey() {}
void DeleteWordKey() {}
void DeleteToLineEndKey() {}

bool RightKey() { return true; }
bool LeftKey() { return true; }
void WordRightKey() {}
void WordLeftKey() {}
void UpKey() {}
void DownKey() {}
void HomeKey() {}
void EndKey() {}

// Leaves at once with a request to end, until the command cycle is built.
void RunDispatcher() { ControlCode = 100; }

void InsertPageBreak() {}


} // namespace qm
