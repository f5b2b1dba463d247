// The command cycle: bring the derived state and the screen up to date, wait for one input
// event, and carry out the command bound to it. The bindings are tested in a fixed order; the
// first that matches decides.
#include "editing/dispatcher.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "console/screen_services.h"
#include "display/display.h"
#include "display/repagination.h"
#include "editing/cursor_keys.h"
#include "editing/cursor_movement.h"
#include "editing/deleting_keys.h"
#include "editing/enter_keys.h"
#include "editing/page_break_insert.h"
#include "editing/place_cursor.h"
#include "editing/recognition.h"
#include "editing/typing.h"
#include "features/feature_calls.h"
#include "input/event_names.h"
#include "input/input_events.h"
#include "model/character_editing.h"
#include "model/dual_dialogue.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "pagination/invariants.h"
#include "pagination/layout_groups.h"
#include "pagination/pagination.h"
#include "pick_list/pick_list.h"
#include "platform/keyboard.h"
#include "platform/text_console.h"

namespace qm {

namespace {

// What the dispatcher does after a command.
enum class After {
    FullCycle,   // the whole cycle: recognition, redrawing, repagination
    ShortCycle,  // only the cursor and the status line (cursor keys without a block)
    Leave,       // return to the main loop
    NoMatch,     // the binding does not apply; the next test decides
};

After LeaveIfRequested() { return ControlCode != NoRequest ? After::Leave : After::FullCycle; }

// ---- the text cursor ----

} // namespace

static uint8_t CursorScreenColumn = 1, CursorScreenRow = 1;  // where the last cycle put the text cursor

void PutTextCursor()
{
    int column = LaidOutMargins(*CurrentElement).Left + CursorPos - CursorLineStart() - CursorColumnShift;
    int row = ElementTopRow + CursorLine - 1;
    CursorScreenColumn = static_cast<uint8_t>(column < 1 ? 1 : column > 80 ? 80 : column);
    CursorScreenRow = static_cast<uint8_t>(row < 1 ? 1 : row > WindowBottomRow ? WindowBottomRow : row);
    SelectScriptWindow();
    GotoXY(CursorScreenColumn, CursorScreenRow);
}

namespace {

void ShowCursorAtRememberedPlace()
{
    SelectScriptWindow();
    GotoXY(CursorScreenColumn, CursorScreenRow);
    ShowTextCursor(true);
}

bool CurrentIsName() { return CurrentElement->Format.Type == Type::CharacterName; }

// ---- the cycle ----

// The short cycle that the cursor keys come back to: only the cursor and the status lines. The
// cursor's line is found before the status line shows it: a repagination just before may have
// carried the cursor into another element.
void ShortCycle()
{
    SkipLineStartMarkers();
    FollowCursor();
    if (CurrentIsName() || !KeyWaiting())
        DrawStatusLines();
    PutTextCursor();
    ShowTextCursor(true);
}

// Words drawn before their spelling was known are looked up when the writer pauses, after the
// window has been drawn; the marks they earn are drawn at once.
void MarkWordsAtPause()
{
    if (!LiveMarkingPending() || KeyWaiting() || !PauseWithCursor(5))
        return;
    LiveMarkingPass();
    if (ScreenStale) {
        RedrawWindow();
        ScreenStale = 0;
    }
    DrawElement(true);
}

// The whole cycle before a command: derived state, the cursor and the status lines brought up
// to date, repagination at a pause, the window and the current element drawn. False when a
// request to start a new editing cycle is waiting.
bool FullCycle()
{
    PointerOnTopRow = false;
    SetMouseRange();
    ScreenOutput = true;
    TextLength = TrimmedLength(EditLine);
    PlainText = PlainTextOf();
    ReadClockTime();
    if (ControlCode == NewEditingCycle)
        return false;
    ControlCode = NoRequest;
    ClockRedraw = !SpellCheckMode;
    if (GroupsStale && !KeyWaiting())
        UpdateGroups();
    RecognizeLineCommands(true);
    ShortCycle();

    if (PagesStale && gSettings.AutoPaginate && !KeyWaiting() &&
        (gSettings.PaginateAtOnce || PauseWithCursor(5))) {
        DrawElement(true);
        ShowCursorAtRememberedPlace();
        Repaginate(true);
        if (ContinuationStale)
            RefreshContinuation(true);
    }

    ShowTextCursor(false);
    if (ScreenStale || (PagesStale && !gSettings.AutoPaginate)) {
        RedrawWindow();
        ScreenStale = 0;
    }
    DrawElement(true);
    if (gSettings.RevisionMarking)
        RevisionPass();
    MarkWordsAtPause();
    return true;
}

void WaitForEvent()
{
    do
        ClockTick();
    while (!ReadInputEvent(true, true));
    ShowTextCursor(false);
    RestartIdleTimer();
}

// ---- commands that live here ----

After OnEscape()
{
    MainMenu();
    if (SpellCheckMode) {
        MenuReturnInSpell();
        SelectScriptWindow();
    }
    if (ControlCode == LeaveDispatcher)
        return After::Leave;
    RestartIdleTimer();
    return After::FullCycle;
}

// A style key: the marked block takes the style, or a switch byte goes in at the cursor that
// turns the style off where it is in force and on where it is not.
After OnStyleKey(uint8_t which, bool inForce, unsigned char offSwitch, unsigned char onSwitch)
{
    if (BlockActive) {
        if (CurrentElement == BlockAnchor)
            StyleBlock(which);
        else
            StyleBlockAcross();
    } else {
        InsertChar(static_cast<char>(inForce ? offSwitch : onSwitch));
    }
    return After::FullCycle;
}

After OnShowCodesKey()
{
    uint16_t kept = CursorPos;
    ShowCodes = !ShowCodes;
    RedrawWindow();
    CursorPos = kept;
    return After::FullCycle;
}

After OnPageDownKey()
{
    if (TypedSinceRepaginate)
        RepaginateNow(false);
    if (CurrentElement->Next)
        OnPgDn();
    return After::FullCycle;
}

After OnEditPickKey()
{
    if (BlockActive) {
        EditMenu(1, 0, MenuByKey, "Edit Menu");
    } else {
        PickResult = 2;
        EditKey(EditKeyCuts);
    }
    return LeaveIfRequested();
}

bool ScriptIsOneEmptyElement()
{
    return !CurrentElement->Prev && !CurrentElement->Next && TrimmedLength(EditLine) == 0;
}

After OnCloseKey()
{
    if (ScriptIsOneEmptyElement() && DocumentNumber == 1 && DocumentState != 3)
        ControlCode = LeaveDispatcher;
    else
        OnCtrlW();
    return LeaveIfRequested();
}

After OnTitleKey()
{
    if (TrimmedLength(EditLine) == 0 && CurrentElement->Format.Type == Type::Action)
        CurrentElement->Format.Type = Type::Title;
    return After::FullCycle;
}

After Full(void (*command)())
{
    command();
    return After::FullCycle;
}

// ---- the bindings ----

struct Binding {
    InputEvent Events[6];  // the events bound, ended by 0
    bool NoBlock;          // applies only while no block is marked
    After (*Command)();
    bool (*Matches)(InputEvent) = nullptr;  // for a range of events, in place of Events
};

// The letter of an Alt+letter event, or 0.
char AltLetterOf(InputEvent e)
{
    if (!IsExtendedEvent(e))
        return 0;
    for (int i = 0; i < 26; ++i)
        if (Event::AltLetterScans[i] == EventCode(e))
            return static_cast<char>('A' + i);
    return 0;
}

// Tested before the block check.
const Binding BindingsBeforeBlockCheck[] = {
    {{Event::Escape}, false, [] { return OnEscape(); }},
    {{Event::Backspace}, false, [] { return Full(BackspaceKey); }},
    {{Event::Tab}, true, [] { return Full(TabKey); }},
    {{Event::Enter}, true, [] { return Full(EnterKey); }},
    {{Event::CtrlEnter}, true, [] { return Full(CtrlEnterKey); }},
    {{Event::CtrlE}, true, [] { return Full(OnCtrlE); }},
    {{Event::CtrlF, Event::ShiftF10}, false, [] { FileMenu(1, 0, MenuByKey, "File Menu"); return LeaveIfRequested(); }},
    {{Event::CtrlTab}, false, [] { return Full(OnCtrlTab); }},
    {{Event::CtrlB, Event::F6}, false, [] { return OnStyleKey(1, StyleBOn, SwitchStyleBOff, SwitchStyleBOn); }},
    {{Event::CtrlN}, false, [] { return Full(OnCtrlN); }},
    {{Event::CtrlF8}, false, [] { return Full(OnCtrlF8); }},
    {{Event::CtrlU, Event::F8}, false, [] { return OnStyleKey(2, StyleUOn, SwitchStyleUOff, SwitchStyleUOn); }},
    {{Event::CtrlY, Event::F9}, false, [] { return OnStyleKey(3, StyleYOn, SwitchStyleYOff, SwitchStyleYOn); }},
    {{Event::CtrlBackspace}, true, [] { return Full(DeleteWordKey); }},
    {{Event::CtrlC}, true, [] { return Full(NamesList); }},
    {{Event::CtrlS}, true, [] { return Full(CtrlSKey); }},
    {{Event::CtrlUnderscore}, true, [] { InsertChar('~'); return After::FullCycle; }},
    {{Event::Right}, false, [] { return RightKey() ? After::ShortCycle : After::FullCycle; }},
    {{Event::Left}, false, [] { return LeftKey() ? After::ShortCycle : After::FullCycle; }},
    {{Event::CtrlRight}, false, [] { return Full(WordRightKey); }},
    {{Event::CtrlLeft}, false, [] { return Full(WordLeftKey); }},
    {{Event::Up}, false, [] { return Full(UpKey); }},
    {{Event::Down}, false, [] { return Full(DownKey); }},
    {{Event::AltF3}, false, [] { return OnShowCodesKey(); }},
    {{Event::Insert}, true, [] { TypeOver = !TypeOver; return After::FullCycle; }},
    {{Event::Delete}, false, [] { return Full(DeleteKey); }},
    {{Event::CtrlEnd}, true, [] { return Full(DeleteToLineEndKey); }},
    {{Event::End}, false, [] { return Full(EndKey); }},
    {{Event::Home}, false, [] { return Full(HomeKey); }},
    {{Event::F10}, false, [] {
         if (BlockActive)
             EditMenu(1, 0, MenuByKey, "Edit Menu");
         else
             EditKey(EditKeyOpensMenu);
         return LeaveIfRequested();
     }},
    {{Event::PgUp}, false, [] { return Full(OnPgUp); }},
    {{Event::PgDn}, false, [] { return OnPageDownKey(); }},
    {{Event::F7, Event::CtrlX}, false, [] { return OnEditPickKey(); }},
    {{Event::CtrlPgDn}, false, [] { return Full(OnCtrlPgDn); }},
    {{Event::CtrlPgUp}, false, [] { return Full(OnCtrlPgUp); }},
    {{Event::CtrlG, Event::CtrlHome}, false, [] {
         GotoMenu(1, 0, MenuByKey, "Goto Menu");
         AfterGotoMenu(0);
         return ControlCode == LeaveDispatcher ? After::Leave : After::FullCycle;
     }},
    {{Event::CtrlD}, false, [] { EditMenu(1, 0, EditMenuByCtrlD, "Edit Menu"); return After::FullCycle; }},
    {{Event::CtrlH, Event::F1}, false, [] { HelpMenu(1, 0, MenuByKey, "Help Menu"); return After::FullCycle; }},
    {{Event::CtrlL, Event::CtrlF2}, false, [] { SpellMenu(1, 0, MenuByKey, "Spell Menu"); return After::FullCycle; }},
    {{Event::CtrlP, Event::ShiftF7}, false, [] { PrintMenu(1, 0, MenuByKey, "Print Menu"); return After::FullCycle; }},
    {{Event::CtrlF4}, false, [] { return Full(OnCtrlF4); }},
    {{Event::BlockFile}, false, [] {
         if (BlockActive)
             WriteBlockToFile(0);
         else
             ErrorBeep();
         return After::FullCycle;
     }},
};

// Tested after the block check, so never while a block is marked.
const Binding BindingsAfterBlockCheck[] = {
    {{Event::Alt9}, false, [] { return Full(OnAlt9); }},
    {{}, false, [] { AltLetter(AltLetterOf(CurrentEvent)); return After::FullCycle; },
     [](InputEvent e) { return AltLetterOf(e) != 0; }},
    {{Event::CtrlT}, false, [] { return Full(CtrlTKey); }},
    {{Event::CtrlM, Event::ShiftF8}, false, [] { FormatMenu(1, 0, FormatMenuByKey, "Format Menu"); return LeaveIfRequested(); }},
    {{Event::AltMinus}, false, [] { OnAltMinusEquals(0); RepaginateNow(true); return After::FullCycle; }},
    {{Event::AltEquals}, false, [] { OnAltMinusEquals(1); RepaginateNow(true); return After::FullCycle; }},
    {{Event::CtrlR}, false, [] { RepaginateNow(true); return After::FullCycle; }},
    {{Event::CtrlW, Event::ShiftF3}, false, [] { return OnCloseKey(); }},
    {{Event::ShiftF1}, false, [] { return Full(OnShiftF1); }},
    {{Event::F2}, false, [] { OnF2("", 0); return After::FullCycle; }},
    {{Event::AltF2}, false, [] { return Full(OnAltF2); }},
    {{Event::ShiftEnter}, false, [] { return Full(InsertPageBreak); }},
    {{Event::CtrlO}, false, [] { return Full(OnCtrlO); }},
    {{Event::CtrlV}, false, [] { return Full(OnCtrlV); }},
    {{Event::CtrlAltH}, false, [] { return Full(OnCtrlAltH); }},
    {{Event::ShiftF6}, false, [] { return OnTitleKey(); }},
};

template <size_t N>
After RunBinding(const Binding (&table)[N], InputEvent e)
{
    for (const Binding& b : table) {
        bool bound = b.Matches && b.Matches(e);
        for (InputEvent boundEvent : b.Events) {
            if (boundEvent == 0)
                break;
            bound = bound || boundEvent == e;
        }
        if (bound)
            return b.NoBlock && BlockActive ? After::NoMatch : b.Command();
    }
    return After::NoMatch;
}

After OnMouseClick()
{
    if (MouseButtonState == 2)
        return OnEscape();
    PreviousElement = CurrentElement;
    if (MouseRow == 0 && MouseCol != 79)
        return OnEscape();
    if (!BlockActive || MouseMoved)
        PlaceCursorAtMouse();
    return After::FullCycle;
}

After Dispatch(InputEvent e)
{
    uint8_t code = EventCode(e);
    if (!IsExtendedEvent(e) && code >= 32 && code <= 253) {
        TypeCharacter(static_cast<char>(code));
        return After::FullCycle;
    }
    if (MouseButtonState == 1 || MouseButtonState == 2)
        return OnMouseClick();

    After after = RunBinding(BindingsBeforeBlockCheck, e);
    if (after != After::NoMatch)
        return after;
    if (BlockActive) {
        if (e != 0)
            ErrorBeep();
        return After::FullCycle;
    }
    after = RunBinding(BindingsAfterBlockCheck, e);
    if (after != After::NoMatch)
        return after;

    // A routine called while the event was read asked the main loop to act.
    if ((code < 32 || code == 45) && ControlCode != NoRequest) {
        SetTextWindow(1, 1, 80, 25);
        ClearScreen();
        return After::Leave;
    }
    return After::FullCycle;
}

} // namespace

// In debug and sanitizer builds every command must leave the script model whole: the first that
// does not stops the program, naming the command and the rule it broke.
static void CheckAfterCommand(InputEvent event, bool click)
{
    PString<255> broken = CheckInvariantsBetweenCommands();
    if (broken.Empty())
        return;
    std::string command = click ? "a mouse click" : EventName(event);
    std::fprintf(stderr, "The command of %s broke the script model: %s\n", command.c_str(),
                 std::string(broken.View()).c_str());
    std::abort();
}

void (*AfterEachCommand)() = nullptr;

void ResetDispatcher() { AfterEachCommand = nullptr; }

void RunDispatcher()
{
    EnterEditor();
    After after = After::FullCycle;
    for (;;) {
        if (after != After::ShortCycle && !FullCycle())
            return;
        ShortCycle();
        AfterCommand();
        WaitForEvent();
        InputEvent event = CurrentEvent;
        bool click = MouseButtonState == 1 || MouseButtonState == 2;
        after = Dispatch(event);
        if (InvariantsCheckedAfterCommands)
            CheckAfterCommand(event, click);
        if (AfterEachCommand)
            AfterEachCommand();
        if (after == After::Leave)
            return;
    }
}

} // namespace qm
