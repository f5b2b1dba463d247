// Line commands and automatic recognition: on every command cycle the text of the current element
// says what it is (a scene opener makes a Scene Heading, "CUT TO:" a Transition, act words an act
// element), and the continuation parenthetical of a resumed speech follows its name's marker.
#include "editing/recognition.h"

#include "display/display.h"
#include "display/repagination.h"
#include "editing/cursor_movement.h"
#include "editing/element_operations.h"
#include "features/feature_calls.h"
#include "model/character_editing.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "pagination/group_numbers.h"
#include "pagination/layout_groups.h"
#include "pagination/numbering.h"
#include "pagination/pagination.h"

namespace qm {

namespace {

ElementType CurrentType() { return CurrentElement->Format.Type; }

bool HeadsItsGroup(const Element* e) { return !e->Group || e->Group->FirstElement == e; }

bool IsContdName(const Element* e)
{
    return e && e->Format.Type == Type::CharacterName && SuffixMark(e->NameSuffix) == 1;
}

bool CarriesContd(const Element* e) { return SuffixMark(e->NameSuffix) == 1; }

// TextLength and PlainText after this routine changed the text or the element.
void RemeasureText()
{
    TextLength = TrimmedLength(EditLine);
    PlainText = PlainTextOf();
}

template <int N>
bool BeginsWith(std::string_view text, const PString<N>& opener)
{
    return !opener.Empty() && text.substr(0, opener.Len) == opener.View();
}

// The first opener of the table that the plain text begins with, or null.
template <int N, int Count>
const PString<N>* OpenerOf(const PString<N> (&table)[Count])
{
    PlainText = PlainTextOf();
    for (const auto& opener : table)
        if (BeginsWith(PlainText.View(), opener))
            return &opener;
    return nullptr;
}

void FitIfNotHead()
{
    if (!HeadsItsGroup(CurrentElement))
        FitNewElement();
}

void MakeRoom()
{
    if (SpacingTens(CurrentElement->Format) == 0) {
        ScreenStale = 1;
        ++ElementTopRow;
    }
}

void RoomForHeading()
{
    if (SpacingTens(CurrentElement->Format) == 0)
        ElementTopRow += SpacingTens(gSettings.SceneHeadingFormat);
}

bool OpensHeadingOrStructure(const Element* e)
{
    if (!e)
        return false;
    ElementType t = e->Format.Type;
    return t == Type::SceneHeading || t == Type::Shot || (t >= Type::PageBreak && t <= Type::NewAct) ||
           (t >= Type::LockedScene2 && t <= Type::LockedSceneInfo);
}

void OfferSceneOpeners()
{
    if (gSettings.SmartFlow && !BlockActive)
        EmptySceneHeading();
}

// ---- bookkeeping ----

// A heading keeps the element after it and a speech its Dialogues and Parentheticals. Fitting a
// new or re-typed element into the groups does not move the next element, which may head a group
// of its own (a heading started before a speech): the groups are then rebuilt, and the pages with
// them, as they will be for the script opened again.
void KeepsNextAsTheRulesSay(const Element* e)
{
    const Element* next = e->Next;
    if (!next || !e->Group || next->Format.Type == Type::Title || next->Format.Type == Type::PageBreak)
        return;
    ElementType t = e->Format.Type, n = next->Format.Type;
    bool speech = t == Type::CharacterName || t == Type::Dialogue || t == Type::Parenthetical;
    bool keeps = (IsSceneLike(t) && !IsSceneLike(n)) || (speech && (n == Type::Dialogue || n == Type::Parenthetical));
    if (keeps != (next->Group == e->Group)) {
        GroupsStale = 1;
        PagesStale = 1;
    }
}

void CheckGroupHead()
{
    Element* e = CurrentElement;
    ElementType t = e->Format.Type;
    bool mustHead = t <= Type::CharacterName || t == Type::Transition || (t >= Type::PageBreak && t <= Type::NewAct) ||
                    t >= Type::LockedScene2;
    KeepsNextAsTheRulesSay(e);
    if (!mustHead || HeadsItsGroup(e))
        return;
    if (IsSceneLike(t) || !IsSceneLike(e->Group->FirstElement->Format.Type))
        GroupsStale = 1;
}

void CountGroupTotals()
{
    LayoutGroup* g = CurrentElement->Group;
    if (!g || !g->FirstElement)
        return;
    g->LineTotal = g->FirstElement->LineCount;
    uint16_t count = 1;
    for (Element* e = g->FirstElement->Next; e && e->Group == g && g->FirstElement != e; e = e->Next) {
        ++count;
        g->LineTotal += SpacingTens(e->Format) + e->LineCount;
    }
    g->ElementCount = count;
}

// ---- the continuation of a resumed speech ----

// A Dialogue right under a CONT'D name gets the continuation parenthetical above it.
void AddContinuationParenthetical(bool full)
{
    CursorPos = 0;
    NewElementFormat = gSettings.ParentheticalFormat;
    StartNewElement(full);
    SetContinuedMark(true, *CurrentElement);
    PagesStale = 1;
    ClearEditLine();
    gSettings.ContdText.CopyTo(EditLine);
    // The closer is part of the text while it is edited; the commit stores the word alone.
    EditLine[gSettings.ContdText.Len] = gSettings.ContdCloser;
    CursorPos = gSettings.ContdText.Len + 1;
    TextLength = CursorPos;
    if (CurrentElement->Next && CurrentElement->Next->Format.Type == Type::Dialogue) {
        CursorRight();
    } else {
        NewElementFormat = gSettings.DialogueFormat;
        StartNewElement(full);
    }
    if (full)
        RedrawWindow();
}

bool EditLineBeginsWith(std::string_view prefix)
{
    return std::string_view(EditLine).substr(0, prefix.size()) == prefix;
}

// The parenthetical of a continued speech keeps its leading word, or loses it when the speech
// no longer continues.
void KeepContinuationParenthetical(bool full)
{
    if (!gSettings.ContinuedAfterName && IsContdName(CurrentElement->Prev)) {
        PString<14> t(gSettings.ContdText);
        t.Append(gSettings.ContdCloser);
        if (CursorPos < t.Len)
            CursorPos = t.Len;
        std::string_view whole = t.View(), cut = whole.substr(0, whole.size() - 1);
        PString<15> starred("*");
        starred.Append(whole);
        std::string_view starWhole = starred.View(), starCut = starWhole.substr(0, starWhole.size() - 1);
        if (!EditLineBeginsWith(whole) && !EditLineBeginsWith(cut) && !EditLineBeginsWith(starWhole) &&
            !EditLineBeginsWith(starCut)) {
            CursorPos = 0;
            for (int i = 0; i < gSettings.ContdText.Len; ++i)
                InsertChar(gSettings.ContdText[i]);
            InsertChar(gSettings.ContdCloser);
            PagesStale = 1;
        }
        RemeasureText();
        return;
    }
    CursorPos = 0;
    for (int i = 0; i <= gSettings.ContdText.Len; ++i)
        DeleteChar();
    if (EditLine[CursorPos] == gSettings.ContdCloser)
        DeleteChar();
    uint8_t suffix = CurrentElement->NameSuffix;
    CurrentElement->Format = gSettings.ParentheticalFormat;
    CurrentElement->NameSuffix = suffix;
    SetContinuedMark(false, *CurrentElement);
    RemeasureText();
    if (TextLength == 0) {
        DeleteCurrentElement();
        RemeasureText();
    }
    if (full)
        RedrawWindow();
    PagesStale = 1;
}

// Returns true when the routine must stop (a continuation parenthetical was put in).
bool KeepContinuation(bool full)
{
    Element* e = CurrentElement;
    if (!gSettings.ContinuedAfterName && CurrentType() == Type::Dialogue && IsContdName(e->Prev)) {
        AddContinuationParenthetical(full);
        return true;
    }
    // Only a speech whose continuation is carried by a parenthetical marks the parenthetical
    // under its name; with the mark shown after the name, a parenthetical there is the writer's.
    if (!gSettings.ContinuedAfterName && CurrentType() == Type::Parenthetical && IsContdName(e->Prev) &&
        !CarriesContd(e))
        SetContinuedMark(true, *e);
    if (CurrentType() == Type::Parenthetical && CarriesContd(CurrentElement))
        KeepContinuationParenthetical(full);
    return false;
}

// ---- recognition by the text ----

void RecognizeSceneHeading()
{
    if (IsSceneLike(CurrentType()) || !HasScenePrefix())
        return;
    RoomForHeading();
    ScreenStale = 1;
    CurrentElement->Format = gSettings.SceneHeadingFormat;
    if (gSettings.ScenesLocked)
        CurrentElement->Format.Type = gSettings.ScenesLockedTwice ? Type::LockedScene2 : Type::LockedScene;
    FitIfNotHead();
    StructureChanged = 1;
}

void RecognizeShot()
{
    if (!HasShotPrefix())
        return;
    RoomForHeading();
    ScreenStale = 1;
    CurrentElement->Format = gSettings.SceneHeadingFormat;
    CurrentElement->Format.Type = Type::Shot;
    FitIfNotHead();
}

void RecognizeFadeIn(bool full)
{
    PlainText = PlainTextOf();
    if (FormatMatches(*CurrentElement, gSettings.FadeInFormat) || !(PlainText == "FADE IN:"))
        return;
    if (IsStructural(CurrentType()))
        StructureChanged = 1;
    CurrentElement->Format = gSettings.FadeInFormat;
    TextUpper(EditLine);
    MakeRoom();
    DrawElement(true);
    RemeasureText();
    CursorPos = TextLength;
    if (!(CurrentElement->Next && IsSceneLike(CurrentElement->Next->Format.Type))) {
        NewElementFormat = gSettings.SceneHeadingFormat;
        StartNewElement(full);
        OfferSceneOpeners();
    }
    FitIfNotHead();
    PagesStale = 1;
    RemeasureText();
}

void RecognizeFadeOut()
{
    PlainText = PlainTextOf();
    if (PlainText == "FADE OUT")
        AddCaps(CurrentElement->Format);
}

// The transition opens a group of its own; the members after it in its old group go with it, so
// that every group stays one unbroken run of the script.
void GiveTransitionItsGroup()
{
    if (HeadsItsGroup(CurrentElement))
        return;
    ElementCursor = CurrentElement;
    SplitGroupAt();
}

void RecognizeTransition(bool full)
{
    if (!IsTransitionText() || CurrentType() == Type::Transition)
        return;
    MakeRoom();
    CurrentElement->Format = gSettings.TransitionFormat;
    GiveTransitionItsGroup();
    if (!OpensHeadingOrStructure(CurrentElement->Next)) {
        DrawElement(true);
        CursorPos = TextLength;
        NewElementFormat = gSettings.SceneHeadingFormat;
        StartNewElement(full);
        CursorPos = 0;
        TextLength = 0;
        OfferSceneOpeners();
    }
    PagesStale = 1;
    RemeasureText();
}

void NumberOrMarkStructure()
{
    if (gSettings.AutoPaginate)
        NumberScenesAndActs();
    else
        StructureChanged = 1;
}

void RecognizeActKeyword()
{
    uint8_t k = ActKeyword();
    if (k == 0)
        return;
    Element* e = CurrentElement;
    MakeRoom();
    if (k <= 2) {
        ClearEditLine();
        e->Format = gSettings.ActInfoFormat;
        e->Format.Type = k == 1 ? Type::NewAct : Type::ActInfo;
        NumberScenesAndActs();
        if (e->Group && GroupNumber(*e->Group) == gSettings.PrologueNumber) {
            gSettings.PrologueWord.CopyTo(EditLine);
            e->Format.Type = Type::Prologue;
        } else {
            TextCopy(EditLine, "ACT");
        }
        CursorPos = LengthOfText(EditLine);
    } else if (k <= 8) {
        if (e->Format.Type != Type::Prologue) {
            e->Format = gSettings.ActInfoFormat;
            e->Format.Type = Type::Prologue;
        }
    } else if (e->Format.Type != Type::EndOfAct) {
        e->Format = gSettings.ActInfoFormat;
        e->Format.Type = Type::EndOfAct;
        SetSpacingTens(e->Format, 1);
        // The display adds the act ("END OF" + " ACT ONE"): the typed act words would repeat it.
        ClearEditLine();
        TextCopy(EditLine, "END OF");
        CursorPos = LengthOfText(EditLine);
    }
    FitIfNotHead();
    NumberOrMarkStructure();
    RemeasureText();
    Repaginate(true);
}

void RecognizeNewScene()
{
    PlainText = PlainTextOf();
    ElementType t = CurrentType();
    if (t == Type::SceneInfo || t == Type::LockedSceneInfo || !(PlainText == "NEWSCENE"))
        return;
    MakeRoom();
    CurrentElement->Format = gSettings.SceneInfoFormat;
    ClearEditLine();
    TextCopy(EditLine, gSettings.EmptySceneInfoSpaced ? "SCENE" : " ");
    CursorPos = gSettings.EmptySceneInfoSpaced ? 5 : 0;
    FitIfNotHead();
    NumberOrMarkStructure();
    PagesStale = 1;
    RemeasureText();
}

// A Dialogue that opens a speech takes the speech's own format, not that of a follow-on Dialogue.
void FixDialogueAfterSpeechElement()
{
    Element* e = CurrentElement;
    if (!FormatMatches(*e, gSettings.DialogueFollowFormat) || FormatMatches(*e, gSettings.DialogueFormat))
        return;
    if (e->Prev && e->Prev->Format.Type != Type::CharacterName && e->Prev->Format.Type != Type::Parenthetical)
        return;
    e->Format = gSettings.DialogueFormat;
    ElementTopRow -= SpacingTens(gSettings.DialogueFollowFormat) - SpacingTens(gSettings.DialogueFormat);
    RedrawWindow();
    PagesStale = 1;
}

} // namespace

bool HasScenePrefix() { return TextLength > 0 && OpenerOf(gSettings.SceneOpeners) != nullptr; }

bool IsBareScenePrefix()
{
    if (TextLength == 0)
        return false;
    const auto* opener = OpenerOf(gSettings.SceneOpeners);
    return opener && PlainText.Len <= opener->Len + 1;
}

bool HasShotPrefix() { return !IsSceneLike(CurrentType()) && OpenerOf(gSettings.ShotOpeners) != nullptr; }

bool IsTransitionText()
{
    PlainText = PlainTextOf();
    if (CurrentType() == Type::Transition || TextLength < 4 || TextLength > 30 || PlainText.Empty())
        return false;
    uint16_t n = TrimmedLength(EditLine);
    if (n >= 4 && EditLine[n - 4] == ' ' && UpperChar(EditLine[n - 3]) == 'T' && UpperChar(EditLine[n - 2]) == 'O' &&
        EditLine[n - 1] == ':')
        return true;
    for (const auto& word : gSettings.TransitionWords)
        if (!word.Empty() && PlainText == word)
            return true;
    return false;
}

uint8_t ActKeyword()
{
    PlainText = PlainTextOf();
    if (TextLength < 3 || TextLength > 30 || PlainText.Empty())
        return 0;
    uint8_t k = 0;
    for (uint8_t i = 0; i < 7; ++i)
        if (!gSettings.ActKeywords[i].Empty() && PlainText == gSettings.ActKeywords[i])
            k = i + 1;
    if (!gSettings.PrologueWord.Empty() && PlainText == gSettings.PrologueWord)
        k = 8;
    if (!gSettings.EndOfActWord.Empty() && PlainText == gSettings.EndOfActWord)
        k = 9;
    return k;
}

void RecognizeLineCommands(bool full)
{
    if (PriorTextElement != CurrentElement)
        TraceCode = Trace::PriorText;
    KeepPriorText();
    CheckGroupHead();
    CountGroupTotals();

    if (KeepContinuation(full))
        return;
    if (TextLength == 0)
        return;
    if (BlockActive && CurrentElement == BlockAnchor)
        BlockForward = CursorPos >= BlockLimitPos;
    if (full && CurrentType() == Type::Transition)
        GiveTransitionItsGroup();

    // The element types of a script are the writer's: an element the cursor only visits keeps
    // its type, and recognition reads only text that was typed or changed here.
    if (!TextChangedSinceArrival())
        return;
    if (full) {
        RecognizeSceneHeading();
        RecognizeShot();
        RecognizeFadeIn(full);
        RecognizeFadeOut();
        RecognizeTransition(full);
    }

    RecognizeActKeyword();
    RecognizeNewScene();
    FixDialogueAfterSpeechElement();
}

void RefreshContinuation(bool reload)
{
    ContinuationStale = false;
    Element* home = CurrentElement;
    ContinuationHome = home;
    LayoutGroup* g = home->Group;
    bool savedOutput = ScreenOutput;
    ScreenOutput = false;

    bool nameFollows = home->Next && home->Next->Format.Type == Type::CharacterName;
    if (!nameFollows)
        while (g && g->Next && g->Next->FirstElement) {
            ElementType t = g->Next->FirstElement->Format.Type;
            if (t != Type::Action && !IsPageBreak(t))
                break;
            g = g->Next;
        }
    bool nextGroupNamed =
        g && g->Next && g->Next->FirstElement && g->Next->FirstElement->Format.Type == Type::CharacterName;

    if (g && g->Next && (nameFollows || nextGroupNamed)) {
        if (reload)
            CommitEditLine();
        CurrentElement = nameFollows ? home->Next : g->Next->FirstElement;
        TraceCode = Trace::ContinuationName;
        LoadEditLine();
        UpdateCueContinuation();
        CommitEditLine();
        if (CurrentElement->Next) {
            CurrentElement = CurrentElement->Next;
            TraceCode = Trace::ContinuationSpeech;
            LoadEditLine();
            RemeasureText();
            RecognizeLineCommands(false);
            DrawElement(false);
            CommitEditLine();
        }
        // The home element may have been the one removed; the redirected reference says where to go.
        CurrentElement = ContinuationHome ? ContinuationHome : home;
        if (reload) {
            TraceCode = Trace::ContinuationHome;
            LoadEditLine();
            RemeasureText();
        }
        ScreenStale = 1;
    }
    ContinuationHome = nullptr;
    ScreenOutput = savedOutput;
}

} // namespace qm
