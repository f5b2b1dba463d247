// Screen, keyboard, sound and timing services over the virtual PC.
#include "console/screen_services.h"

#include "model/settings.h"
#include "platform/clock.h"
#include "platform/heap.h"
#include "platform/host.h"
#include "platform/mouse_driver.h"
#include "platform/speaker.h"
#include "platform/text_console.h"
#include "platform/video.h"

namespace qm {

// The cursor shape whose start line has the cursor-off bit 20h set.
static constexpr uint16_t HiddenCursorShape = 0xF807;
static constexpr uint8_t MonochromeCellAttr = 0x70;

static bool MonochromeAttributes() { return gSettings.Monochrome || VideoMode == MonochromeTextMode; }

// ---- attributes ----

// Sets fg on bg, or the fixed monochrome pair of the attribute on a monochrome screen.
static void SetAttribute(uint8_t fg, uint8_t bg, uint8_t monoFg, uint8_t monoBg)
{
    if (MonochromeAttributes()) {
        fg = monoFg;
        bg = monoBg;
    }
    TextColour(fg);
    TextBackground(bg);
}

void SetNormal(uint8_t fg, uint8_t bg) { SetAttribute(fg, bg, 7, 0); }
void SetHighlight(uint8_t fg, uint8_t bg) { SetAttribute(fg, bg, 15, 0); }
void SetReverse(uint8_t fg, uint8_t bg) { SetAttribute(fg, bg, 0, 15 % 8); }

// ---- the text cursor ----

void ShowTextCursor(bool on)
{
    if (!gConsoleState.ShapeRemembered) {
        gConsoleState.RememberedShape = ReadCursorShape();
        gConsoleState.ShapeRemembered = true;
    }
    WriteCursorShape(on ? gConsoleState.RememberedShape : HiddenCursorShape);
}

// ---- the mouse pointer ----

void ShowMouse(bool show)
{
    if (!MousePresent || show == MouseShown)
        return;
    MouseRegisters r{static_cast<uint16_t>(show ? 1 : 2), 0, 0, 0};
    MouseInterrupt(r);
    MouseShown = show;
}

// ---- direct cell writes ----

void PutCell(uint8_t col, uint8_t row, char ch, uint8_t fg, uint8_t bg)
{
    if (col < 1 || col > ScreenColumns || row < 1 || row > ScreenRows)
        return;
    uint8_t attr = MonochromeAttributes() ? MonochromeCellAttr : static_cast<uint8_t>(bg * 16 + fg);
    VideoMemory[row - 1][col - 1] = {static_cast<uint8_t>(ch), attr};
}

void PutText(uint8_t col, uint8_t row, std::string_view s, uint8_t fg, uint8_t bg)
{
    for (size_t i = 0; i < s.size() && col + i <= ScreenColumns; ++i)
        PutCell(static_cast<uint8_t>(col + i), row, s[i], fg, bg);
}

// The cursor's screen cell as 0-based offsets into video memory, taking the console's reported
// column and row as screen coordinates (the callers have the full screen width selected).
static int CursorCellIndex(int rowOffset)
{
    return (WhereY() - 1 + rowOffset) * ScreenColumns + (WhereX() - 1);
}

void FillAttributes(uint16_t count, uint8_t attr)
{
    if (VideoMode == MonochromeTextMode)
        return;
    VideoCell* cells = &VideoMemory[0][0];
    for (int i = CursorCellIndex(0); count > 0 && i < ScreenRows * ScreenColumns; ++i, --count)
        cells[i].Attr = attr;
}

char CharUnderCursor()
{
    int index = CursorCellIndex(1);
    if (index >= ScreenRows * ScreenColumns)
        return ' ';
    return static_cast<char>((&VideoMemory[0][0])[index].Char);
}

// ---- saving a screen area under a popup ----

// The rectangle's top-left screen cell (0-based) after moving the cursor to (col, row) of the
// current window, and the part of the rectangle that lies on the screen.
struct ScreenRect {
    int Left, Top, Width, Height;
};

static ScreenRect LocateArea(uint8_t col, uint8_t row, uint8_t width, uint8_t height)
{
    GotoXY(col, row);
    ScreenRect r{WindowLeft + WhereX() - 2, WindowTop + WhereY() - 2, width, height};
    if (r.Left + r.Width > ScreenColumns)
        r.Width = ScreenColumns - r.Left;
    if (r.Top + r.Height > ScreenRows)
        r.Height = ScreenRows - r.Top;
    return r;
}

// Copies the rectangle between the screen and the saved buffer, with the mouse pointer hidden.
static void CopyArea(const ScreenRect& r, bool toBuffer)
{
    bool pointerShown = MouseShown;
    ShowMouse(false);
    for (int y = 0; y < r.Height; ++y) {
        for (int x = 0; x < r.Width; ++x) {
            VideoCell& cell = VideoMemory[r.Top + y][r.Left + x];
            VideoCell& kept = gConsoleState.SavedArea[y * r.Width + x];
            if (toBuffer)
                kept = cell;
            else
                cell = kept;
        }
    }
    if (pointerShown)
        ShowMouse(true);
}

static void ReleaseSavedArea()
{
    if (gConsoleState.SavedArea)
        HeapFree(gConsoleState.SavedArea, gConsoleState.SavedAreaSize);
    gConsoleState.SavedArea = nullptr;
    gConsoleState.SavedAreaSize = 0;
}

void SaveScreenArea(uint8_t col, uint8_t row, uint8_t width, uint8_t height)
{
    uint8_t x = WhereX(), y = WhereY();
    // Only one area is kept; an area that was never restored is given up rather than leaked.
    ReleaseSavedArea();
    ScreenRect r = LocateArea(col, row, width, height);
    gConsoleState.SavedAreaSize = static_cast<uint16_t>(width * height * 2);
    gConsoleState.SavedArea = static_cast<VideoCell*>(HeapAlloc(gConsoleState.SavedAreaSize));
    if (gConsoleState.SavedArea && r.Width > 0 && r.Height > 0)
        CopyArea(r, true);
    GotoXY(x, y);
}

void RestoreScreenArea(uint8_t col, uint8_t row, uint8_t width, uint8_t height)
{
    if (!gConsoleState.SavedArea)
        return;
    ScreenRect r = LocateArea(col, row, width, height);
    if (r.Width > 0 && r.Height > 0 && width * height * 2 <= gConsoleState.SavedAreaSize)
        CopyArea(r, false);
    ReleaseSavedArea();
}

// ---- sound ----

void Beep(uint16_t freq, uint16_t ms)
{
    Sound(freq);
    Delay(ms);
    NoSound();
}

void ErrorBeep()
{
    Beep(1000, 50);
    Beep(500, 50);
}

// ---- pauses ----

// The calibration is taken from the clock rather than from a counting loop: it is the count a
// machine makes in one timer tick (55 ms) times 1.66, with one pass of the loop taken as 10
// microseconds. A Pause unit is a third of it (about 30 ms), a long unit all of it (about 90 ms).
static constexpr uint32_t TickPasses = 5500;

void CalibrateDelay() { DelayCalibration = TickPasses * 166 / 100; }

uint32_t PauseUnitMs() { return DelayCalibration / 3 / 100; }
uint32_t LongPauseUnitMs() { return DelayCalibration / 100; }

static void DiscardKey()
{
    if (ReadKey() == 0)
        ReadKey();
}

// Waits up to units x unitMs, testing the keyboard whenever the clock wait returns and once more
// at the end; true as soon as a key is waiting.
static bool WaitForKey(uint32_t units, uint32_t unitMs)
{
    if (!CurrentHost)  // no machine around the program: no time passes and no key comes
        return KeyWaiting();
    uint32_t total = units * unitMs;
    uint32_t start = MillisecondsOfDay();
    for (;;) {
        if (KeyWaiting())
            return true;
        uint32_t passed = MillisecondsBetween(start, MillisecondsOfDay());
        if (passed >= total)
            return false;
        WaitForInput(total - passed);
    }
}

bool Pause(uint16_t units)
{
    if (DelayCalibration == 0)
        CalibrateDelay();
    if (!WaitForKey(units, PauseUnitMs()))
        return false;
    DiscardKey();
    return true;
}

bool LongPause(uint16_t units)
{
    if (DelayCalibration == 0)
        CalibrateDelay();
    if (!WaitForKey(units % 32768u, LongPauseUnitMs()))
        return false;
    DiscardKey();
    return true;
}

bool KeyWithin(uint32_t ms) { return WaitForKey(1, ms); }

bool PauseWithCursor(uint16_t units)
{
    if (DelayCalibration == 0)
        CalibrateDelay();
    ShowTextCursor(true);
    bool key = WaitForKey(units, PauseUnitMs());
    ShowTextCursor(false);
    return !key;
}

} // namespace qm
