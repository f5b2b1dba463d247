// The pick list: the program's one popup list. A framed box of items over the script with a
// selection bar moved by the cursor keys, pages, hot keys, incremental search and the mouse; the
// "Char Names" list doubles as a small line editor over the typed name, and the scene list lets
// several scenes be marked before Ctrl-Enter ends it.
#include "pick_list/pick_list.h"

#include <algorithm>

#include "console/screen_services.h"
#include "display/display.h"
#include "features/feature_calls.h"
#include "display/repagination.h"
#include "input/input_events.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "pagination/pagination.h"
#include "pick_list/boxes.h"
#include "platform/clock.h"
#include "platform/printer_port.h"
#include "platform/runtime.h"
#include "platform/text_console.h"

namespace qm {

// Runs one list from opening to closing inside a single call: PickList fills a List, Start
// measures, places and draws it over a saved piece of screen, RunCycle repeats until done is set,
// and Finish puts the screen back. Each cycle shows the search text, gets one event, lets the
// mouse handler settle it or turn it into a key, and passes the rest to HandleKey. The key
// handlers move the bar or set the result, which for a chosen item is its index plus one.
// PickSearch and CursorPos hold the typed text and are shared with the caller, as the name list
// needs.
PickListState gPickList;

namespace {

// These two titles also switch behaviour: PickList compares the caller's title with them exactly,
// so a change of wording here must be made at the callers too.
constexpr std::string_view CharNamesTitle = "Char Names";
constexpr std::string_view SceneListTitle = "Select Scene(s) to Print - Press <Ctrl-Enter> when Done";
// Lies above 205, the highest code HandleKey lets into the search text, so an item without a hot
// key is not matched by a typed character.
constexpr char NoHotKey = '\xF5';
constexpr uint8_t MaxItemIndex = 254;  // a list holds at most 255 items
constexpr uint8_t ScreenBottomRow = 25;
constexpr uint8_t ScreenRightColumn = 80;

namespace Key {
constexpr InputEvent CtrlP = 0x1000, CtrlEnter = 0x0A00, CtrlHome = 0x7701, CtrlEnd = 0x7501;
}

// The list being shown.
struct List {
    PString<65>* items;
    std::string_view title;
    bool charNames, sceneList, untitled;
    uint8_t current;
    uint8_t w, col, row, first;  // inner width, box column and top row, first item row
    char hotKeys[MaxItemIndex + 1];
    bool anyHotKey;
    bool typingGoesOn;
    bool pointerShown;
    uint8_t entryX, entryY;
    uint16_t entryCursorPos;
    bool doubleClick;
    // Index of the chosen item plus one, or one of the special results given to Leave; it counts
    // only once done is set.
    uint16_t result;
    bool done;
};

bool HasMarker(const PString<65>& item)
{
    return item.View().find('~') != std::string_view::npos || item.View().find('@') != std::string_view::npos;
}

bool Disabled(const List& l, int i) { return IsDisabledItem(l.items[i]); }

bool AllShown() { return LastRow >= LastItem; }

// The item begins with the typed search text (both in capitals).
bool BeginsWithSearch(const PString<65>& item)
{
    // An empty search text matches every item. An item shorter than the search text never matches,
    // because substr then returns the whole shorter item.
    PString<60> search = UpperString(PickSearch);
    PString<65> upper = UpperString(item);
    return upper.View().substr(0, search.Len) == search.View();
}

void DrawItem(const List& l, int i)
{
    // Valid only for an item between TopIndex and TopIndex + LastRow; any other index would give a
    // row outside the box.
    auto row = static_cast<uint8_t>(l.first + i - TopIndex);
    if (i == l.current)
        DrawSelectedRow(l.items[i], l.w, l.col, row);
    else
        DrawListRow(l.items[i], l.w, l.col, row);
}

void DrawPage(const List& l)
{
    for (int i = TopIndex; i <= TopIndex + LastRow && i <= LastItem; ++i)
        DrawItem(l, i);
}

// Makes item i current, redrawing the rows of the old and the new current item.
void SelectItem(List& l, int i)
{
    int old = l.current;
    // The current item changes before either row is drawn, because DrawItem picks the bar or the
    // plain row by comparing with it. The new item must already be on the page; callers that
    // scroll set TopIndex and draw the whole page instead.
    l.current = static_cast<uint8_t>(i);
    if (old >= TopIndex && old <= TopIndex + LastRow)
        DrawItem(l, old);
    DrawItem(l, i);
}

void ShowPageFrom(List& l, int top, int current)
{
    TopIndex = static_cast<uint8_t>(top);
    l.current = static_cast<uint8_t>(current);
    DrawPage(l);
}

bool IsDoubleClickMode()
{
    const char* value = GetEnvironment("QM_MOUSE");
    if (!value)
        return false;
    char upper[16] = {};
    // Cuts the value to 15 characters, which keeps the zero at the end of the buffer; a longer
    // value still differs from "DOUBLE".
    TextCopyMax(upper, value, sizeof upper - 1);
    return TextCompare(TextUpper(upper), "DOUBLE") == 0;
}

// ---- start ----

uint8_t CountItems(const PString<65>* items)
{
    // Gives the index of the last item, not a count: three items followed by an empty one give 2.
    // An empty first item and a single item both give 0.
    uint8_t last = 0;
    while (last < MaxItemIndex && !items[last + 1].Empty() && !items[0].Empty())
        ++last;
    return last;
}

uint8_t InnerWidth(const List& l)
{
    int w = 0;
    for (int i = 0; i <= LastItem + 1; ++i) {
        const PString<65>& item = l.items[i];
        bool marked = HasMarker(item);
        // The marker is not written, so a marked text needs one cell less: "~Open" and "Open" both
        // come to 6, the word with a blank on either side.
        w = std::max(w, item.Len + (marked ? 1 : 2));
    }
    w = std::max(w, static_cast<int>(l.title.size()) + 2);
    if (l.sceneList)
        ++w;
    // At most 77, so that two frame columns and one shadow column still fit into 80.
    return static_cast<uint8_t>(std::min(w, ScreenRightColumn - 3));
}

void PlaceBox(List& l, uint8_t col, uint8_t row, uint8_t windowLastRow)
{
    if (col == 0)
        col = static_cast<uint8_t>(38 - RoundHalfUp(l.w / 2.0));
    // The box and its shadow stay on the screen: a box too tall shows fewer rows and scrolls.
    int rightmost = ScreenRightColumn - l.w - 2;
    col = static_cast<uint8_t>(std::clamp<int>(col, 1, std::max(rightmost, 1)));
    if (row == 0)
        row = static_cast<uint8_t>(RoundHalfUp(windowLastRow / 2.0 - (LastRow + 1)));
    int top = std::max<int>(row, 1);
    // top + LastRow + 3 is the row of the bottom shadow. With LastRow 9 and row 18 that would be
    // 30, so the box moves up to row 13. With LastRow 30 even row 1 is too low, and LastRow is
    // then cut to 21.
    if (top + LastRow + 3 > ScreenBottomRow)
        top = std::max(1, ScreenBottomRow - 3 - LastRow);
    if (top + LastRow + 3 > ScreenBottomRow)
        LastRow = static_cast<uint8_t>(ScreenBottomRow - 3 - top);
    l.col = col;
    l.row = static_cast<uint8_t>(top);
}

void FillHotKeys(List& l)
{
    for (int i = 0; i <= LastItem; ++i) {
        std::string_view text = l.items[i].View();
        size_t at = text.find('~');
        // The letter after the marker in capitals, so "E~xit" gives 'X'; a marker at the very end
        // gives no hot key.
        l.hotKeys[i] = at != std::string_view::npos && at + 1 < text.size() ? UpperChar(text[at + 1]) : NoHotKey;
    }
}

bool IsAccentedCapital(unsigned char c)
{
    // The codes lie above 127, so the argument must be an unsigned char: a plain char may be
    // signed and would compare as negative.
    return c == 0x80 || c == 0x8E || c == 0x8F || c == 0x90 || c == 0x92 || c == 0x99 || c == 0x9A || c == 0xA5;
}

void ChooseInitialItem(List& l, uint8_t initial)
{
    l.current = std::min(initial, LastItem);
    if (l.charNames && !PickSearch.Empty()) {
        char first = UpperChar(PickSearch[0]);
        // When the suggested item does not begin with the accented letter typed, the first later
        // item that does is taken, or the last item if there is none.
        if (IsAccentedCapital(static_cast<unsigned char>(first)) && l.items[l.current][0] != first) {
            int i = l.current;
            while (i <= LastItem && l.items[i][0] != first)
                ++i;
            l.current = static_cast<uint8_t>(std::min<int>(i, LastItem));
        }
    }
    // Chooses a page that shows the current item without empty rows at the end. With LastItem 20
    // and LastRow 9, item 5 gives top 0, item 15 gives top 11, the last full page, and item 10
    // stands on the first row itself.
    if (l.current == 0)
        TopIndex = 0;
    else if (l.current < LastRow)
        TopIndex = 0;
    else if (LastItem - LastRow < l.current)
        TopIndex = static_cast<uint8_t>(LastItem - LastRow);
    else
        TopIndex = l.current;
    DrawPage(l);
}

// ---- keys ----

void RemoveSearchChar(int at)
{
    for (int i = at; i + 1 < PickSearch.Len; ++i)
        PickSearch[i] = PickSearch[i + 1];
    --PickSearch.Len;
}

void Search(List& l)
{
    int found = -1;
    // Hot keys are compared with the one character before the cursor, the one just typed, not with
    // the whole search text.
    char typed = PickSearch.Len ? UpperChar(PickSearch[CursorPos > 0 ? CursorPos - 1 : 0]) : '\0';
    for (int i = 0; i <= LastItem && found < 0; ++i)
        if (l.anyHotKey ? l.hotKeys[i] == typed : BeginsWithSearch(l.items[i]))
            found = i;
    // A character that leads to no item is taken out again, so the search text keeps matching
    // something. The name list keeps it, since the writer may be typing a name that is not listed.
    if (found < 0) {
        if (!l.charNames) {
            ErrorBeep();
            if (CursorPos > 0)
                RemoveSearchChar(--CursorPos);
        }
        return;
    }
    if (found == l.current) {
        if (l.anyHotKey) {
            l.result = static_cast<uint16_t>(found + 1);
            l.done = true;
        }
        return;
    }
    // Off the page, the item found is put on the bottom row, or the list goes back to its top when
    // the item lies near it. With LastRow 9 and TopIndex 0, item 25 gives TopIndex 16.
    if (found < TopIndex || found > TopIndex + LastRow - 1) {
        TopIndex = static_cast<uint8_t>(found < TopIndex && found < LastRow ? 0 : std::max(0, found - LastRow));
        l.current = static_cast<uint8_t>(found);
        DrawPage(l);
    } else {
        SelectItem(l, found);
    }
    l.result = static_cast<uint16_t>(found + 1);
    if (l.anyHotKey)
        l.done = true;
}

void PageDown(List& l)
{
    if (AllShown() || l.current == LastItem) {
        ErrorBeep();
        return;
    }
    int next = TopIndex + LastRow + 1;
    // With LastItem 20 and LastRow 9 the first page is followed by items 10 to 19. The next step
    // would start at 20 and run past the end, so items 11 to 20 are shown with the bar on the last
    // one.
    if (next + LastRow > LastItem)
        ShowPageFrom(l, LastItem - LastRow, LastItem);
    else
        ShowPageFrom(l, next, next);
}

void PageUp(List& l)
{
    if (AllShown() || l.current == 0) {
        ErrorBeep();
        return;
    }
    // Goes back a full page but stops at 0; for TopIndex equal to LastRow the subtraction would
    // give -1. With LastRow 9, top 11 leads to 1 and then to 0.
    int top = TopIndex <= LastRow ? 0 : TopIndex - LastRow - 1;
    ShowPageFrom(l, top, top);
}

void AfterMove(List& l)
{
    DrawItem(l, l.current);
    // In the name list the item under the bar becomes the typed name, with the cursor at its end.
    // Elsewhere the search text is dropped, so the next character starts a new search.
    if (l.charNames) {
        PickSearch = l.items[l.current];
        CursorPos = PickSearch.Len;
    } else {
        PickSearch.Clear();
    }
}

void MoveUp(List& l)
{
    int c = l.current;
    // A disabled first item, such as a heading, makes item 1 the top of the list, so going up from
    // there wraps or beeps.
    bool atTop = c == TopIndex || (c == 1 && Disabled(l, 0));
    if (atTop) {
        if (AllShown()) {
            l.current = LastItem;
            if (TopIndex != 0)
                TopIndex = 0;
            DrawPage(l);
        } else if (c != 0 && TopIndex > 0) {
            --TopIndex;
            l.current = static_cast<uint8_t>(c - 1);
            DrawPage(l);
        } else {
            ErrorBeep();
        }
    } else {
        SelectItem(l, c - 1);
    }
    // Wrapping and scrolling can still put the bar on a disabled first item; it is moved down one.
    if (l.current == 0 && Disabled(l, 0) && LastItem > 0)
        SelectItem(l, 1);
    AfterMove(l);
}

void MoveDown(List& l)
{
    int c = l.current;
    // From the bottom row the bar wraps to the first item when the whole list is on the page;
    // otherwise the page scrolls by one, or beeps at the last item.
    if (c == TopIndex + LastRow) {
        if (AllShown()) {
            ShowPageFrom(l, 0, 0);
        } else if (c == LastItem) {
            ErrorBeep();
        } else {
            ++TopIndex;
            l.current = static_cast<uint8_t>(c + 1);
            DrawPage(l);
        }
    } else if (c < LastItem) {
        SelectItem(l, c + 1);
    }
    AfterMove(l);
}

// Whether every character of the list reached the printer.
bool listPrinted = true;

void PrintText(std::string_view s)
{
    constexpr uint8_t ErrorBits = 0x01 | 0x08 | 0x20;  // time-out, I/O error, out of paper
    // A failed character only clears the flag and the rest is still sent; PrintList reports the
    // outcome once at the end.
    for (char c : s)
        if (PrinterInterrupt(0, 0, static_cast<uint8_t>(c)) & ErrorBits)
            listPrinted = false;
}

void PrintBlanks(int n)
{
    for (int i = 0; i < n; ++i)
        PrintText(" ");
}

// The list on the printer as plain lines, the title underlined, then a form feed.
void PrintList(const List& l)
{
    listPrinted = true;
    PrintBlanks(6);
    if (!l.title.empty()) {
        // Centres the title over the item column, which starts 6 blanks in: with w 30 and a title
        // of 10 it gets 10 more blanks.
        PrintBlanks(RoundHalfUp(l.w / 2.0 - l.title.size() / 2.0));
        PrintText(l.title);
        PrintText("\r\n");
        PrintBlanks(3);
        for (int i = 0; i < l.w; ++i)
            PrintText("-");
        PrintText("\r\n");
    }
    for (int i = 0; i <= LastItem; ++i) {
        PrintBlanks(6);
        PrintText(l.items[i].View());
        PrintText("\r\n");
    }
    PrintText("\f\r\n");
    TellListPrinted(listPrinted);
}

void Leave(List& l, uint16_t result)
{
    l.result = result;
    l.done = true;
}

void Backspace(List& l)
{
    // The last character is going. An ordinary list returns to its first page, while the name list
    // closes with an empty edit line and ControlCode tells the caller how it ended.
    if (PickSearch.Len <= 1) {
        PickSearch.Clear();
        CursorPos = 0;
        if (!l.charNames) {
            ShowPageFrom(l, 0, 0);
            return;
        }
        ControlCode = BackspaceOutOfPickList;
        ClearEditLine();
        CursorPos = 0;
        Leave(l, PickCancelled);
        return;
    }
    if (!l.charNames) {
        --PickSearch.Len;
        CursorPos = PickSearch.Len;
    } else {
        if (CursorPos > 0)
            RemoveSearchChar(--CursorPos);
        // The name list also closes when the cursor stands at the start of the text after the
        // deletion, even if characters follow it.
        if (CursorPos == 0) {
            ClearEditLine();
            Leave(l, PickCancelled);
            return;
        }
    }
    Search(l);
}

void TypeIntoSearch(List& l, char c)
{
    if (PickSearch.Len >= PickSearch.Capacity())
        return;
    // CursorPos can be beyond the end here, because AfterMove clears the search text of an
    // ordinary list without moving the cursor.
    uint16_t at = std::min<uint16_t>(CursorPos, PickSearch.Len);
    // Shifts from the end backwards so that no character is overwritten before it is moved: 'O'
    // typed into "JHN" with the cursor at 1 gives "JOHN" and cursor 2. The cursor must be moved
    // before Search, which looks at the character before it.
    for (int i = PickSearch.Len; i > at; --i)
        PickSearch[i] = PickSearch[i - 1];
    PickSearch[at] = c;
    ++PickSearch.Len;
    CursorPos = at + 1;
    Search(l);
}

void Enter(List& l)
{
    l.result = static_cast<uint16_t>(l.current + 1);
    // Completes the text to the full item. If the current item does not match, the typed text
    // stays, which is how a new name gets out of the name list.
    if (BeginsWithSearch(l.items[l.current]))
        PickSearch = l.items[l.current];
    l.done = true;
}

// The keys that work an offer: moving the bar, choosing, leaving and printing.
bool WorksTheList(InputEvent e)
{
    return e == Event::Up || e == Event::Down || e == Event::PgUp || e == Event::PgDn || e == Event::Enter ||
           e == Event::Escape || e == Key::CtrlP;
}

void HandleKey(List& l, InputEvent e)
{
    if (l.typingGoesOn && !WorksTheList(e)) {
        // An offer the writer did not ask for: every other key goes on into the script.
        ReadAgain(e);
        Leave(l, PickCancelled);
        return;
    }
    bool extended = IsExtendedEvent(e);
    uint8_t code = EventCode(e);
    switch (e) {
    case Event::PgDn: PageDown(l); return;
    case Event::PgUp: PageUp(l); return;
    case Key::CtrlP: PrintList(l); return;
    case Key::CtrlHome:
    case Event::CtrlBackspace:
        // In the name list the emptied text makes the next RunCycle act as if Escape had been
        // pressed.
        PickSearch.Clear();
        CursorPos = 0;
        return;
    case Event::Backspace: Backspace(l); return;
    case Event::Up: MoveUp(l); return;
    case Event::Down: MoveDown(l); return;
    case Event::Enter: Enter(l); return;
    case Key::CtrlEnter:
        // The result 1 names no particular scene here; it ends the list because MarkAndGoOn keeps
        // it open only after Enter or a click.
        if (l.sceneList)
            Leave(l, 1);
        return;
    case Event::Escape: Leave(l, PickCancelled); return;
    case Event::Delete:
        if (l.charNames && CursorPos < PickSearch.Len)
            RemoveSearchChar(CursorPos);
        else if (!l.charNames)
            ErrorBeep();
        return;
    case Event::Right:
        if (l.untitled)
            Leave(l, PickStepRight);
        else if (l.charNames && CursorPos < PickSearch.Len)
            ++CursorPos;
        else
            ErrorBeep();
        return;
    case Event::Left:
        if (l.untitled)
            Leave(l, PickStepLeft);
        else if (l.charNames && CursorPos > 0)
            --CursorPos;
        else
            ErrorBeep();
        return;
    case Event::End:
        if (l.charNames)
            CursorPos = PickSearch.Len;
        return;
    case Event::Home:
        if (l.charNames)
            CursorPos = 0;
        return;
    case Key::CtrlEnd:
        if (l.charNames)
            PickSearch.Len = static_cast<uint8_t>(std::min<uint16_t>(CursorPos, PickSearch.Len));
        return;
    default:
        break;
    }
    if (extended || code < 32 || code > 205)
        return;
    if (code == '(' && l.charNames) {
        // The writer wants the name's extension: the list ends and the name takes it.
        Leave(l, PickCancelled);
        return;
    }
    TypeIntoSearch(l, static_cast<char>(code));
}

// ---- the mouse ----

int ItemUnderMouse(const List& l)
{
    // MouseRow counts from 0 and the list rows from 1. With first at 5 and TopIndex 10, MouseRow 7
    // is the fourth row, item 13.
    int row = MouseRow + 1 - l.first;
    if (row < 0 || row > LastRow || TopIndex + row > LastItem)
        return -1;
    return TopIndex + row;
}

bool MouseOnBottomEdge(const List& l) { return MouseRow + 1 == l.first + LastRow + 1; }

bool MouseOnTopEdge(const List& l) { return MouseRow + 1 == l.row; }

void FollowPointer(List& l)
{
    int t = ItemUnderMouse(l);
    if (t >= 0 && t != l.current && !Disabled(l, t) && MouseInList(l.col, l.first, l.w))
        SelectItem(l, t);
}

void WaitForEvent(List& l)
{
    // Polls in short waits so that the bar can follow the pointer while the button is held, before
    // there is an event to return.
    while (!ReadInputEvent(false, true)) {
        if (ButtonDown)
            FollowPointer(l);
        WaitForInput(50);
    }
}

// True when the mouse settled the cycle.
bool HandleMouse(List& l)
{
    // A click outside the list is turned into state 2, which acts as Escape below. This must come
    // before the other tests, which take state 1 for a click on the list.
    if (MouseButtonState == 1 && !MouseInList(l.col, l.first, l.w))
        MouseButtonState = 2;
    SelectFullLayout();
    bool left = MouseButtonState == 1 || ButtonDown;
    // A click or held button on the bottom edge becomes a Down key for HandleKey, and on the top
    // edge an Up key. The state is cleared so that it does not count as choosing an item too.
    if (left && !AllShown() && MouseOnBottomEdge(l) && l.current != LastItem) {
        MouseButtonState = 0;
        CurrentEvent = Event::Down;
        Pause(2);
        return false;
    }
    if (left && !AllShown() && MouseOnTopEdge(l) && l.current != 0) {
        MouseButtonState = 0;
        CurrentEvent = Event::Up;
        Pause(2);
        return false;
    }
    if (MouseButtonState == 2) {
        CurrentEvent = Event::Escape;
        return false;
    }
    if (MouseButtonState != 1)
        return false;
    int t = ItemUnderMouse(l);
    if (t < 0)
        return true;
    if (Disabled(l, t)) {
        ErrorBeep();
        return true;
    }
    if (t != l.current) {
        SelectItem(l, t);
        // In double-click mode the first click only moves the bar, and a click on the item already
        // current chooses it. Otherwise one click does both, with a pause that leaves the moved
        // bar in view before the list closes.
        if (l.doubleClick)
            return true;
        Pause(3);
    }
    l.result = static_cast<uint16_t>(t + 1);
    PickSearch = l.items[t];
    l.done = true;
    return true;
}

// ---- the cycle ----

void EchoCharNames(const List& l)
{
    SetNormal(ScreenColours.TextFg, ScreenColours.TextBg);
    uint8_t column = CurrentElement->Format.LeftMargin;
    PString<60> echo = UpperString(PickSearch);
    GotoXY(column, l.entryY);
    // The name is cut at the left edge of the box, and blanks then fill the line up to it so that
    // deleted characters disappear.
    for (int i = 0; i < echo.Len && column + i < l.col; ++i)
        WriteChar(echo[i]);
    for (int c = column + echo.Len; c < l.col; ++c)
        WriteChar(' ');
    // The bar shows only while the current item begins with the typed name; without it the writer
    // sees that the name is not in the list.
    if (BeginsWithSearch(l.items[l.current]))
        DrawSelectedRow(l.items[l.current], l.w, l.col, static_cast<uint8_t>(l.first + l.current - TopIndex));
    else
        DrawListRow(l.items[l.current], l.w, l.col, static_cast<uint8_t>(l.first + l.current - TopIndex));
    // Comes last because drawing the name and the row has moved the cursor.
    GotoXY(static_cast<uint8_t>(std::min<int>(column + CursorPos, ScreenRightColumn)), l.entryY);
    ShowTextCursor(true);
}

void RunCycle(List& l)
{
    // The list is drawn in screen coordinates; the repagination made as it opened, or a routine
    // called from it, may have left the script window selected.
    SelectFullLayout();
    if (!AllShown())
        DrawListFooter(l.w, l.col, l.first);
    if (l.pointerShown)
        ShowMouse(true);
    if (!l.anyHotKey) {
        if (l.charNames)
            EchoCharNames(l);
        else
            DrawListFooter(l.w, l.col, l.first);
    }

    if (l.charNames && PickSearch.Empty())
        CurrentEvent = Event::Escape;
    else if (Disabled(l, l.current)) {
        // The bar never rests on a disabled row: only a move goes on from here (a key that put
        // the bar there, as Backspace showing the first page, would otherwise come round again).
        PollMouse(true);
        // An Up or Down that led onto a disabled row is used again, so the bar steps over
        // separators in the direction it was going.
        if (CurrentEvent != Event::Up && CurrentEvent != Event::Down)
            CurrentEvent = l.current < LastItem ? Event::Down : Event::Up;
    } else
        WaitForEvent(l);
    ShowTextCursor(false);

    // The mouse comes first because it may replace CurrentEvent with the Up, Down or Escape that
    // HandleKey then carries out.
    if (HandleMouse(l))
        return;
    HandleKey(l, CurrentEvent);
}

// The scene list stays open after Enter or a click: the scene is marked and the list goes on.
bool MarkAndGoOn(List& l)
{
    if (!l.sceneList || l.result < 1 || !(CurrentEvent == Event::Enter || MouseButtonState == 1))
        return false;
    // The item is drawn again after marking, and done and result are reset so that the loop in
    // PickList goes on.
    MarkSceneItem(l.items[l.current]);
    DrawItem(l, l.current);
    l.done = false;
    l.result = 0;
    return true;
}

void Start(List& l, uint8_t col, uint8_t row, uint8_t maxRows, uint8_t initial)
{
    PollMouse(false);
    PointerOnTopRow = true;
    MouseButtonState = 0;
    l.pointerShown = MouseShown;
    LastRow = maxRows;
    l.entryCursorPos = CursorPos;
    SetMouseRange();
    ShowTextCursor(false);

    if (!l.charNames) {
        PickSearch.Clear();
        CursorPos = 0;
    }
    // The cursor's screen position: the list is drawn with the full layout window selected.
    l.entryX = static_cast<uint8_t>(WindowLeft + WhereX() - 1);
    l.entryY = static_cast<uint8_t>(WindowTop + WhereY() - 1);
    auto windowLastRow = static_cast<uint8_t>(WindowBottom - WindowTop);

    LastItem = CountItems(l.items);
    l.anyHotKey = false;
    for (int i = 0; i <= LastItem; ++i)
        if (l.items[i].View().find('~') != std::string_view::npos)
            l.anyHotKey = true;
    l.w = InnerWidth(l);
    // maxRows is the index of the last row: 9 allows ten rows. Zero sets no limit, and a shorter
    // list takes only the rows it needs.
    if (maxRows == 0 || LastItem < maxRows)
        LastRow = LastItem;
    PlaceBox(l, col, row, windowLastRow);

    SelectFullLayout();
    // Must come after PlaceBox, which may still reduce LastRow, and before anything is drawn.
    // Finish restores the same rectangle from the same values, so they must not change while the
    // list is open.
    SaveScreenArea(l.col, l.row, static_cast<uint8_t>(l.w + 3), static_cast<uint8_t>(LastRow + 5));
    DrawBoxTop(l.w, l.col, l.row, l.title);
    DrawBoxBottom(l.w, l.col, static_cast<uint8_t>(l.row + LastRow + 2));
    l.first = static_cast<uint8_t>(l.row + 1);
    CenterMouse(l.col, l.first, l.w);

    if (l.anyHotKey)
        FillHotKeys(l);
    ChooseInitialItem(l, initial);

    if (Disabled(l, l.current))
        CurrentEvent = l.current < LastItem ? Event::Down : Event::Up;
    if (!l.charNames && EditLine[0] && (TypedSinceRepaginate || PagesStale) && gSettings.AutoPaginate)
        RepaginateNow(false);
}

void Finish(List& l)
{
    // The area is put back in screen coordinates, before the script window is selected again.
    RestoreScreenArea(l.col, l.row, static_cast<uint8_t>(l.w + 3), static_cast<uint8_t>(LastRow + 5));
    SetNormal(ScreenColours.TextFg, ScreenColours.TextBg);
    SelectScriptWindow();
    // The name list leaves the cursor where the typed name has it, since the caller goes on with
    // that text.
    if (!l.charNames)
        CursorPos = l.entryCursorPos;
    ClockRedraw = true;
    SetMouseRange();
    ShowTextCursor(false);
}

bool AnyEnabledItem(const PString<65>* items)
{
    // Relies on LastItem, so it can be called only after Start has counted the items.
    for (int i = 0; i <= LastItem; ++i)
        if (!IsDisabledItem(items[i]))
            return true;
    return false;
}

} // namespace

// The items must end with an empty one, which is how they are counted. An empty title makes Left
// and Right leave the list with their own results.
uint16_t PickList(PString<65>* items, uint16_t, uint8_t col, uint8_t row, std::string_view title, uint8_t maxRows,
                  uint8_t initial)
{
    List l{};
    l.items = items;
    l.title = title;
    l.charNames = title == CharNamesTitle;
    l.sceneList = title == SceneListTitle;
    l.untitled = title.empty();
    l.doubleClick = IsDoubleClickMode();
    l.typingGoesOn = PickTypingGoesOn;
    // The flag holds for one list only; it is copied and cleared before the list opens so that the
    // next one starts without it.
    PickTypingGoesOn = false;
    Start(l, col, row, maxRows, initial);
    // A list of nothing but disabled rows offers no choice (and the bar would never settle).
    if (!AnyEnabledItem(items)) {
        ErrorBeep();
        l.done = true;
    }
    // MarkAndGoOn is asked only once done is set, and may clear it again for the scene list. With
    // no enabled item the result is still 0, so the loop ends without a cycle.
    while (!l.done || MarkAndGoOn(l))
        RunCycle(l);
    Finish(l);
    return l.result;
}

void ResetPickList() { gPickList = {}; }

} // namespace qm
