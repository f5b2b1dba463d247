// The screen display: the script window, the layout and drawing of elements, the status lines
// and the clock. Screen rows are counted from 1; window rows are screen row - 1.
#pragma once
#include <cstdint>

#include "display/display_state.h"
#include "model/colour_scheme.h"
#include "model/element.h"
#include "model/pstring.h"

namespace qm {

struct NameNode;

// ---- window geometry ----
constexpr uint16_t BeyondAnyElement = 4000;  // a block bound past the end of every element
// The deepest row offset an element's layout records; LineStarts ends one entry further.
constexpr uint8_t MaxRowOffset = 75;

// ---- the script window ----
void DrawElement(bool draw);
// Centres act or scene information e again for the number its group now has, as drawing it does
// (only while the screen is in use); numbering calls it for every such element it renumbers.
void CentreRenumberedInfo(Element& e);
// Counts the lines of every element again, the current one laid out from the edit buffer and the
// others wrapped as pagination wraps them (after a change of the formats or of the settings that
// place elements).
void MeasureScript();
void RedrawWindow();
void FollowCursor();
void ShowElement(Element* element, bool atTop);
// Makes e current (its text in the edit buffer), the window kept as it is when all of e is on it.
void MoveToElement(Element* e);
// The window row element e stands on, counted from the current element's row (below 1 above the
// window, from WindowBottomRow on under it); NotInScript when e is not in the script.
constexpr int NotInScript = -32768;
int WindowRowOf(const Element* e);
// True when all of element e fits in the window with its first line on row.
bool WholeOnScreen(int row, const Element& e);
bool BlockColourAt(uint16_t index);
void SelectScriptWindow();
void SelectFullLayout();

// ---- status lines and cue continuation ----
void DrawStatusLines();
void WriteTypeName();
void UpdateCueContinuation();

// ---- clock, timed save and idle routine ----
// Reads the time of day into the clock fields.
void ReadClockTime();
uint32_t SecondsNow();
void RestartIdleTimer();
void RestartSaveTimer();
void RestartTimers();
bool ClockTick();
// The ten-character clock text for an hour (0..23) and minute.
PString<10> ClockText(uint16_t hour, uint16_t minute);

} // namespace qm
