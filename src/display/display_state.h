// The display's state: the window's geometry, the styles the last drawing left, the status line's
// page and the clock, each field with its start-up value. ResetDisplayState assigns a fresh record.
#pragma once
#include <cstdint>

namespace qm {

struct DisplayState {
    // ---- window geometry and state ----
    int16_t ElementTopRow = 1;      // window row of the current element's first text line
    uint8_t WindowBottomRow = 23;   // last screen row of the script window
    int8_t CursorColumnShift = 0;   // text columns the cursor's offset exceeds its screen offset
    bool ShowCodes = false;         // marker bytes are drawn and take a column
    uint8_t PrevTextRow = 0;        // row of the text line above the cursor's row
    uint16_t BlockLimitPos = 0;     // second bound of the highlighted range in the element drawn

    // ---- the element being drawn ----
    uint16_t DrawIndex = 0;      // the index in EditLine of the character being drawn; the block colour depends on it
    uint8_t WordMarkCount = 0;   // marks of the element being drawn, in WordMarks

    // ---- style flags left by the last drawing ----
    bool CapsOn = false, StyleBOn = false, StyleUOn = false, StyleYOn = false;
    bool ParenCaps = false;       // inside parentheses of a speech shown in capitals
    bool RevisionOnLine = false;  // the line being drawn holds a revision mark

    // ---- status line results ----
    uint16_t CurrentPageNumber = 1;  // page of the cursor, computed by the status line

    // ---- clock ----
    uint16_t ClockHour = 0, ClockMinute = 0, ClockSecond = 0, ClockHundredths = 0;
    bool ClockRedraw = true;          // draw the clock at the next tick
    int32_t SaveDue = 0;              // seconds since midnight when the next timed save is due
    int32_t IdleDue = 0;              // seconds since midnight when the idle routine is due
    uint32_t LastClockTime = 0;       // seconds since midnight of the last clock drawing, 0 = none
    bool TimedSaveRunning = false;    // a timed save is in progress
};
extern DisplayState gDisplayState;

// The fields by their own names, bound at compile time: a read is a read of the field itself.
inline constexpr int16_t& ElementTopRow = gDisplayState.ElementTopRow;
inline constexpr uint8_t& WindowBottomRow = gDisplayState.WindowBottomRow;
inline constexpr int8_t& CursorColumnShift = gDisplayState.CursorColumnShift;
inline constexpr bool& ShowCodes = gDisplayState.ShowCodes;
inline constexpr uint8_t& PrevTextRow = gDisplayState.PrevTextRow;
inline constexpr uint16_t& BlockLimitPos = gDisplayState.BlockLimitPos;
inline constexpr uint16_t& DrawIndex = gDisplayState.DrawIndex;
inline constexpr uint8_t& WordMarkCount = gDisplayState.WordMarkCount;
inline constexpr bool& CapsOn = gDisplayState.CapsOn;
inline constexpr bool& StyleBOn = gDisplayState.StyleBOn;
inline constexpr bool& StyleUOn = gDisplayState.StyleUOn;
inline constexpr bool& StyleYOn = gDisplayState.StyleYOn;
inline constexpr bool& ParenCaps = gDisplayState.ParenCaps;
inline constexpr bool& RevisionOnLine = gDisplayState.RevisionOnLine;
inline constexpr uint16_t& CurrentPageNumber = gDisplayState.CurrentPageNumber;
inline constexpr uint16_t& ClockHour = gDisplayState.ClockHour;
inline constexpr uint16_t& ClockMinute = gDisplayState.ClockMinute;
inline constexpr uint16_t& ClockSecond = gDisplayState.ClockSecond;
inline constexpr uint16_t& ClockHundredths = gDisplayState.ClockHundredths;
inline constexpr bool& ClockRedraw = gDisplayState.ClockRedraw;
inline constexpr int32_t& SaveDue = gDisplayState.SaveDue;
inline constexpr int32_t& IdleDue = gDisplayState.IdleDue;
inline constexpr uint32_t& LastClockTime = gDisplayState.LastClockTime;
inline constexpr bool& TimedSaveRunning = gDisplayState.TimedSaveRunning;

void ResetDisplayState();

} // namespace qm
