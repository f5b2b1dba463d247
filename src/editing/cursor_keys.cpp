// The cursor keys: Right, Left, Ctrl-Right, Ctrl-Left, Up, Down, Home and End. They never leave
// the cursor on a page-break element, step over hidden marker bytes, let Right and End add a
// trailing blank so the writer can go on typing after a word, and keep the screen column on Down.
#include "editing/cursor_keys.h"

#include "display/display.h"
#include "editing/cursor_movement.h"
#include "model/dual_dialogue.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "platform/keyboard.h"

namespace qm {

static bool OnPageBreak() { return IsPageBreak(CurrentElement->Format.Type); }

// The continuation parenthetical of a resumed speech: the full cycle puts the cursor after its
// protected "CONT'D)" when the cursor arrives in it, so what the writer types there is kept.
static bool InContinuationParenthetical()
{
    return CurrentElement->Format.Type == Type::Parenthetical && SuffixMark(CurrentElement->NameSuffix) == 1 &&
           !gSettings.ContinuedAfterName;
}

// A blank at the cursor, which stands on the terminator; the buffer's last byte stays free.
static bool AppendBlankAtCursor()
{
    if (CursorPos + 1 >= EditLineSize - 1)
        return false;
    EditLine[CursorPos] = ' ';
    EditLine[CursorPos + 1] = '\0';
    return true;
}

bool RightKey()
{
    bool atEndAfterWord = EditLine[CursorPos] == '\0' && CursorPos > 0 && EditLine[CursorPos - 1] != ' ';
    if ((EditLine[0] == '\0' || atEndAfterWord) && AppendBlankAtCursor()) {
        ++CursorPos;
        LineStarts[CursorLine + 1] = static_cast<uint16_t>(CursorPos + 1);
    } else {
        CursorRight();
    }
    if (OnPageBreak()) {
        DrawElement(true);
        CursorPos = LengthOfText(EditLine);
        CursorRight();
    }
    if (CursorPos > NextLineStart())
        DrawElement(true);
    SkipMarkers(true);
    return !(BlockActive || InContinuationParenthetical());
}

bool LeftKey()
{
    SkipMarkers(false);
    ScrolledDown = false;
    CursorLeft();
    if (OnPageBreak()) {
        DrawElement(true);
        CursorPos = 0;
        CursorLeft();
    }
    return !(BlockActive || InContinuationParenthetical() || ScrolledDown);
}

void WordRightKey()
{
    while (EditLine[CursorPos] != ' ' && EditLine[CursorPos] != '\0')
        CursorRight();
    while (EditLine[CursorPos] == ' ' || (EditLine[CursorPos] == '\0' && CurrentElement->Next))
        CursorRight();
    SkipMarkers(true);
    if (OnPageBreak()) {
        CursorPos = LengthOfText(EditLine);
        CursorRight();
    }
}

void WordLeftKey()
{
    for (;;) {
        CursorLeft();
        SkipMarkers(false);
        if (CursorPos == 0 || EditLine[CursorPos - 1] == ' ')
            CursorLeft();
        auto atWordStart = [] {
            char at = EditLine[CursorPos];
            return EditLine[CursorPos - 1] == ' ' && at != ' ' && at != '\0';
        };
        while (CursorPos > 0 && !atWordStart())
            --CursorPos;
        SkipMarkers(true);
        if (!OnPageBreak() || !CurrentElement->Prev)
            return;
        CursorPos = 0;
    }
}

void UpKey()
{
    CursorUp();
    if (CursorPos == 1 && EditLine[0] == ' ' && TrimmedLength(EditLine) == 0)
        CursorPos = 0;
}

// Down within the element: the same column on the next text line.
static void DownWithinElement()
{
    uint16_t length = LengthOfText(EditLine);
    int p = CursorPos - CursorLineStart() + NextLineStart();
    if (p > length)
        CursorPos = static_cast<uint16_t>(length - 1);
    else
        CursorPos = static_cast<uint16_t>(p - CursorColumnShift < 0 ? 0 : p - CursorColumnShift);
    CursorLine = static_cast<uint16_t>(CursorLine + CurrentLineSpacing());
    while (CursorPos > 0 && CursorPos >= NextLineStart())
        --CursorPos;
}

// Down from the element's last line into the next element, keeping the screen column. False
// when there is no next element.
static bool DownIntoNextElement()
{
    int target = LaidOutMargins(*CurrentElement).Left + CursorPos - CursorLineStart() - CursorColumnShift;
    uint16_t length = LengthOfText(EditLine);
    CursorPos = NextLineStart() < length ? NextLineStart() : length;
    while (EditLine[CursorPos] != '\0')
        CursorRight();
    if (BlockActive)
        DrawElement(true);
    if (!CurrentElement->Next)
        return false;
    CursorRight();
    uint8_t left = LaidOutMargins(*CurrentElement).Left;
    while (left + CursorPos < target && EditLine[CursorPos] != '\0' && CursorPos + 1 < LineStarts[2])
        ++CursorPos;
    return true;
}

void DownKey()
{
    FlushKeyboard();
    if (CursorLine + CurrentLineSpacing() <= CurrentElement->LineCount)
        DownWithinElement();
    else if (!CurrentElement->Next || !DownIntoNextElement())
        return;

    for (;;) {
        FollowCursor();
        for (int i = 0; i < CursorColumnShift; ++i)
            if (EditLine[CursorPos] != '\0' && EditLine[CursorPos + 1] != '\0' && CursorPos + 1 < NextLineStart())
                CursorRight();
        if (!OnPageBreak() || !CurrentElement->Next)
            break;
        DownIntoNextElement();
    }
    if (IsMarkerByte(EditLine[CursorPos]))
        CursorRight();
    if (TrimmedLength(EditLine) == 0)
        CursorPos = 0;
    KeepElementTopInWindow();
}

void HomeKey() { CursorPos = CursorLineStart(); }

void EndKey()
{
    uint16_t textLength = TrimmedLength(EditLine);
    if (textLength == 0)
        return;
    uint16_t length = LengthOfText(EditLine);
    uint16_t next = NextLineStart();
    if (next != 0)
        CursorPos = textLength + 1 < next ? static_cast<uint16_t>(textLength + 1) : static_cast<uint16_t>(next - 1);
    else
        while (EditLine[CursorPos] != '\0')
            CursorRight();
    if (CursorPos > length)
        CursorPos = length;
    if (EditLine[CursorPos] == '\0' && CursorPos > 0 && EditLine[CursorPos - 1] != ' ')
        AppendBlankAtCursor();
}

} // namespace qm
