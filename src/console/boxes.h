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

} // namespace qm
