// Wrapping an element's text into page lines, with sentence ends, for pagination.
#pragma once
#include <cstdint>

#include "model/element.h"

namespace qm {

// The lines of the element last wrapped.
extern uint16_t WrapLineCount;

void WrapForPagination(Element& e);
void SetLineCount(Element& e);

} // namespace qm
