// The clock on the status line, the timed save and the idle routine, all run from ClockTick while
// the editor waits for a key, against two deadlines in seconds since midnight.
#include "console/screen_services.h"
#include "display/display.h"
#include "features/feature_calls.h"
#include "model/editor_state.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "platform/clock.h"
#include "platform/text_console.h"

namespace qm {

// A deadline this late in the day belongs to the day before once midnight has passed.
static constexpr int32_t LateDeadline = 80000;
static constexpr int32_t DayCarry = 86399;

void ReadClockTime()
{
    TimeOfDay t = GetTimeOfDay();
    ClockHour = t.Hour;
    ClockMinute = t.Minute;
    ClockSecond = t.Second;
    ClockHundredths = t.Hundredths;
}

static uint32_t SecondsOfClockFields() { return ClockHour * 3600u + ClockMinute * 60u + ClockSecond; }

// Besides returning the time, this refreshes the clock fields and, in the hour after midnight,
// moves the deadlines back a day, so ClockTick must call it before comparing them.
uint32_t SecondsNow()
{
    ReadClockTime();
    if (ClockHour == 0) {
        // Deadlines aren't wrapped when set: 120 seconds added at 23:59:00 gives 86460, which
        // becomes 61 here. One that fell due before midnight turns negative and so counts as
        // overdue.
        if (IdleDue > LateDeadline)
            IdleDue -= DayCarry;
        if (SaveDue > LateDeadline)
            SaveDue -= DayCarry;
    }
    return SecondsOfClockFields();
}

void RestartIdleTimer()
{
    ReadClockTime();
    IdleDue = static_cast<int32_t>(SecondsOfClockFields() + gSettings.IdleInterval);
}

void RestartSaveTimer()
{
    ReadClockTime();
    SaveDue = static_cast<int32_t>(SecondsOfClockFields() + gSettings.SaveInterval);
}

void RestartTimers()
{
    RestartIdleTimer();
    RestartSaveTimer();
}

PString<10> ClockText(uint16_t hour, uint16_t minute)
{
    // Hour 0 shows as 12 and hour 13 as 1.
    uint16_t dial = hour == 0 ? 12 : hour <= 12 ? hour : static_cast<uint16_t>(hour - 12);
    PString<10> text;
    if (dial < 10)
        text.Append(' ');
    else
        text.Append(static_cast<char>('0' + dial / 10));
    text.Append(static_cast<char>('0' + dial % 10));
    text.Append(':');
    text.Append(static_cast<char>('0' + minute / 10 % 10));
    text.Append(static_cast<char>('0' + minute % 10));
    // Five characters here after the five before fill the text to exactly ten, so each drawing
    // covers the whole of the last one.
    text.Append(hour < 12 ? " am  " : " pm  ");
    return text;
}

static void DrawClock(uint32_t now)
{
    LastClockTime = now;
    PString<10> text = ClockText(ClockHour, ClockMinute);
    if (SpellCheckMode)
        PutText(28, LayoutBottomRow, text.View(), ScreenColours.TitleFg, ScreenColours.FrameBg);
    else
        PutText(43, 1, text.View(), ScreenColours.TitleFg, ScreenColours.FrameBg);
}

// The text cursor goes back to its place in the script window after a save or the idle routine.
static void PlaceTextCursor()
{
    SelectScriptWindow();
    // With a left margin of 10, the cursor at 25, its line starting at 20 and no shift, the column
    // is 15.
    int column = CurrentElement->Format.LeftMargin + CursorPos - LineStarts[PrevTextRow + 1] - CursorColumnShift;
    int row = ElementTopRow + CursorLine - 1;
    // Checked as int before narrowing to uint8_t; a position out of range leaves the cursor where
    // it was.
    if (column >= 1 && column <= 80 && row >= 1 && row <= 255)
        GotoXY(static_cast<uint8_t>(column), static_cast<uint8_t>(row));
    ShowTextCursor(true);
}

static bool ScriptIsEmpty() { return TextLength == 0 && !CurrentElement->Next && !CurrentElement->Prev; }

// Returns true only when the idle routine ran; a timed save alone gives false.
bool ClockTick()
{
    int32_t now = static_cast<int32_t>(SecondsNow());
    if (ResumeMode == '*') {
        if (gSettings.ClockShown && (ClockRedraw || SpellCheckMode || LastClockTime == 0 ||
                                     static_cast<uint32_t>(now) / 60 > LastClockTime / 60))
            DrawClock(static_cast<uint32_t>(now));
        if (SaveDue > now && IdleDue > now)
            return false;
        // While the script is empty or DocumentState is 3, SaveDue stays in the past, so the save
        // runs at the first tick that allows it.
        if (!ScriptIsEmpty() && now > SaveDue && DocumentState != 3) {
            TimedSaveRunning = true;
            SaveScript(1);
            SaveDue = now + gSettings.SaveInterval;
            TimedSaveRunning = false;
            PlaceTextCursor();
        }
    }
    // Reached whatever ResumeMode is, unlike the clock and the save.
    if (IdleDue >= now)
        return false;
    ClockRedraw = false;
    IdleAction(gSettings.IdleActionMode);
    // Reads the time again, so the time spent in IdleAction doesn't count towards the next
    // interval.
    RestartIdleTimer();
    ClockRedraw = true;
    PlaceTextCursor();
    return true;
}

} // namespace qm
