// The state of page breaking between passes: the page being filled, the speech being divided at
// a break and the spacing of Dialogue, each field with its start-up value. ResetPagination
// assigns a fresh record.
#pragma once
#include <cstdint>

#include "model/format_codes.h"

namespace qm {

// Spaces that the split at an automatic break took out between the two parts: none recorded.
constexpr uint8_t NoSplitRecord = 0xFF;

struct PaginationState {
    uint16_t PageCount = 1;  // the page being filled; after pagination the number of the last page

    // ---- the speech divided at the break placed next ----
    char* ContinuedName = nullptr;                 // heap copy of the name of the speech being divided, or null
    uint8_t ContinuedNameCode = PlainNameSuffix;   // that name's NameSuffixCode
    uint8_t SplitMade = 0;                         // a division was made at the break that is placed next
    uint8_t SpacingRemoved = 0;                    // ... and the continuing element lost its blank line before
    uint8_t SplitSpaces = NoSplitRecord;           // spaces the text split before that break took out

    bool DialogueDoubleSpaced = false;  // Dialogue has been set to more than single spacing
};
extern PaginationState gPagination;

// The fields by their own names, bound at compile time: a read is a read of the field itself.
inline constexpr uint16_t& PageCount = gPagination.PageCount;
inline constexpr char*& ContinuedName = gPagination.ContinuedName;
inline constexpr uint8_t& ContinuedNameCode = gPagination.ContinuedNameCode;
inline constexpr uint8_t& SplitMade = gPagination.SplitMade;
inline constexpr uint8_t& SpacingRemoved = gPagination.SpacingRemoved;
inline constexpr uint8_t& SplitSpaces = gPagination.SplitSpaces;
inline constexpr bool& DialogueDoubleSpaced = gPagination.DialogueDoubleSpaced;

// The heap record of ContinuedName goes with the heap, which the reset makes new.
void ResetPagination();

} // namespace qm
