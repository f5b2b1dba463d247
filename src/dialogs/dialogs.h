// The message box, the yes-or-no question and the titled box. Callers put the text into the
// shared message lines first; a message ends at the first empty line.
#pragma once
#include <cstdint>
#include <string_view>

#include "model/pstring.h"

namespace qm {

constexpr int MessageLineCount = 350;
// The shared message lines, numbered 1..350 (entry 0 is not used); the pick list reads them too.
extern PString<65> MessageLines[MessageLineCount + 2];

void ShowMessage(uint8_t kind, std::string_view title);
bool AskYesNo(uint8_t kind);
void OpenBox(uint8_t column, uint8_t row, uint8_t width, uint8_t height, std::string_view title);

// A double-line frame with a title centred on its top edge, drawn straight into video memory.
void DrawFrame(uint8_t column, uint8_t row, uint8_t width, uint8_t height, std::string_view title, uint8_t fg, uint8_t bg);

void ResetDialogState();

} // namespace qm
