// Starting, splitting, joining and deleting elements.
#pragma once
#include <cstdint>

namespace qm {

void StartNewElement(bool redraw);
void SplitElement();
void DeleteCurrentElement();
void JoinWithNext();
uint16_t JoinedLength();

} // namespace qm
