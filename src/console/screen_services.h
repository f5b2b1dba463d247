// Screen, keyboard, sound and timing services: attributes with the monochrome fallback, the
// text cursor and the mouse pointer, direct cell writes, saving a screen area under a popup,
// beeps and pauses.
#pragma once
#include <cstdint>
#include <string_view>

#include "console/console_state.h"
#include "platform/keyboard.h"

namespace qm {

void SetNormal(uint8_t fg, uint8_t bg);
void SetHighlight(uint8_t fg, uint8_t bg);
void SetReverse(uint8_t fg, uint8_t bg);
void ShowTextCursor(bool on);
// Shows or hides the mouse pointer, when a driver is there and the pointer is not so already.
void ShowMouse(bool show);
void PutCell(uint8_t col, uint8_t row, char ch, uint8_t fg, uint8_t bg);
void PutText(uint8_t col, uint8_t row, std::string_view s, uint8_t fg, uint8_t bg);
void FillAttributes(uint16_t count, uint8_t attr);
char CharUnderCursor();
void SaveScreenArea(uint8_t col, uint8_t row, uint8_t width, uint8_t height);
void RestoreScreenArea(uint8_t col, uint8_t row, uint8_t width, uint8_t height);
void Beep(uint16_t freq, uint16_t ms);
void ErrorBeep();
bool Pause(uint16_t units);
bool LongPause(uint16_t units);
bool PauseWithCursor(uint16_t units);
// Waits up to ms milliseconds for a key and leaves it to be read; true when one came.
bool KeyWithin(uint32_t ms);
// Sets DelayCalibration, which the pause units are derived from (the first pause does it).
void CalibrateDelay();
// Milliseconds of one Pause unit and of one LongPause unit, derived from DelayCalibration.
uint32_t PauseUnitMs();
uint32_t LongPauseUnitMs();


} // namespace qm
