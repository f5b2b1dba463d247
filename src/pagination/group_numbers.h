// The number-with-letter of a layout group (Number holds the number part 0..499 and 500 times
// the letter code less 60), as the numbering writes it and the screen and the files show it.
#pragma once
#include <cstdint>

#include "model/element.h"

namespace qm {

// The number shown for the group: its number part plus the base of its kind (scene, page, act).
uint16_t GroupNumber(const LayoutGroup& group);
// The letter after the number, ' ' for none.
char GroupLetter(const LayoutGroup& group);
void SetGroupNumber(LayoutGroup& group, uint16_t n);
// Sets the letter, skipping the letters excluded from lettered numbers.
void SetGroupLetter(LayoutGroup& group, char c);

} // namespace qm
