// The pick list: the one popup list of the program, with hot keys, incremental search, paging,
// the mouse and printing.
#pragma once
#include <cstdint>
#include <string_view>

#include "model/pstring.h"

namespace qm {

// What the pick list keeps between lists, each field with its start-up value; ResetPickList
// assigns a fresh record.
struct PickListState {
    bool PickTypingGoesOn = false;  // the next list ends at a key other than its own, which is read again
    uint16_t PickResult = 0;        // row chosen in the last pick list, 0 for none
    PString<60> PickSearch;         // the search text typed into the pick list
};
extern PickListState gPickList;

// The fields by their own names, bound at compile time: a read is a read of the field itself.
inline constexpr bool& PickTypingGoesOn = gPickList.PickTypingGoesOn;
inline constexpr uint16_t& PickResult = gPickList.PickResult;
inline constexpr PString<60>& PickSearch = gPickList.PickSearch;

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
