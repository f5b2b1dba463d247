// What the screen shows of an element's lines: the character output with its styles, hidden codes
// and block colour, the line prefix and end, the decorations after the text and the page-end
// marker. Used by the element layout and the window drawing.
#pragma once
#include <cstdint>
#include <string_view>

#include "display/display_state.h"
#include "model/element.h"
#include "platform/video.h"

namespace qm {

struct LayoutGroup;

// The styles the element drawing showed each screen cell in ([row][column], 0-based, as video
// memory): bits StyleB, StyleU, StyleY of the text drawn there (the marked block and a marked
// word keep their text's styles), 0 for plain text and for what the drawing adds in the normal
// colours. Printing reads a drawn element's styles from here; cells the drawing did not write
// keep what they had.
constexpr uint8_t ShownStyleB = 1, ShownStyleU = 2, ShownStyleY = 4;
extern uint8_t ShownStyles[ScreenRows][ScreenColumns];

// The word for 1..20 ("ONE" .. "TWENTY"), an empty text for any other number.
const char* NumberWord(uint16_t n);
// Columns the word for n adds to a decorated line, with its separating blank; 0 without a word.
uint8_t NumberWordLength(uint16_t n);

// The type of the element that opens a group (an Action for a missing group or element).
ElementType FirstTypeOf(const LayoutGroup* g);
// The window row is one on which element lines are drawn.
bool IsTextRow(int row);
// Clears a window row in the text colours, when element lines are drawn on it.
void ClearWindowRow(int row);
// Counts a Locked Scene2's lock level and, when its scene begins the script or follows an
// ordinary heading (lettered), gives its group the second lock letter when giveLetter is set.
uint16_t LockedScene2Level(LayoutGroup& group, bool giveLetter, bool& lettered);

void SetStyleFlags();
void ChooseColour();
void SetTextColours();
void PutChar(char c);
void WriteBlanks(int n);
// Writes text at the cursor, never past column 79 (column 80 would wrap the row).
void WriteClipped(std::string_view text);
// True when the line ends the element at once (an empty scene information).
bool DrawLinePrefix(int row, uint16_t lineStart);
void DrawLastLine(uint16_t from, uint16_t to);
void DrawWrappedLine(uint16_t from, uint16_t p);
void EndLine();
void DrawDecorations();
void DrawPageEndMarker(int finalRowOffset);

} // namespace qm
