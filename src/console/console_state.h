// The console services' state: the mouse pointer, the pause calibration, the screen area saved
// under a popup, the cursor shape found at start-up and the result of the latest file step, each
// field with its start-up value. ResetConsoleState assigns a fresh record.
#pragma once
#include <cstdint>

namespace qm {

struct VideoCell;

struct ConsoleState {
    bool MousePresent = false;          // a mouse driver answered the reset
    bool MouseShown = false;            // the last show/hide state sent to the driver
    uint32_t DelayCalibration = 0;      // loop count of the pause calibration
    VideoCell* SavedArea = nullptr;     // the one saved screen area, from the heap
    uint16_t SavedAreaSize = 0;         // its size in bytes
    uint16_t RememberedShape = 0;       // the cursor shape the BIOS had before the first change
    bool ShapeRemembered = false;       // RememberedShape holds it
    uint16_t PendingIO = 0;             // the result of the latest file step, until PendingIOResult reads it (an error number, 0 = none)
};
extern ConsoleState gConsoleState;

// The fields the other layers read, by their own names, bound at compile time: a read is a read
// of the field itself.
inline constexpr bool& MousePresent = gConsoleState.MousePresent;
inline constexpr bool& MouseShown = gConsoleState.MouseShown;
inline constexpr uint32_t& DelayCalibration = gConsoleState.DelayCalibration;
inline constexpr uint16_t& PendingIO = gConsoleState.PendingIO;

// The saved area's heap record goes with the heap, which the reset makes new.
void ResetConsoleState();

} // namespace qm
