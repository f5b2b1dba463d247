// What taking an automatic page break out of the script gives back, decided from the list as it
// stands and without changing it: Unpaginate carries the decision out, and the file writer uses
// the same decision to write the writer's script while the list stays paginated.
#pragma once
#include <cstdint>

#include "model/element.h"

namespace qm {

struct BreakUndo {
    bool DropName = false;          // the element after the break is a repeated name, which goes
    bool JoinParts = false;         // the parts on either side (past the name) become one element
    bool RestoreBlankLine = false;  // the continuing element gets one blank line before back
    uint8_t RecordedSpaces = 0xFF;  // the spaces the split there took out, where it recorded them
};

// Reads an element's text; the file writer reads the element being edited from the edit buffer.
using ElementText = const char* (*)(const Element&);

// The division to undo at automatic break `brk` (none when it has no element on either side).
BreakUndo UndoAtBreak(const Element& brk, ElementText textOf);
// The blanks put between two parts joined as u says: the spaces the split took out when that was
// recorded, else two after a sentence end, none after a space and one after anything else.
uint8_t JoinSeparator(const char* firstText, const BreakUndo& u);
// Whether two parts joined with `separator` blanks between them still fit one element's text.
// Halves the writer lengthened since the split may not: they then stay two elements, so that no
// character is cut off.
bool JoinedPartsFit(uint16_t firstLength, uint8_t separator, uint16_t secondLength);
// Whether e, a scene-like element, gets its format's blank lines before back when the breaks are
// taken out: it opens a group, or it follows a page break.
bool HeadingSpacingRestored(const Element& e);

} // namespace qm
