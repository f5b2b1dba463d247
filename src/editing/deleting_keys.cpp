// Backspace, Delete, delete word and delete to end of line. Inside an element they remove
// characters; at its edges they join or remove whole elements while keeping the speech
// structure, and they never leave the cursor on a page-break element.
#include "editing/deleting_keys.h"

#include <cstring>

#include "console/screen_services.h"
#include "display/display.h"
#include "editing/cursor_movement.h"
#include "editing/element_operations.h"
#include "editing/typing.h"
#include "features/feature_calls.h"
#include "model/character_editing.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "platform/text_console.h"

namespace qm {

// ---- what the keys look at ----

static bool IsDialogueOrParenthetical(const Element* e)
{
    return e && (e->Format.Type == Type::Dialogue || e->Format.Type == Type::Parenthetical);
}

static bool IsName(const Element* e) { return e && e->Format.Type == Type::CharacterName; }

// A Character Name that heads a speech: followed by Dialogue or a Parenthetical.
static bool HeadsSpeech(const Element* e) { return IsName(e) && IsDialogueOrParenthetical(e->Next); }

static bool IsContinuationParenthetical(const Element* e)
{
    return e->Format.Type == Type::Parenthetical && SuffixMark(e->NameSuffix) == 1;
}

static void DeleteStyleAwareChar()
{
    if (IsStyleSwitch(EditLine[CursorPos]))
        BeforeStyleCodeDeleted();
    DeleteChar();
}

// The cursor never rests on a page break: it goes to the element before it, or after it when
// the break ends the script.
static void MoveOffPageBreak()
{
    if (!IsPageBreak(CurrentElement->Format.Type))
        return;
    bool wentBack = CurrentElement->Prev != nullptr;
    Element* target = wentBack ? CurrentElement->Prev : CurrentElement->Next;
    if (!target)
        return;
    CommitEditLine();
    CurrentElement = target;
    TraceCode = Trace::MoveOffPageBreak;
    LoadEditLine();
    DrawElement(false);
    CursorPos = wentBack ? LengthOfText(EditLine) : 0;
    CursorLine = wentBack ? CurrentElement->LineCount : 1;
}

// ---- Backspace ----

static bool AtScriptStartOrContdText()
{
    if (CurrentElement == FirstElement && CursorPos == 0)
        return true;
    if (!IsContinuationParenthetical(CurrentElement))
        return false;
    uint16_t own = static_cast<uint16_t>(gSettings.ContdText.Len + (gSettings.RevisionMarking ? 2 : 1));
    return CursorPos == own;
}

static bool CountsAsEmpty()
{
    uint16_t n = TrimmedLength(EditLine);
    return n == 0 || (n == 1 && (EditLine[0] == '*' || EditLine[0] == '?'));
}

static bool EmptyElementIsRemoved()
{
    const Element* e = CurrentElement;
    if (!HeadsSpeech(e))
        return true;
    const Element* before = e->Prev;
    if (IsDialogueOrParenthetical(before))
        return true;
    return before && IsPageBreak(before->Format.Type) && IsDialogueOrParenthetical(before->Prev);
}

// An automatic continuation parenthetical left behind the removed element goes with it when it
// holds no more than its CONT'D text; otherwise it becomes a plain Parenthetical.
static void TidyContinuationParenthetical()
{
    if (!IsContinuationParenthetical(CurrentElement) || gSettings.ContinuedAfterName)
        return;
    uint16_t contd = gSettings.ContdText.Len;
    uint16_t most = static_cast<uint16_t>(contd + (EditLine[0] == '*' ? 2 : 1));
    if (LengthOfText(EditLine) <= most) {
        DeleteCurrentElement();
        return;
    }
    uint16_t cut = static_cast<uint16_t>(contd + 1);
    if (EditLine[cut] == ' ')
        ++cut;
    std::memmove(EditLine, EditLine + cut, LengthOfText(EditLine) - cut + 1);
    CurrentElement->NameSuffix = PlainNameSuffix;
}

static void RemoveEmptyElement()
{
    if (!CurrentElement->Next) {
        AdjustElementTopRow(0);
        DeleteCurrentElement();
        if (IsPageBreak(CurrentElement->Format.Type))
            DeleteCurrentElement();
        CursorPos = LengthOfText(EditLine);
    } else {
        Element* before = CurrentElement->Prev;
        // The second element's removal leaves the first current, so the cursor goes to its end.
        bool staysOnPredecessor = before && !before->Prev;
        if (staysOnPredecessor)
            AdjustElementTopRow(0);
        else
            ElementTopRow = static_cast<int16_t>(ElementTopRow + SpacingTens(CurrentElement->Next->Format) -
                                                 SpacingTens(CurrentElement->Format));
        DeleteCurrentElement();
        if (CurrentElement == before) {
            DrawElement(false);
            CursorLine = CurrentElement->LineCount;
            CursorPos = LengthOfText(EditLine);
        } else {
            TidyContinuationParenthetical();
            CursorLeft();
        }
    }

    if (IsPageBreak(CurrentElement->Format.Type))
        DeleteCurrentElement();
    ElementType t = CurrentElement->Format.Type;
    const Element* next = CurrentElement->Next;
    if (next && (t == Type::Dialogue || t == Type::Parenthetical) && next->Format.Type == t) {
        JoinWithNext();
        return;
    }
    RedrawWindow();
    DrawElement(false);
    if (!CurrentElement->Next)
        CursorPos = LengthOfText(EditLine);
}

static void JoinWithPrevious()
{
    CursorLeft();
    if (IsPageBreak(CurrentElement->Format.Type)) {
        Element* breakBefore = CurrentElement->Prev;
        DeleteCurrentElement();
        if (!breakBefore)
            return;  // the break opened the script: nothing stands before the text to join
        if (CurrentElement->Prev && CurrentElement != breakBefore) {
            CommitEditLine();
            CurrentElement = CurrentElement->Prev;
            TraceCode = Trace::JoinWithPrevious;
            LoadEditLine();
        }
    }
    JoinWithNext();
}

void BackspaceKey()
{
    if (!ShowCodes)
        while (CursorPos > 0 && EditLine[CursorPos - 1] == '*')
            --CursorPos;
    if (BlockActive) {
        BlockDelete();
        return;
    }
    BackspaceAfterBlockTest();
}

void BackspaceAfterBlockTest()
{
    if (AtScriptStartOrContdText()) {
        if (IsName(CurrentElement) && !HeadsSpeech(CurrentElement)) {
            CurrentElement->Format = gSettings.ActionFormat;
            GroupsStale = 1;
            PagesStale = 1;
            ScreenStale = 1;
        } else {
            ErrorBeep();
        }
        return;
    }
    if (CursorPos > 0) {
        --CursorPos;
        DeleteStyleAwareChar();
        if (EditLine[CursorPos] == '*')
            ++CursorPos;
    } else if (CountsAsEmpty() && EmptyElementIsRemoved()) {
        RemoveEmptyElement();
    } else {
        JoinWithPrevious();
    }
    MoveOffPageBreak();
    AfterTextChange(0);
    SkipMarkers(false);
}

// ---- Delete ----

void DeleteKey()
{
    if (BlockActive) {
        BlockDelete();
        return;
    }
    if (CursorPos < LengthOfText(EditLine)) {
        DeleteStyleAwareChar();
        if (EditLine[0] == '\0' && !HeadsSpeech(CurrentElement))
            DeleteCurrentElement();
    } else if (CursorPos == 0) {
        DeleteCurrentElement();
    } else {
        JoinWithNext();
    }
    MoveOffPageBreak();
    AfterTextChange(1);
    SkipMarkers(true);
    if (IsName(CurrentElement) && EditLine[CursorPos] == '\0')
        SetNameSuffixKind(PlainNameSuffix);
}

// ---- delete word ----

static bool IsWordSeparator(char c) { return c != '\0' && std::strchr(" !$().:;?", c) != nullptr; }

void DeleteWordKey()
{
    char at = EditLine[CursorPos];
    if (at == '\0' || IsWordSeparator(at)) {
        while (IsWordSeparator(EditLine[CursorPos]))
            DeleteChar();
    } else {
        while (EditLine[CursorPos] != '\0' && !IsWordSeparator(EditLine[CursorPos]))
            DeleteStyleAwareChar();
    }
    if (EditLine[CursorPos] == ' ')
        DeleteChar();
    AfterTextChange(1);
}

// ---- delete to end of line ----

// The letters a Character Name may begin with for the name list to open.
static bool IsNameInitial(char c)
{
    auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'))
        return true;
    for (unsigned char capital : {0x80, 0x8E, 0x8F, 0x90, 0x92, 0x99, 0x9A, 0xA5})
        if (b == capital)
            return true;
    return false;
}

void DeleteToLineEndKey()
{
    if (IsName(CurrentElement))
        SetNameSuffixKind(PlainNameSuffix);
    uint16_t next = NextLineStart();
    for (int count = next - CursorPos; count > 0 && EditLine[CursorPos] != '\0'; --count)
        DeleteChar();
    AfterTextChange(1);
    if (ScreenOutput)
        ClearToEndOfLine();
    DrawElement(true);
    if (gSettings.NameCompletion && IsName(CurrentElement) && CursorPos == 1 && IsNameInitial(EditLine[0]))
        CharNamesList();
}

} // namespace qm
