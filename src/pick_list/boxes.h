// Framed boxes and list rows: the box top with its title, item rows with hot-key and disabled
// markers, the bottom edge with the search text and scroll indicator, and the shadow.
#pragma once
#include <cstdint>
#include <string_view>

#include "model/pstring.h"

namespace qm {

extern uint8_t LastItem;  // index of the last item of the list shown
extern uint8_t LastRow;   // rows shown minus one
extern uint8_t TopIndex;  // item on the first shown row

void DrawBoxTop(uint8_t w, uint8_t col, uint8_t row, std::string_view title);
void DrawBoxBottom(uint8_t w, uint8_t col, uint8_t row);
// One item row of a list, unselected or as the selection bar; both are w + 2 columns wide and
// leave one shaded cell to their right.
void DrawListRow(const PString<65>& text, uint8_t w, uint8_t col, uint8_t row);
void DrawSelectedRow(const PString<65>& text, uint8_t w, uint8_t col, uint8_t row);
// The typed search text and the scroll indicator in the bottom edge of a list.
void DrawListFooter(uint8_t w, uint8_t col, uint8_t firstRow);
// True when the mouse pointer lies over the list whose first item row is firstRow.
bool MouseInList(uint8_t col, uint8_t firstRow, uint8_t w);

// Item markers: '~' before the hot-key letter, '@' for an item that cannot be chosen.
bool IsSeparatorItem(const PString<65>& text);
bool IsDisabledItem(const PString<65>& text);

} // namespace qm
