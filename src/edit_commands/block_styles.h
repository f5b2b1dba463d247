// Styles and letter case over the marked block. A style key switches bold, underline or the
// third style on over exactly the block, or off where the block is all in it already; the
// switch bytes of each element are written again so that every one that switches a style on is
// followed by its partner, and none is there that changes nothing.
#pragma once
#include <cstdint>

namespace qm {

enum class BlockCase : uint8_t { Upper, Lower, WordCapitals };

// which: 1 bold (StyleB), 2 underline (StyleU), 3 the third style (StyleY).
void StyleMarkedBlock(uint8_t which);
// The letters of the block in capitals, in small letters, or each word with a capital.
void ChangeBlockCase(BlockCase to);
// Before the style switch at the cursor is deleted: its partner goes too, so that no half of a
// pair is left to switch the style for the rest of the element.
void DeleteSwitchPartner();

} // namespace qm
