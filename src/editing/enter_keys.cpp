// Enter, Tab and the element keys: what comes after each kind of element (Dialogue after a name,
// a scene after a transition), the "FADE IN:" question on an empty script, and the "Names" list.
#include "editing/enter_keys.h"

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "display/display.h"
#include "editing/cursor_movement.h"
#include "editing/element_operations.h"
#include "editing/recognition.h"
#include "features/feature_calls.h"
#include "model/character_editing.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "names/character_names.h"
#include "pagination/layout_groups.h"
#include "pick_list/pick_list.h"

namespace qm {

namespace {

ElementType CurrentType() { return CurrentElement->Format.Type; }

bool NextIs(ElementType t) { return CurrentElement->Next && CurrentElement->Next->Format.Type == t; }

void CursorToTextEnd() { CursorPos = LengthOfText(EditLine); }

// NewElementFormat is the request that StartNewElement reads, so it must be set first. With
// TextLength 0 the current element is usually re-typed in place instead of a new one being added.
void NewAction()
{
    NewElementFormat = gSettings.ActionFormat;
    StartNewElement(true);
    UpdateGroups();
}

void MakeSceneHeading()
{
    NewElementFormat = gSettings.SceneHeadingFormat;
    StartNewElement(true);
    DrawElement(true);
    if (gSettings.SmartFlow)
        EmptySceneHeading();
}

// Either answer ends in a scene heading. After yes the heading follows the FADE IN: element; after
// no the empty element itself is re-typed as the heading.
void FadeInQuestion()
{
    SetMessage({"Put in 'FADE IN:'?"});
    if (AskYesNo(MessageKind::Alert)) {
        // The same "FADE IN:" as one typed: its own format.
        CurrentElement->Format = gSettings.FadeInFormat;
        ClearEditLine();
        TextCopy(EditLine, "FADE IN:");
        DrawElement(true);
        // StartNewElement decides from TextLength whether to re-type, so a length of 0 would turn
        // the FADE IN: element into the heading. The cursor at 8, the end of the text, makes the
        // heading go after it rather than before or inside it.
        TextLength = 8;
        CursorPos = 8;
    }
    MakeSceneHeading();
}

void Resume()
{
    if (ReturnElement) {
        // The edit line belongs to CurrentElement, so it is committed before the pointer moves and
        // loaded again afterwards.
        CommitEditLine();
        PreviousElement = CurrentElement;
        CurrentElement = ReturnElement;
        ReturnElement = nullptr;
        // A type beyond Type::Last is not one to return to; the element just left becomes current
        // again.
        if (CurrentType() > Type::Last)
            CurrentElement = PreviousElement;
        TraceCode = Trace::Resume;
        LoadEditLine();
    }
    ResumeOperation(ResumeMode);
    ScreenStale = 1;
}

// Enter on an empty line under SmartFlow: true when it was handled.
bool EmptyLineFlow()
{
    if (TextLength != 0 || !gSettings.SmartFlow)
        return false;
    bool action = CurrentType() == Type::Action;
    // An empty element other than an Action is handled here just when the one before has the same
    // type: a second, empty Dialogue after a Dialogue becomes an Action. Otherwise Enter goes on
    // to the rules for its type.
    if (!action && !(CurrentElement->Prev && CurrentElement->Prev->Format.Type == CurrentType()))
        return false;
    if (action && CurrentElement == FirstElement && CurrentElement == LastElement)
        FadeInQuestion();
    else if (action)
        MakeSceneHeading();
    else
        NewAction();
    return true;
}

// Types whose text Enter must not break: EnterKeyAs moves the cursor to the end of their text
// first, since StartNewElement would split at a cursor inside it or put the new element before a
// cursor at its start.
bool SplitsAtTextEnd(ElementType t)
{
    return t == Type::ActInfo || t == Type::SceneInfo || t == Type::NewAct || t == Type::Prologue ||
           t == Type::EndOfAct || t == Type::LockedSceneInfo;
}

void Create();

// The name typed so far completed to the suggested one, when completion is left to Enter.
void CompleteSuggestedName()
{
    if (!SuggestedName || gSettings.NameCompletion || SuggestedPrefix.Empty() || !SuggestedName->Text)
        return;
    std::string_view name(SuggestedName->Text);
    // A suggestion is taken only if it still begins with the prefix, case included: JO accepts
    // JOHN and leaves the cursor at 4. A name shorter than the prefix fails the comparison too.
    if (name.substr(0, SuggestedPrefix.Len) != SuggestedPrefix.View())
        return;
    ClearEditLine();
    TextCopyMax(EditLine, SuggestedName->Text, EditLineSize - 1);
    CursorPos = LengthOfText(EditLine);
    TextLength = TrimmedLength(EditLine);
}

void EnterOnCharacterName()
{
    if (TextLength == 0 && gSettings.SmartFlow) {
        NamesList();
        return;
    }
    CursorToTextEnd();
    NewElementFormat = gSettings.DialogueFormat;
    CompleteSuggestedName();
    DrawElement(true);
    // Dialogue already follows, so the cursor steps into it and no second one is made.
    if (NextIs(Type::Dialogue)) {
        CursorToTextEnd();
        CursorRight();
        return;
    }
    Create();
}

void EnterOnDialogue()
{
    if (TextLength == 0 || CursorPos == 0) {
        DialogueEnterAtStart();
        return;
    }
    // Enter before a closing parenthesis steps over it and starts no element. The n blanks are
    // inserted first, then the old ones after them are deleted, so exactly n remain: with n = 1,
    // two blanks after the parenthesis become one. With n = 0 the blanks are left alone.
    if (!gSettings.PlainParensInDialogue && EditLine[CursorPos] == ')') {
        ++CursorPos;
        uint8_t n = SpacingUnits(gSettings.ParentheticalFormat);
        if (n != 0) {
            for (uint8_t i = 0; i < n; ++i)
                InsertChar(' ');
            while (EditLine[CursorPos] == ' ')
                DeleteChar();
        }
        return;
    }
    if (gSettings.DialogueAfterDialogue) {
        NewElementFormat = gSettings.DialogueFollowFormat;
        Create();
        return;
    }
    // With the cursor inside the speech, StartNewElement splits it, puts the Action between the
    // halves and repeats the speaker's name before the second half.
    NewAction();
}

// Goes on after a scene heading into the Action that follows it, or a new one.
void SceneEnd()
{
    if (NextIs(Type::Action)) {
        CursorToTextEnd();
        CursorRight();
    } else {
        // StartNewElement splits at the cursor, so callers have to bring it to the end of the
        // heading first.
        NewElementFormat = gSettings.ActionFormat;
        StartNewElement(true);
    }
}

// Removes trailing blanks one at a time and leaves the cursor on the last remaining character, not
// after it. EnterOnSceneHeading counts on that position.
void TrimHeading()
{
    CursorToTextEnd();
    if (CursorPos > 0)
        --CursorPos;
    while (CursorPos > 0 && EditLine[CursorPos] == ' ') {
        DeleteChar();
        --CursorPos;
    }
    // The loop stops at position 0, so a heading of blanks alone still has one left to delete.
    if (CursorPos == 0 && EditLine[0] == ' ')
        DeleteChar();
    TextLength = TrimmedLength(EditLine);
}

void BareHeadingDone()
{
    TextLength = TrimmedLength(EditLine);
    if (TextLength == 0) {
        ClearEditLine();
        CursorPos = 0;
    } else {
        CursorPos = TextLength;
    }
    SceneHeadingDone();
}

void EnterOnSceneHeading(bool ctrlS)
{
    // Ctrl+S takes the path through the prefix list even when SmartFlow is off.
    if (!gSettings.SmartFlow && !ctrlS) {
        CursorToTextEnd();
        SceneEnd();
        return;
    }
    TrimHeading();
    if (TextLength == 0) {
        EmptySceneHeading();
        return;
    }
    if (IsBareScenePrefix()) {
        BareHeadingDone();
        return;
    }
    NewElementFormat = gSettings.ActionFormat;
    ShowTextCursor(false);
    ScenePrefixList();
    ControlCode = NoRequest;
    // The cancel test comes first so that PickCancelled is not used as an index into MessageLines.
    // The other test compares the row's full text, tilde included, so it must change along with
    // the list's wording.
    if (PickResult == PickCancelled || MessageLines[PickResult] == "<Ne~vermind...>") {
        CursorToTextEnd();
        SceneEnd();
        return;
    }
    // The added 1 makes up for TrimHeading leaving the cursor on the last character. For OFFICE
    // that is 5; a prefix of 5 characters gives 5 + 5 + 1 = 11, the end of the text.
    CursorPos += ScenePrefixInserted + 1;
    RedrawWindow();
    if (NextIs(Type::Action)) {
        CursorRight();
        CursorPos = 0;
        return;
    }
    Create();
}

// Carries out the NewElementFormat its caller has set. An empty element starts nothing, except
// that a Parenthetical with suffix mark 1 is put through RecognizeLineCommands and Enter is then
// run again.
void Create()
{
    if (TextLength == 0) {
        CursorPos = 0;
        if (CurrentType() == Type::Parenthetical && SuffixMark(CurrentElement->NameSuffix) == 1) {
            FollowCursor();
            DrawElement(true);
            RecognizeLineCommands(false);
            EnterKey();
        }
        return;
    }
    StartNewElement(true);
    ElementType t = CurrentType();
    // Both types are tested because StartNewElement changes SceneInfo to LockedSceneInfo while
    // scenes are locked.
    if (t == Type::SceneInfo || t == Type::LockedSceneInfo) {
        ClearEditLine();
        if (gSettings.EmptySceneInfoSpaced) {
            TextCopy(EditLine, "SCENE");
            CursorPos = 5;
        } else {
            TextCopy(EditLine, " ");
            CursorPos = 0;
        }
    }
    // When the new Dialogue is still empty, JoinWithNext deletes it rather than joining text, so
    // no empty Dialogue stays in front of the existing one.
    if (CurrentType() == Type::Dialogue && NextIs(Type::Dialogue)) {
        JoinWithNext();
        CurrentElement->Format = gSettings.DialogueFollowFormat;
    }
}

void EnterKeyAs(bool ctrlS)
{
    // Any value but '*' means an operation is waiting, and Enter resumes it instead of acting on
    // the text.
    if (ResumeMode != '*') {
        Resume();
        return;
    }
    if (EmptyLineFlow())
        return;
    if (SplitsAtTextEnd(CurrentType()))
        CursorPos = TextLength;

    // Cases that break have only chosen a format for Create below; cases that return have done all
    // the work themselves.
    switch (CurrentType()) {
    case Type::CharacterName:
        EnterOnCharacterName();
        return;
    case Type::Parenthetical:
        NewElementFormat = gSettings.DialogueFormat;
        break;
    case Type::SceneHeading:
    case Type::LockedScene:
    case Type::LockedScene2:
        EnterOnSceneHeading(ctrlS);
        return;
    case Type::Shot:
        if (gSettings.SmartFlow && TextLength == 0) {
            OnCtrlO();
            return;
        }
        NewElementFormat = gSettings.ActionFormat;
        break;
    case Type::Transition:
    case Type::Prologue:
    case Type::SceneInfo:
    case Type::LockedSceneInfo:
        // MakeSceneHeading does not pass through Create, so under SmartFlow an empty Transition is
        // re-typed as a heading, while without SmartFlow Create leaves it as it is.
        if (gSettings.SmartFlow) {
            MakeSceneHeading();
            return;
        }
        NewElementFormat = gSettings.SceneHeadingFormat;
        break;
    case Type::Dialogue:
        EnterOnDialogue();
        return;
    case Type::NewAct:
    case Type::ActInfo:
        NewElementFormat = gSettings.SceneInfoFormat;
        break;
    case Type::EndOfAct:
        if (gSettings.SmartFlow) {
            EndOfActDone();
            return;
        }
        NewElementFormat = gSettings.ActionFormat;
        break;
    default:  // Action, Title and the page breaks
        NewElementFormat = gSettings.ActionFormat;
        break;
    }
    Create();
}

// Rewrites a name from the list as a writer spells it: O'BRIEN becomes O'Brien.
PString<65> NameAsWritten(const PString<65>& line)
{
    if (gSettings.KeepNameCase)
        return line;
    PString<65> name(WordCapitals(line.View()));
    // Positions count from 0, so this is the letter after an apostrophe in second place;
    // apostrophes further on are not looked at. The length test keeps index 2 inside the name.
    if (name.Len > 2 && name[1] == '\'')
        name[2] = UpperChar(name[2]);
    return name;
}

} // namespace

void EnterKey() { EnterKeyAs(false); }

void TabKey()
{
    NewElementFormat = gSettings.CharacterNameFormat;
    StartNewElement(true);
    // The Dialogue now stands under a name, so it takes the spacing of ordinary Dialogue, whatever
    // it had before.
    if (NextIs(Type::Dialogue))
        SetSpacingTens(CurrentElement->Next->Format, SpacingTens(gSettings.DialogueFormat));
    if (NextIs(Type::Dialogue) || NextIs(Type::Parenthetical))
        RebuildGroups();
    if (!gSettings.NameCompletion)
        RebuildNameList();
}

void CtrlEnterKey() { NewAction(); }

void CtrlSKey()
{
    if (CurrentType() != Type::SceneHeading) {
        MakeSceneHeading();
        return;
    }
    if (TextLength != 0 && IsBareScenePrefix()) {
        BareHeadingDone();
        return;
    }
    if (TextLength == 0) {
        EmptySceneHeading();
        return;
    }
    EnterKeyAs(true);
}

void CtrlTKey()
{
    if (TextLength == 0 && CurrentElement == FirstElement) {
        FadeInQuestion();
        return;
    }
    OnCtrlT();
    // Fewer than two characters do not count as a finished transition, and the writer stays on the
    // line.
    if (gSettings.SmartFlow && TrimmedLength(EditLine) >= 2 && CurrentType() == Type::Transition)
        MakeSceneHeading();
}

void NamesList()
{
    RebuildNameList();
    if (!ListNames(true))
        return;
    if (CurrentType() == Type::CharacterName) {
        ClearEditLine();
        DrawElement(true);
        CursorPos = 0;
        PickResult = PickList(&MessageLines[1], 349, 50, 0, "Names", 8, 0);
        if (PickSearch.Empty())
            return;
        ClearEditLine();
        UpperString(PickSearch).CopyTo(EditLine);
        CursorPos = PickSearch.Len;
        // The name came from PickSearch, so the result is cleared to keep the code below from
        // inserting a name a second time.
        PickResult = 0;
    } else {
        PickResult = PickList(&MessageLines[1], 349, 0, 5, "Names", 8, 0);
    }
    // The list starts at MessageLines[1], so the result serves directly as the index.
    if (PickResult > 0 && PickResult < 100) {
        PString<65> name = NameAsWritten(MessageLines[PickResult]);
        for (int i = 0; i < name.Len; ++i)
            InsertChar(name[i]);
    }
    // This must come before EnterKey: with TextLength still 0, Enter on a Character Name under
    // SmartFlow would open this list again.
    TextLength = TrimmedLength(EditLine);
    if (CurrentType() == Type::CharacterName)
        EnterKey();
}

} // namespace qm
