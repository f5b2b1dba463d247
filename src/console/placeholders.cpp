// Console routines that are not built yet: each does the least that keeps the program whole.
#include "console/boxes.h"
#include "console/file_closing.h"
#include "console/pick_list.h"
#include "console/screen_services.h"
#include "console/text_format.h"
#include "model/script_list.h"

namespace qm {

PString<255> WordCapitals(std::string_view s) { return PString<255>(s); }
void CapitalizeWords(char*) {}
void CapitalizeSentences(char*, bool) {}
bool StringAfter(std::string_view a, std::string_view b) { return a >= b; }
int32_t TextToInteger(std::string_view) { return -1; }
void DecreaseWord(uint16_t& v, uint16_t n) { v = v >= n ? static_cast<uint16_t>(v - n) : 0; }
void DecreaseByte(uint8_t& v, uint8_t n) { v = v >= n ? static_cast<uint8_t>(v - n) : 0; }
void SkipMarkers(bool) {}

void SetNormal(uint8_t, uint8_t) {}
void SetHighlight(uint8_t, uint8_t) {}
void SetReverse(uint8_t, uint8_t) {}
void ShowTextCursor(bool) {}
void PutCell(uint8_t, uint8_t, char, uint8_t, uint8_t) {}
void PutText(uint8_t, uint8_t, std::string_view, uint8_t, uint8_t) {}
void FillAttributes(uint16_t, uint8_t) {}
char CharUnderCursor() { return ' '; }
void SaveScreenArea(uint8_t, uint8_t, uint8_t, uint8_t) {}
void RestoreScreenArea(uint8_t, uint8_t, uint8_t, uint8_t) {}
void Beep(uint16_t, uint16_t) {}
void ErrorBeep() {}
bool Pause(uint16_t) { return false; }
bool LongPause(uint16_t) { return false; }
bool PauseWithCursor(uint16_t) { return true; }
bool EventIs(InputEvent code) { return CurrentEvent == code; }
void SetCurrentEvent(InputEvent code) { CurrentEvent = code; }


bool CloseDataFile(FileVar&) { return true; }
bool CloseTextFile(FileVar&) { return true; }
uint16_t PendingIOResult(bool) { return 0; }

} // namespace qm
