// Typing an ordinary character into the current element: the length limit, block search,
// parentheses in Dialogue, typeover, and the "Char Names" completion list of a name being begun.
#include "editing/typing.h"

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "display/display.h"
#include "editing/cursor_movement.h"
#include "editing/deleting_keys.h"
#include "editing/element_operations.h"
#include "editing/enter_keys.h"
#include "features/feature_calls.h"
#include "input/input_events.h"
#include "model/character_editing.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "names/character_names.h"
#include "pick_list/pick_list.h"

namespace qm {

namespace {

ElementType CurrentType() { return CurrentElement->Format.Type; }

// Blanks placed around a parenthetical written inside a Dialogue.
uint8_t InlineParenBlanks() { return SpacingUnits(gSettings.ParentheticalFormat); }

bool IsAccentedCapitalInitial(unsigned char c)
{
    return c == 0x80 || c == 0x8E || c == 0x8F || c == 0x90 || c == 0x92 || c == 0x99 || c == 0x9A || c == 0xA5;
}

bool IsNameInitial(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsAccentedCapitalInitial(static_cast<unsigned char>(c));
}

// Moves the cursor just after the next occurrence of c, unless that is the text's last character.
void BlockSearch(char c)
{
    if (c == '>' || c == '<') {
        c = static_cast<char>(c - 16);
        CurrentEvent = MakeEvent(static_cast<uint8_t>(c), false);
    }
    uint16_t remembered = CursorPos;
    char wanted = UpperChar(c);
    while (EditLine[CursorPos] && UpperChar(EditLine[CursorPos]) != wanted)
        ++CursorPos;
    if (EditLine[CursorPos])
        ++CursorPos;
    if (!EditLine[CursorPos]) {
        ErrorBeep();
        CursorPos = remembered;
    }
}

// ')' in a Dialogue: the parenthetical is closed once. The ')' that '(' put in is stepped over
// and one already typed is not repeated; n blanks follow it.
void CloseInlineParenthetical()
{
    uint8_t n = InlineParenBlanks();
    if (n == 0) {
        if (EditLine[CursorPos] == ')')
            ++CursorPos;
        else
            InsertChar(')');
        return;
    }
    while (CursorPos > 0 && EditLine[CursorPos - 1] == ' ')
        --CursorPos;
    while (EditLine[CursorPos] == ' ')
        DeleteChar();
    if (EditLine[CursorPos] == ')')
        ++CursorPos;
    else if (CursorPos == 0 || EditLine[CursorPos - 1] != ')')
        InsertChar(')');
    while (EditLine[CursorPos] == ' ')
        DeleteChar();
    for (uint8_t i = 0; i < n; ++i)
        InsertChar(' ');
}

// A blank typed just after the blanks that close an inline parenthetical would double them.
bool BlankAfterInlineClose(char c)
{
    uint8_t n = InlineParenBlanks();
    if (c != ' ' || n == 0 || CursorPos <= n || EditLine[CursorPos - n - 1] != ')')
        return false;
    for (uint16_t i = CursorPos - n; i < CursorPos; ++i)
        if (EditLine[i] != ' ')
            return false;
    return true;
}

void OpenInlineParenthetical()
{
    uint8_t n = InlineParenBlanks();
    if (CursorPos > 0 && n > 0) {
        while (CursorPos > 0 && EditLine[CursorPos - 1] == ' ')
            --CursorPos;
        while (EditLine[CursorPos] == ' ')
            DeleteChar();
        for (uint8_t i = 0; i < n; ++i)
            InsertChar(' ');
    }
    InsertChar('(');
    InsertChar(')');
    if (EditLine[CursorPos]) {
        for (uint8_t i = 0; i < n; ++i)
            InsertChar(' ');
        CursorPos -= n;
    }
    --CursorPos;
}

bool OnlyBlanksFrom(uint16_t pos)
{
    while (EditLine[pos] == ' ')
        ++pos;
    return EditLine[pos] == '\0';
}

// ')' at the end of a Parenthetical's text closes it: the display draws its parentheses, so the
// character is not stored; blanks left before it go, and the cursor stays at the end.
void CloseParenthetical()
{
    while (EditLine[CursorPos] == ' ')
        DeleteChar();
    while (CursorPos > 0 && EditLine[CursorPos - 1] == ' ') {
        --CursorPos;
        DeleteChar();
    }
}

void TypeOverChar(char c)
{
    bool atEnd = EditLine[CursorPos] == '\0';
    EditLine[CursorPos] = c;
    if (atEnd && CursorPos + 1 < EditLineSize)
        EditLine[CursorPos + 1] = '\0';
    ++CursorPos;
}

char NameListKey()
{
    return FoldAccentedCapital(UpperChar(EditLine[0]));
}

// Copies the names filed under key into the message lines; false when the letter has none.
bool FillNameLines(char key)
{
    NameNode* node = NameHeads[key - 'A'];
    if (!node || !node->Text)
        return false;
    int line = 1;
    for (; node && node->Text && line < MessageLineCount; node = node->Next, ++line)
        MessageLines[line] = PString<65>(ShortFromText(node->Text));
    MessageLines[line].Clear();
    return true;
}

// Writes the search text of the list into the element as the writer's typed name; the rest of the
// old text is cut off after it.
void EchoPickSearch()
{
    CursorPos = 0;
    for (int i = 0; i < PickSearch.Len; ++i)
        InsertChar(PickSearch[i]);
    CursorPos = PickSearch.Len;
    EditLine[CursorPos] = '\0';
    TextLength = TrimmedLength(EditLine);
}

} // namespace

void StartParenthetical()
{
    // An empty speech (or one holding only the revision mark or the blank of a new element)
    // becomes the Parenthetical with nothing in it.
    if (TrimmedLength(EditLine) == 0 || (TextLength == 1 && EditLine[0] == '*')) {
        ClearEditLine();
        TextLength = 0;
        CursorPos = 0;
    }
    if (CursorPos == 1 && IsMarkerByte(EditLine[0]))
        CursorPos = 0;
    NewElementFormat = gSettings.ParentheticalFormat;
    StartNewElement(true);
}

void TypeCharacter(char c)
{
    TypedSinceRepaginate = true;
    bool dialogue = CurrentType() == Type::Dialogue;
    if (!(c == '(' && dialogue) && JoinedLength() > MaxElementText)
        return;
    if (BlockActive) {
        BlockSearch(c);
        return;
    }
    // An empty element holds one blank in place of a text; what is typed there replaces it,
    // wherever the cursor stood.
    if (EditLine[0] == ' ' && EditLine[1] == '\0') {
        EditLine[0] = '\0';
        CursorPos = 0;
    }
    if (c == ')' && dialogue && !gSettings.PlainParensInDialogue) {
        CloseInlineParenthetical();
        return;
    }
    if (dialogue && !gSettings.PlainParensInDialogue && BlankAfterInlineClose(c))
        return;
    if (c == '(' && dialogue) {
        if (gSettings.PlainParensInDialogue)
            StartParenthetical();
        else
            OpenInlineParenthetical();
        return;
    }
    if (c == '(' && CurrentType() == Type::CharacterName) {
        ParenInName();
        return;
    }
    if (c == '(' && CurrentType() == Type::Parenthetical)
        return;
    if (c == ')' && CurrentType() == Type::Parenthetical && OnlyBlanksFrom(CursorPos)) {
        CloseParenthetical();
        return;
    }
    if (c == '*') {
        StarTyped();
        return;
    }
    if (TypeOver)
        TypeOverChar(c);
    else
        InsertChar(c);
    AfterTextChange(1);
    if (gSettings.NameCompletion && CurrentType() == Type::CharacterName && CursorPos == 1 && IsNameInitial(EditLine[0]))
        CharNamesList();
}

void CharNamesList()
{
    SortNames();
    char key = NameListKey();
    RebuildNameList();
    if (key < 'A' || key > 'Z' || !FillNameLines(key))
        return;
    PickSearch = PString<60>(std::string_view(EditLine).substr(0, 60));
    while (PickSearch.Len > 0 && PickSearch.Last() == ' ')
        --PickSearch.Len;

    PickResult = PickList(&MessageLines[1], 349, 50, 0, "Char Names", 6, 0);

    EchoPickSearch();
    if (CurrentEvent == MakeEvent('(', false)) {
        DrawElement(true);
        ParenInName();
        return;
    }
    if (PickResult > 0 && ControlCode == NoRequest) {
        Element* next = CurrentElement->Next;
        if (next && (next->Format.Type == Type::Dialogue || next->Format.Type == Type::Parenthetical)) {
            DrawElement(true);
            CursorRight();
        } else {
            EnterKey();
        }
        return;
    }
    if (ControlCode == BackspaceOutOfPickList) {
        ControlCode = NoRequest;
        BackspaceAfterBlockTest();
        return;
    }
    ControlCode = NoRequest;
}

} // namespace qm
