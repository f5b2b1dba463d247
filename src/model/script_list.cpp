// The script list, the edit buffer and their primitive operations.
#include "model/script_list.h"

#include <cstring>

#include "model/character_editing.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "platform/heap.h"

namespace qm {

ScriptListState gScriptList;

void RuleLineOf(ElementType type, char* dest)
{
    char rule = type == Type::PageBreak ? '-' : type == Type::LockedPageBreak2 ? '\xC4' : '\xCD';
    dest[0] = dest[1] = ' ';
    std::memset(dest + 2, rule, RuleLineLength - 2);
    dest[RuleLineLength] = '\0';
}

void ClearEditLine() { std::memset(EditLine, 0, EditLineSize - 1); }

static bool IsContdParenthetical(const Element* e)
{
    return e->Format.Type == Type::Parenthetical && SuffixMark(e->NameSuffix) == 1;
}

void (*MemoryCheckHook)() = nullptr;

void LoadEditLine()
{
    if (MemoryCheckHook)
        MemoryCheckHook();
    Element* e = CurrentElement;
    if (!e->Text || e->Format.Type > Type::Last)
        return;
    ClearEditLine();
    if (IsPageBreak(e->Format.Type))
        RuleLineOf(e->Format.Type, EditLine);
    else
        TextCopy(EditLine, e->Text);
    DisposeStr(e->Text);

    uint16_t length = LengthOfText(EditLine);
    uint16_t contd = gSettings.ContdText.Len;
    if (IsContdParenthetical(e) && !gSettings.ContinuedAfterName && ScreenOutput &&
        (length == contd || (length == contd + 1 && EditLine[0] == '*'))) {
        EditLine[length] = gSettings.ContdCloser;
        EditLine[length + 1] = '\0';
    }

    if (e->Format.Type == Type::CharacterName && EditLine[0] == ' ') {
        CursorPos = 0;
        while (EditLine[0] == ' ')
            DeleteChar();
        if (!EditLine[0])
            TextCopy(EditLine, " ");
    }
    KeepPriorText();
}

void KeepPriorText()
{
    if (PriorTextElement == CurrentElement)
        return;
    PriorTextElement = CurrentElement;
    TextCopy(PriorText, EditLine);
}

bool TextChangedSinceArrival()
{
    if (PriorTextElement != CurrentElement)
        return true;
    uint16_t n = TrimmedLength(EditLine);
    return n != TrimmedLength(PriorText) || std::memcmp(EditLine, PriorText, n) != 0;
}

void (*DrawElementHook)(bool draw) = nullptr;
void (*AddCharacterNameHook)(char letter, const PString<80>& name) = nullptr;
void (*RefreshContinuationHook)(bool reload) = nullptr;

// The current element drawn again from the edit buffer, laid out anew.
static void DrawCurrentElement()
{
    if (DrawElementHook)
        DrawElementHook(true);
}

static bool OnlySpacesOrStarThenSpaces(const char* s)
{
    if (*s == '*')
        ++s;
    while (*s == ' ')
        ++s;
    return *s == '\0';
}

// Draws a name whose text is already stored. A full redraw started from here (its line count
// changed, as when a leading blank went) would load the element again and the text would then be
// cleared with the buffer, so the window is only marked for the next cycle to redraw.
static void DrawCommittedName(Element& e)
{
    uint8_t lines = e.LineCount;
    ScreenOutput = false;
    DrawCurrentElement();
    ScreenOutput = true;
    if (e.LineCount != lines)
        ScreenStale = 1;
}

void CommitEditLine()
{
    Element* e = CurrentElement;
    if (e->Text)
        return;
    TextLength = TrimmedLength(EditLine);

    // Only a heading of the script is an emptied scene; one just started is still empty, and is
    // committed so while the cursor steps into it.
    ElementType t = e->Format.Type;
    bool started = PriorTextElement == e && PriorText[0] == '\0';
    if (ScreenOutput && (t == Type::SceneHeading || t == Type::LockedScene) && OnlySpacesOrStarThenSpaces(EditLine) &&
        !started && (gSettings.RevisionMarking || gSettings.ScenesLocked)) {
        bool star = EditLine[0] == '*' || gSettings.RevisionMarking;
        ClearEditLine();
        if (star)
            EditLine[0] = '*';
        gSettings.EmptySceneText.CopyTo(EditLine + (star ? 1 : 0));
        DrawCurrentElement();
    }

    EditLine[TrimmedLength(EditLine)] = '\0';
    if (!EditLine[0])
        TextCopy(EditLine, " ");

    if (IsContdParenthetical(e) && !gSettings.ContinuedAfterName &&
        (TextLength == 0 || EditLine[LengthOfText(EditLine) - 1] == gSettings.ContdCloser)) {
        ClearEditLine();
        gSettings.ContdText.CopyTo(EditLine);
        if (ScreenOutput)
            DrawCurrentElement();
    }

    if (IsPageBreak(t)) {
        e->Text = AllocStr(" ");
        ClearEditLine();
        return;
    }
    if (t == Type::CharacterName) {
        TextUpper(EditLine);
        e->Text = AllocStr(EditLine);
    } else {
        if (t == Type::Parenthetical && ScreenOutput)
            DrawCurrentElement();
        e->Text = AllocStr(EditLine);
    }

    PlainText = PlainTextOf();
    if (!PlainText.Empty() && t == Type::CharacterName) {
        char letter = FoldAccentedCapital(UpperChar(PlainText[0]));
        if (letter >= 'A' && letter <= 'Z') {
            if (ScreenOutput)
                DrawCommittedName(*e);
            if (AddCharacterNameHook)
                AddCharacterNameHook(letter, PString<80>(PlainText));
        }
    }
    ClearEditLine();

    if (ScreenOutput && !gSettings.ContinuedAfterName && t == Type::CharacterName && e->Text &&
        TextCompare(e->Text, PriorText) != 0 && RefreshContinuationHook)
        RefreshContinuationHook(false);
}

std::string CommittedText(std::string_view text, ElementType t)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty() || IsPageBreak(t))
        return " ";
    std::string committed(text);
    if (t == Type::CharacterName)
        for (char& c : committed)
            c = UpperCaseOf(c);
    return committed;
}

