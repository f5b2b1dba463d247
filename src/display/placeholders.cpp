// Display routines that are not built yet: each does the least that keeps the program whole.
#include "display/display.h"

#include "model/script_list.h"
#include "model/text_strings.h"

namespace qm {

int16_t ElementTopRow = 1;
uint8_t WindowBottomRow = 23;
int8_t CursorColumnShift = 0;
bool ShowCodes = false;
uint8_t PrevTextRow = 0;
uint16_t BlockLimitPos = 0;
bool CapsOn = false, StyleBOn = false, StyleUOn = false, StyleYOn = false;
uint16_t CurrentPageNumber = 1;
NameNode* SuggestedName = nullptr;
PString<55> SuggestedPrefix;
uint16_t ClockHour = 0, ClockMinute = 0, ClockSecond = 0, ClockHundredths = 0;
bool ClockRedraw = true;
ColourScheme ScreenColours = {7, 0, 15, 14, 11, 13, 13, 12, 10, 7, 1, 0, 7, 15, 14, 8, 7, 1, 15};

// Lays out the current element as one line per text, so that the editing code has line starts.
void DrawElement(bool)
{
    uint16_t length = LengthOfText(EditLine);
    LineStarts[1] = 0;
    LineStarts[2] = static_cast<uint16_t>(length + 1);
    CurrentElement->LineCount = 1;
}
void RedrawWindow() { ScreenStale = 0; ScreenOutput = true; }
void FollowCursor()
{
    uint16_t length = LengthOfText(EditLine);
    if (CursorPos > length)
        CursorPos = length;
    CursorLine = 1;
}
void ShowElement(Element*, bool) {}
bool BlockColourAt(uint16_t) { return false; }
void SelectScriptWindow() {}
void SelectFullLayout() {}
void DrawStatusLines() {}
void WriteTypeName() {}
void UpdateCueContinuation() {}
void ReadClockTime() {}
uint32_t SecondsNow() { return 0; }
void RestartIdleTimer() {}
void RestartSaveTimer() {}
void RestartTimers() {}
bool ClockTick() { return false; }
void ResetDisplayState()
{
    ElementTopRow = 1;
    CursorColumnShift = 0;
    ShowCodes = false;
    PrevTextRow = 0;
}

} // namespace qm
