// The screen display: the script window, the layout and drawing of elements, the status lines
// and the clock. Screen rows are counted from 1; window rows are screen row - 1.
#pragma once
#include <cstdint>

#include "model/element.h"
#include "model/pstring.h"

namespace qm {

struct NameNode;

// ---- window geometry and state ----
extern int16_t ElementTopRow;     // window row of the current element's first text line
extern uint8_t WindowBottomRow;   // last screen row of the script window
extern int8_t CursorColumnShift;  // text columns the cursor's offset exceeds its screen offset
extern bool ShowCodes;            // marker bytes are drawn and take a column
extern uint8_t PrevTextRow;       // row of the text line above the cursor's row
extern uint16_t BlockLimitPos;    // second bound of the highlighted range in the element drawn

// ---- style flags left by the last drawing ----
extern bool CapsOn, StyleBOn, StyleUOn, StyleYOn;

// ---- status line results ----
extern uint16_t CurrentPageNumber;   // page of the cursor, computed by the status line
extern NameNode* SuggestedName;      // known name suggested for the Character Name being typed
extern PString<55> SuggestedPrefix;  // the typed text it was found for

// ---- clock ----
extern uint16_t ClockHour, ClockMinute, ClockSecond, ClockHundredths;
extern bool ClockRedraw;             // draw the clock at the next tick

// The colours of the display, filled from the settings.
struct ColourScheme {
    uint8_t TextFg, TextBg;
    uint8_t StyleBFg, StyleUFg, StyleYFg, StyleBUFg, StyleFifthFg, StyleBYFg, StyleBUYFg;
    uint8_t FrameFg, FrameBg;
    uint8_t SelectedFg, SelectedBg;
    uint8_t TitleFg, ValueFg, DisabledFg;
    uint8_t ItemFg, ItemBg;
    uint8_t HotKeyFg;
};
extern ColourScheme ScreenColours;

void DrawElement(bool draw);
void RedrawWindow();
void FollowCursor();
void ShowElement(Element* element, bool atTop);
bool BlockColourAt(uint16_t index);
void SelectScriptWindow();
void SelectFullLayout();
void DrawStatusLines();
void WriteTypeName();
void UpdateCueContinuation();

// Reads the time of day into the clock fields.
void ReadClockTime();
uint32_t SecondsNow();
void RestartIdleTimer();
void RestartSaveTimer();
void RestartTimers();
bool ClockTick();

void ResetDisplayState();

} // namespace qm
