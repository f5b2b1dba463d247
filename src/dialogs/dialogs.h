// The message box, the yes-or-no question and the titled box. Callers put the text into the
// shared message lines first; a message ends at the first empty line.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/pstring.h"

namespace qm {

constexpr int MessageLineCount = 350;
// The shared message lines, numbered 1..350 (entry 0 is not used); the pick list reads them too.
extern PString<65> MessageLines[MessageLineCount + 2];

// Puts a message into the message lines, one text a line from line 1 on (each cut to the 65
// characters a line holds), and empties the line after the last, where the message ends.
void SetMessage(std::initializer_list<std::string_view> lines);

// What a message or a question is: a notice, or an alert (a failure, or a question the writer must
// not pass over), whose frame stands out in the title colour.
enum class MessageKind : uint8_t { Notice = 0, Alert = 1 };

void ShowMessage(MessageKind kind, std::string_view title);
bool AskYesNo(MessageKind kind);
// The widest line a box shows: the screen less the frame and a blank each side.
constexpr size_t NoteRoom = 76;
// A note that needs no answer (what was written where): shown in a box until the next key or a
// few seconds have passed, whichever comes first; the key is left to be read. Its lines are its
// own, so that a list built on the message lines stays as it was.
void ShowNote(std::initializer_list<std::string_view> lines);
// A path cut to room columns, keeping its end, where the file's own name is.
std::string ShownPath(std::string_view path, size_t room);
void OpenBox(uint8_t column, uint8_t row, uint8_t width, uint8_t height, std::string_view title);

// A double-line frame with a title centred on its top edge, drawn straight into video memory.
void DrawFrame(uint8_t column, uint8_t row, uint8_t width, uint8_t height, std::string_view title, uint8_t fg, uint8_t bg);

void ResetDialogState();

} // namespace qm
