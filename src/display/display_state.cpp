// The display's globals and their start-up values.
#include "display/display.h"
#include "display/element_rendering.h"
#include "display/word_marks.h"

namespace qm {

int16_t ElementTopRow = 1;
uint8_t WindowBottomRow = 23;
int8_t CursorColumnShift = 0;
bool ShowCodes = false;
uint8_t PrevTextRow = 0;
uint16_t BlockLimitPos = 0;
bool CapsOn = false, StyleBOn = false, StyleUOn = false, StyleYOn = false;
bool ParenCaps = false;
bool RevisionOnLine = false;
uint16_t CurrentPageNumber = 1;
uint16_t ClockHour = 0, ClockMinute = 0, ClockSecond = 0, ClockHundredths = 0;
bool ClockRedraw = true;
int32_t SaveDue = 0;
int32_t IdleDue = 0;
uint32_t LastClockTime = 0;
bool TimedSaveRunning = false;

void ResetDisplayState()
{
    ElementTopRow = 1;
    WindowBottomRow = 23;
    CursorColumnShift = 0;
    ShowCodes = false;
    PrevTextRow = 0;
    BlockLimitPos = 0;
    CapsOn = StyleBOn = StyleUOn = StyleYOn = false;
    ParenCaps = false;
    RevisionOnLine = false;
    DrawIndex = 0;
    WordMarkCount = 0;
    FoundMatch = {};
    CurrentPageNumber = 1;
    ClockHour = ClockMinute = ClockSecond = ClockHundredths = 0;
    ClockRedraw = true;
    SaveDue = IdleDue = 0;
    LastClockTime = 0;
    TimedSaveRunning = false;
    ApplyColourScheme();
}

} // namespace qm