void RedirectElementReferences(const Element* removed)
{
    for (Element** ref : ElementReferences)
        if (*ref == removed)
            *ref = CurrentElement;
    // PriorText belongs to the removed element alone; a later element at the same address must
    // not be taken for it.
    if (PriorTextElement == removed)
        PriorTextElement = nullptr;
}

PString<255> PlainTextOf() { return PlainTextOf(EditLine); }

PString<255> PlainTextOf(const char* text)
{
    PString<255> out;
    for (uint16_t i = 0; i < 254 && text[i]; ++i)
        if (text[i] == '~' || !IsMarkerByte(text[i]))
            out.Append(text[i]);
    while (out.Len > 0 && out.Last() == ' ')
        --out.Len;
    return UpperString(out);
}

Element* AllocElement()
{
    auto* e = static_cast<Element*>(HeapAlloc(sizeof(Element)));
    if (e)
        std::memset(e, 0, sizeof(Element));
    return e;
}

void MarkGroupsChanged(Element* from, Element* to)
{
    if (GroupsStale == 0) {
        GroupsStale = GroupsChangedBetween;
        GroupsChangedFrom = from;
        GroupsChangedTo = to;
        return;
    }
    if (GroupsStale != GroupsChangedBetween)
        return;
    // The new run within or next to the old one: the old run widened to cover it.
    auto within = [](const Element* e) {
        const Element* start = GroupsChangedFrom->Prev ? GroupsChangedFrom->Prev : GroupsChangedFrom;
        for (const Element* x = start; x; x = x->Next) {
            if (x == e)
                return true;
            if (x == GroupsChangedTo->Next)
                break;
        }
        return false;
    };
    if (within(from) && within(to)) {
        if (from == GroupsChangedFrom->Prev)
            GroupsChangedFrom = from;
        if (to == GroupsChangedTo->Next)
            GroupsChangedTo = to;
        return;
    }
    GroupsStale = 1;
}

void FreeElement(Element* e)
{
    // A freed end of the changed run hands over to its neighbour outside the run, so the run
    // still covers where the element was.
    if (GroupsStale == GroupsChangedBetween) {
        if (e == GroupsChangedFrom)
            GroupsChangedFrom = e->Prev ? e->Prev : e->Next;
        if (e == GroupsChangedTo)
            GroupsChangedTo = e->Next ? e->Next : e->Prev;
        if (!GroupsChangedFrom || !GroupsChangedTo)
            GroupsStale = 1;
    }
    HeapFree(e, sizeof(Element));
}

uint32_t ScriptGeneration = 0;

void ResetScriptList() { gScriptList = {}; }

} // namespace qm
