// Console routines that are not built yet: each does the least that keeps the program whole.
#include "console/boxes.h"
#include "console/file_closing.h"
#include "console/pick_list.h"
#include "console/screen_services.h"
#include "console/text_format.h"
#include "model/script_list.h"

namespace qm {

uint8_t LastItem = 0, LastRow = 0, TopIndex = 0;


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

void DrawBoxTop(uint8_t, uint8_t, uint8_t, std::string_view) {}
void DrawBoxBottom(uint8_t, uint8_t, uint8_t) {}
uint16_t PickList(PString<65>*, uint16_t, uint8_t, uint8_t, std::string_view, uint8_t, uint8_t) { return 0; }

bool CloseDataFile(FileVar&) { return true; }
bool CloseTextFile(FileVar&) { return true; }
uint16_t PendingIOResult(bool) { return 0; }

} // namespace qm
