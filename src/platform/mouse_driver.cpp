// The mouse driver's state and functions 0..8.
#include "platform/mouse_driver.h"

#include "platform/host.h"
#include "platform/video.h"

namespace qm {

// Hosts report the physical mouse through MouseHardwareEvent, which moves the pointer within its
// bounds and turns button changes into counts and positions. The program reads and steers the same
// state through MouseInterrupt, where AX picks the function and the registers carry the answer
// back. A hardware event marks the buttons as unreported until function 3 hands them over.
MouseDriverState gMouseDriver;

// The driver's fields, by the names this file gives them.
static constexpr int16_t& showCounter = gMouseDriver.ShowCounter;
static constexpr uint16_t &x = gMouseDriver.X, &y = gMouseDriver.Y;
static constexpr uint8_t& buttons = gMouseDriver.Buttons;
static constexpr bool& buttonsReported = gMouseDriver.ButtonsReported;
static constexpr uint16_t (&pressCount)[2] = gMouseDriver.PressCount, (&releaseCount)[2] = gMouseDriver.ReleaseCount;
static constexpr uint16_t (&pressX)[2] = gMouseDriver.PressX, (&pressY)[2] = gMouseDriver.PressY;
static constexpr uint16_t (&releaseX)[2] = gMouseDriver.ReleaseX, (&releaseY)[2] = gMouseDriver.ReleaseY;
static constexpr uint16_t &minX = gMouseDriver.MinX, &maxX = gMouseDriver.MaxX;
static constexpr uint16_t &minY = gMouseDriver.MinY, &maxY = gMouseDriver.MaxY;

static uint16_t Clamp(uint16_t v, uint16_t lo, uint16_t hi) { return v < lo ? lo : v > hi ? hi : v; }

void MouseHardwareEvent(uint8_t column, uint8_t row, uint8_t newButtons)
{
    // Column 10 becomes x = 80. The bounds need not be multiples of 8, so a clamped position can
    // fall inside a cell.
    x = Clamp(static_cast<uint16_t>(column * 8), minX, maxX);
    y = Clamp(static_cast<uint16_t>(row * 8), minY, maxY);
    for (int b = 0; b < 2; ++b) {
        // Only a change against the stored buttons counts, so repeating a held button adds no
        // press; the stored buttons must therefore be replaced after the loop.
        bool was = buttons & (1 << b), is = newButtons & (1 << b);
        if (!was && is) {
            ++pressCount[b];
            pressX[b] = x;
            pressY[b] = y;
        } else if (was && !is) {
            ++releaseCount[b];
            releaseX[b] = x;
            releaseY[b] = y;
        }
    }
    buttons = newButtons & 3;
    buttonsReported = false;
}

bool MouseButtonsReported() { return buttonsReported; }

bool MousePointerVisible() { return MouseDriverInstalled && showCounter == 0; }

void MouseInterrupt(MouseRegisters& r)
{
    if (!MouseDriverInstalled)  // no driver: the registers come back as they went, AX 0 for the reset
        return;
    // Masking keeps the button index within the two-element arrays: BX 2 reads as 0, the left
    // button.
    int b = r.BX & 1;
    switch (r.AX) {
    case 0:  // reset: installed, two buttons, pointer hidden and centred
        showCounter = -1;
        minX = 0, maxX = (ScreenColumns - 1) * 8, minY = 0, maxY = (ScreenRows - 1) * 8;
        x = 320;
        y = 96;
        r.AX = 0xFFFF;
        r.BX = 2;
        break;
    case 1:
        // Showing stops at 0 while hiding keeps counting down, so two hides from 0 need two shows
        // before the pointer is visible again.
        if (showCounter < 0)
            ++showCounter;
        break;
    case 2:
        --showCounter;
        break;
    case 3:  // the driver reads the hardware: the host brings the latest mouse state in first
        if (CurrentHost)
            CurrentHost->Poll(0);
        buttonsReported = true;
        r.BX = buttons;
        r.CX = x;
        r.DX = y;
        break;
    case 4:
        x = Clamp(r.CX, minX, maxX);
        y = Clamp(r.DX, minY, maxY);
        break;
    case 5:
        r.AX = buttons;
        r.BX = pressCount[b];
        r.CX = pressX[b];
        r.DX = pressY[b];
        // Asking clears the count but keeps the position of the last press.
        pressCount[b] = 0;
        break;
    case 6:
        r.AX = buttons;
        r.BX = releaseCount[b];
        r.CX = releaseX[b];
        r.DX = releaseY[b];
        releaseCount[b] = 0;
        break;
    case 7:
        // The limits may come in either order: CX 400 and DX 80 give 80 to 400.
        minX = r.CX < r.DX ? r.CX : r.DX;
        maxX = r.CX < r.DX ? r.DX : r.CX;
        x = Clamp(x, minX, maxX);
        break;
    case 8:
        minY = r.CX < r.DX ? r.CX : r.DX;
        maxY = r.CX < r.DX ? r.DX : r.CX;
        y = Clamp(y, minY, maxY);
        break;
    default:
        break;
    }
}

void ResetMouseDriver() { gMouseDriver = {}; }

} // namespace qm
