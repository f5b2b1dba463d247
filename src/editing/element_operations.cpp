// Changing the shape of the script while the writer works: starting a new element before, inside
// or after the current text (or re-typing an empty one), splitting a paragraph, removing an
// emptied element, and joining the next element's text into the current one.
#include "editing/element_operations.h"

#include <cstring>

#include "dialogs/memory_guard.h"
#include "display/display.h"
#include "editing/cursor_movement.h"
#include "editing/recognition.h"
#include "features/feature_calls.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "pagination/element_linking.h"
#include "pagination/layout_groups.h"

namespace qm {

// ---- helpers ----

// A provisional line table for a new element until the layout replaces it.
static void FillPlaceholderLineStarts(uint8_t lastK)
{
    uint8_t right = CurrentElement->Format.RightMargin;
    for (uint16_t k = 1; k <= lastK; ++k)
        LineStarts[k + 1] = static_cast<uint16_t>(right * k);
    LineStarts[1] = 0;
}

static void PlaceCursorInNewElement()
{
    CursorPos = 0;
    CursorLine = 1;
    TextLength = 0;
    CurrentElement->LineCount = 1;
    CurrentElement->NameSuffix = PlainNameSuffix;
    FillPlaceholderLineStarts(75);
}

// InsertElementAfter, told apart from its failure: when no memory is left for the record the
// current element is loaded again and the script stays as it was.
static bool InsertedAfter()
{
    Element* before = CurrentElement;
    InsertElementAfter();
    if (CurrentElement != before)
        return true;
    LoadEditLine();
    return false;
}

static bool OpensGroup(const Element* e) { return e->Group && e->Group->FirstElement == e; }

static bool IsDialogueOrParenthetical(const Element* e)
{
    return e && (e->Format.Type == Type::Dialogue || e->Format.Type == Type::Parenthetical);
}

// Types that are fitted into a layout group of their own kind when an empty element is re-typed.
static bool FitsOnRetype(ElementType t)
{
    return t <= 3 || t == 6 || (t >= 8 && t <= 13) || (t >= 16 && t <= 19);
}

// ---- StartNewElement ----

static bool RetypesInPlace(ElementType t)
{
    if (TextLength != 0)
        return false;
    ElementType current = CurrentElement->Format.Type;
    if (current == Type::SceneInfo && !gSettings.EmptySceneInfoSpaced)
        return false;
    if (t == Type::Action && current == Type::Action && !gSettings.KeepSingleEmptyAction)
        return false;
    return true;
}

static void RetypeInPlace(ElementType t)
{
    CurrentElement->Format = NewElementFormat;
    if (FitsOnRetype(t) && !OpensGroup(CurrentElement))
        FitNewElement();
    CursorPos = 0;
    CurrentElement->NameSuffix = PlainNameSuffix;
}

// Trailing spaces at the cursor are removed; spaces before text are stepped over.
static void TidyCursor()
{
    while (EditLine[CursorPos] == ' ')
        ++CursorPos;
    if (EditLine[CursorPos] != '\0')
        return;
    while (CursorPos > 0 && EditLine[CursorPos - 1] == ' ')
        --CursorPos;
    EditLine[CursorPos] = '\0';
}

static void NewFirstElement()
{
    Element* current = CurrentElement;
    Element* e = AllocElement();
    if (!e)
        return;
    CommitEditLine();
    e->Next = current;
    e->Prev = nullptr;
    current->Prev = e;
    e->Text = nullptr;
    e->Format = NewElementFormat;
    e->LineCount = 1;
    e->PageLine = current->PageLine;
    e->Group = FirstGroup;
    if (FirstGroup && FirstGroup->FirstElement == current)
        FirstGroup->FirstElement = e;
    CurrentElement = e;
    FirstElement = e;
    SetContinuedMark(false, *e);
    e->NameSuffix = PlainNameSuffix;
    ClearEditLine();
    TextLength = 0;
    GroupsStale = 1;
    PlaceCursorInNewElement();
}

static void NewElementBefore()
{
    if (!CurrentElement->Prev) {
        NewFirstElement();
        return;
    }
    CommitEditLine();
    CurrentElement = CurrentElement->Prev;
    TraceCode = Trace::NewElementBefore;
    LoadEditLine();
    if (!InsertedAfter())
        return;
    // The new element takes the window row of the one it goes before, but with its own blank
    // lines above it.
    ElementTopRow = static_cast<int16_t>(ElementTopRow + SpacingTens(CurrentElement->Format) -
                                         SpacingTens(CurrentElement->Next->Format));
    SetContinuedMark(false, *CurrentElement);
    ClearEditLine();
    PlaceCursorInNewElement();
}

static void NewElementAfter()
{
    if (!InsertedAfter())
        return;
    PlaceCursorInNewElement();
    CommitEditLine();
    CurrentElement = CurrentElement->Prev;
    TraceCode = Trace::NewElementAfter;
    LoadEditLine();
    CursorPos = LengthOfText(EditLine);
    CursorRight();
}

// The speaker of the speech being resumed: the nearest Character Name before `start`. The
// elements are walked rather than the groups, because a name that follows a scene heading shares
// the heading's group and would not be found at the head of a group.
static Element* SpeakerBefore(Element* start)
{
    Element* e = start;
    while (e && e->Format.Type != Type::CharacterName)
        e = e->Prev;
    return e;
}

// On while the repeated name of a resumed speech is being created.
static bool ResumingSpeech = false;

static void ResumeSpeech(bool redraw)
{
    TextLength = 1;
    NewElementFormat = gSettings.CharacterNameFormat;
    // The name goes after the element that interrupts the speech, whatever its buffer holds by
    // now (a page break shows its rule line there once the window has been redrawn).
    CursorPos = LengthOfText(EditLine);
    Element* asked = CurrentElement;
    ResumingSpeech = true;
    StartNewElement(redraw);
    ResumingSpeech = false;
    Element* name = CurrentElement;
    if (name == asked)
        return;  // no memory for the name: the speech stays as it is
    ClearEditLine();

    Element* speaker = SpeakerBefore(name->Prev);
    if (speaker && speaker->Text &&
        TrimmedLength(speaker->Text) > 0) {
        TextCopy(EditLine, speaker->Text);
        name->NameSuffix = speaker->NameSuffix;
    } else {
        TextCopy(EditLine, "?");
    }
    CommitEditLine();

    if (name->Next && name->Next->Format.Type == Type::Dialogue)
        SetSpacingTens(name->Next->Format, SpacingTens(gSettings.DialogueFormat));
    for (Element* e = name->Next; IsDialogueOrParenthetical(e); e = e->Next)
        e->Group = name->Group;

    CurrentElement = name->Prev;
    TraceCode = Trace::ResumeSpeech;
    LoadEditLine();
    CursorPos = 0;
    CursorLine = 1;
    RefreshContinuation(true);
    GroupsStale = 1;
}

static bool InterruptsSpeech()
{
    const Element* e = CurrentElement;
    return e->Next && !IsSpeech(e->Format.Type) && IsDialogueOrParenthetical(e->Next);
}

void StartNewElement(bool redraw)
{
    ElementType t = NewElementFormat.Type;
    if (RetypesInPlace(t)) {
        RetypeInPlace(t);
    } else {
        TidyCursor();
        if (CursorPos == 0 && EditLine[0] != '\0') {
            NewElementBefore();
        } else {
            bool between = true;
            if (EditLine[CursorPos] != '\0') {
                SplitElement();
                if (FormatMatches(*CurrentElement, NewElementFormat)) {
                    between = false;
                    CursorPos = 0;
                    MarkGroupsChanged(CurrentElement->Prev ? CurrentElement->Prev : CurrentElement, CurrentElement);
                    PagesStale = 1;
                    if (redraw)
                        RedrawWindow();
                    CursorPos = LengthOfText(EditLine);
                    CursorRight();
                }
            }
            if (between)
                NewElementAfter();
        }
    }

    if (!ResumingSpeech && InterruptsSpeech())
        ResumeSpeech(redraw);

    MemoryCheck();

    if (t == Type::SceneHeading) {
        if (gSettings.ScenesLockedTwice)
            CurrentElement->Format.Type = Type::LockedScene2;
        else if (gSettings.ScenesLocked)
            CurrentElement->Format.Type = Type::LockedScene;
    }
    if (gSettings.ScenesLocked && t == Type::SceneInfo)
        CurrentElement->Format.Type = Type::LockedSceneInfo;

    PagesStale = 1;
    if (IsStructural(t))
        StructureChanged = 1;
    ScreenStale = 1;
    if (!gSettings.ContinuedAfterName && t != Type::Action && t != Type::Dialogue && t != Type::Parenthetical &&
        t != Type::Title)
        RefreshContinuation(true);
}

// ---- SplitElement ----

static char SplitBuffer[EditLineSize];

void SplitElement()
{
    bool wasStructural = IsStructural(CurrentElement->Format.Type);

    TextCopy(SplitBuffer, EditLine + CursorPos);
    std::memset(EditLine + CursorPos, 0, EditLineSize - CursorPos);
    DrawElement(false);

    ElementFormat kept = NewElementFormat;
    const Element* source = SplitSourceElement;
    if (source && source->Format.Type == Type::Parenthetical && SuffixMark(source->NameSuffix) == 1)
        NewElementFormat = gSettings.ParentheticalFormat;
    else
        NewElementFormat = CurrentElement->Format;

    if (!InsertedAfter()) {
        // No memory for the second half: the text goes back together.
        TextAppend(EditLine, SplitBuffer);
        NewElementFormat = kept;
        DrawElement(false);
        return;
    }
    FillPlaceholderLineStarts(75);
    TextCopy(EditLine, SplitBuffer);
    CursorPos = 0;
    if (gSettings.RevisionMarking)
        AfterTextChange(0);

    DrawElement(false);
    StepToPreviousElementEnd();
    if (gSettings.RevisionMarking)
        AfterTextChange(0);

    NewElementFormat = kept;
    StructureChanged = wasStructural ? 1 : 0;
}

// ---- DeleteCurrentElement ----

void DeleteCurrentElement()
{
    Element* e = CurrentElement;
    ElementType t = e->Format.Type;
    if (e == ReturnElement)
        ReturnElement = nullptr;
    ClearEditLine();
    ContinuationStale =
        !gSettings.ContinuedAfterName && (t == Type::CharacterName || IsSceneLike(t) || IsPageBreak(t));
    CursorPos = 0;
    CursorLine = 1;

    if (!e->Prev && !e->Next) {
        e->LineCount = 1;
        FillPlaceholderLineStarts(50);
        return;
    }
    if (IsSceneLike(t) && gSettings.ScenesLocked) {
        // The emptied heading keeps its place; loading it again shows what it now holds.
        CommitEditLine();
        LoadEditLine();
        DrawElement(false);
        return;
    }
    UnlinkCurrentElement();
    if (CurrentElement->Prev && CurrentElement->Next)
        CurrentElement = CurrentElement->Next;
    TraceCode = Trace::DeleteElement;
    LoadEditLine();
    DrawElement(false);
    PagesStale = 1;
}

// ---- JoinWithNext ----

static bool EndsSentence(const char* text, uint16_t length)
{
    if (length == 0)
        return false;
    char last = text[length - 1];
    if (last != '!' && last != '"' && last != '.' && last != '?')
        return false;
    return TextCompareNoCase(text, "INT.") != 0 && TextCompareNoCase(text, "EXT.") != 0;
}

static char JoinBuffer[EditLineSize + 2];

void JoinWithNext()
{
    Element* next = CurrentElement->Next;
    if (!next || next->Format.Type != CurrentElement->Format.Type)
        return;
    uint16_t nextLength = next->Text ? LengthOfText(next->Text) : 0;
    if (next->Text && JoinedLength() + nextLength > MaxElementText) {
        TextTooLongWarning();
        return;
    }
    bool headOfGroup = OpensGroup(next);
    if (EditLine[0] == '\0' || TextCompare(EditLine, " ") == 0) {
        DeleteCurrentElement();
        return;
    }

    TextCopy(JoinBuffer, EditLine);
    uint16_t joinPos = LengthOfText(JoinBuffer);
    // Trailing blanks beyond what the buffer can hold are dropped; they carry no text.
    while (joinPos > 1 && JoinBuffer[joinPos - 1] == ' ' && joinPos + 2 + nextLength > EditLineSize - 1)
        JoinBuffer[--joinPos] = '\0';
    if (EndsSentence(JoinBuffer, joinPos)) {
        TextAppend(JoinBuffer, "  ");
        joinPos += 2;
    } else if (JoinBuffer[joinPos - 1] != ' ') {
        TextAppend(JoinBuffer, " ");
        joinPos += 1;
    }

    next->Format = CurrentElement->Format;
    Element* remembered = next;
    DeleteCurrentElement();
    if (CurrentElement != remembered && CurrentElement->Next == remembered) {
        CommitEditLine();
        CurrentElement = remembered;
        TraceCode = Trace::JoinWithNext;
        LoadEditLine();
    }

    TextAppend(JoinBuffer, EditLine);
    TextCopyMax(EditLine, JoinBuffer, EditLineSize - 1);
    DrawElement(false);
    CursorPos = 0;
    CursorLine = 1;
    while (CursorPos < joinPos && EditLine[CursorPos] != '\0')
        CursorRight();

    if (headOfGroup)
        MarkGroupsChanged(CurrentElement, CurrentElement);
    PagesStale = 1;
    if (ScreenOutput)
        RedrawWindow();
    DrawElement(false);
    MemoryCheck();
}

// ---- JoinedLength ----

uint16_t JoinedLength()
{
    uint16_t n = TrimmedLength(EditLine);
    const Element* e = CurrentElement;
    const Element* name = e->Prev;
    if (e->Format.Type == Type::Dialogue && name && name->Format.Type == Type::CharacterName &&
        SuffixMark(name->NameSuffix) == 2 && name->Prev && name->Prev->Prev) {
        const Element* before = name->Prev->Prev;
        if (before->Format.Type == Type::Dialogue && before->Text)
            n = static_cast<uint16_t>(n + LengthOfText(before->Text));
    }
    if (n > MaxElementText)
        TextTooLongWarning();
    return n;
}

} // namespace qm
