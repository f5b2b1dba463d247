// The marked block: its two ends in script order, and its text as plain lines.
#pragma once
#include <cstdint>
#include <string>

#include "model/element.h"

namespace qm {

// The two ends of the block in script order.
struct BlockSpan {
    Element* First;
    uint16_t FirstPos;
    Element* Last;
    uint16_t LastPos;  // the first position after the block
};

// The block as it stands: the moving end is the cursor itself, the anchor where marking began.
BlockSpan CurrentBlockSpan();
// An element's text, the current one's from the edit buffer.
const char* BlockElementText(const Element* e);
// The block as plain UTF-8 text: one line per element, blank lines before elements as on the
// page, the hidden codes left out.
std::string BlockAsText();

} // namespace qm
