// The pick list: the one popup list of the program, with hot keys, incremental search, paging,
// the mouse and printing.
#pragma once
#include <cstdint>
#include <string_view>

#include "model/pstring.h"

namespace qm {

extern bool PickTypingGoesOn;  // the next list ends at a key other than its own, which is read again
extern uint16_t PickResult;    // row chosen in the last pick list, 0 for none
extern PString<60> PickSearch; // the search text typed into the pick list

// What PickList returns besides a row number: nothing chosen, or an untitled list (a menu of the
// menu bar) left with Right or Left for its neighbour.
enum PickOutcome : uint16_t { PickCancelled = 0, PickStepRight = 101, PickStepLeft = 102 };

// items[0..] are the rows (the message lines from line 1), ended by the first empty one.
// Returns PickCancelled, k + 1 for item k, 1 for Ctrl-Enter in the scene list, PickStepRight or
// PickStepLeft in an untitled list.
uint16_t PickList(PString<65>* items, uint16_t upperBound, uint8_t col, uint8_t row, std::string_view title,
                  uint8_t maxRows, uint8_t initial);

void ResetPickList();

} // namespace qm
