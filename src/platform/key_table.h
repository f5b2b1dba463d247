// The PC keyboard as a table: for every named key and every character key, with Shift, Ctrl and
// Alt, the scan code, character and shift flags the keyboard BIOS reports. Both hosts translate
// what they receive (a key script, a terminal's key press) through this one table.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/keyboard.h"

namespace qm {

// The keys that have a name rather than a character.
enum class NamedKey : uint8_t {
    None, Enter, Tab, Escape, Backspace, Space, Insert, Delete, Home, End, PgUp, PgDn,
    Up, Down, Left, Right, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

// Modifier bits as a host or a key script gives them.
constexpr uint8_t ModShift = 0x01;
constexpr uint8_t ModCtrl = 0x02;
constexpr uint8_t ModAlt = 0x04;

// The key entry of a named key with modifiers. With several modifiers the Alt code wins over the
// Ctrl code over the Shift code, and the shift flags carry every modifier held.
bool NamedKeyEntry(NamedKey key, uint8_t mods, KeyEntry& entry);
// The key entry of a character key: ch is the code page 437 character as written ('a', 'A', '!',
// 0x82), mods the modifiers held besides what the character implies (an 'A' implies Shift).
// False when the keyboard gives nothing for the combination (Ctrl with most punctuation, Ctrl or
// Alt with a character that has no key of its own).
bool CharKeyEntry(uint8_t ch, uint8_t mods, KeyEntry& entry);
// The key of a name such as "Enter", "PgUp", "F10", "Esc", "BS" (any letter case); None if unknown.
NamedKey NamedKeyFromName(std::string_view name);

} // namespace qm
