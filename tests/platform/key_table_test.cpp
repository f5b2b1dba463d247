// The key table: what the PC keyboard reports for named keys and character keys with modifiers.
#include <gtest/gtest.h>

#include "platform/key_table.h"

namespace qm {
namespace {

// The tests look up keys with modifiers and compare the scan code, character and shift flags with
// fixed values, held in that order. Modifiers go in as Mod bits and come back as the keyboard's
// shift flags. Named keys and character keys have a lookup each; both fill the entry passed in and
// tell by their result whether the combination exists. Names are turned into named keys by a
// separate function, whose answer for an unknown name is a key that the lookup refuses.
struct Expect {
    uint8_t Scan, Char, Flags;
};

TEST(KeyTable, NamedKeysWithModifiers)
{
    // A modifier can change the scan code, the character or both. Ctrl+Enter keeps 1Ch but turns
    // 0Dh into 0Ah; F10 moves to 67h with Ctrl and to 71h with Alt; Shift+Up changes the flags
    // alone. With Ctrl and Shift together on Left, both flags are kept.
    struct Case {
        NamedKey key;
        uint8_t mods;
        Expect want;
    } cases[] = {
        {NamedKey::Enter, 0, {0x1C, 0x0D, 0}},
        {NamedKey::Enter, ModShift, {0x1C, 0x0D, LeftShiftFlag}},
        {NamedKey::Enter, ModCtrl, {0x1C, 0x0A, CtrlFlag}},
        {NamedKey::Enter, ModAlt, {0x1C, 0x00, AltFlag}},
        {NamedKey::Backspace, 0, {0x0E, 0x08, 0}},
        {NamedKey::Backspace, ModCtrl, {0x0E, 0x7F, CtrlFlag}},
        {NamedKey::Tab, ModShift, {0x0F, 0x00, LeftShiftFlag}},
        {NamedKey::Tab, ModCtrl, {0x0F, 0x09, CtrlFlag}},
        {NamedKey::Tab, ModAlt, {0xA5, 0x00, AltFlag}},
        {NamedKey::Escape, ModCtrl, {0x01, 0x1B, CtrlFlag}},
        {NamedKey::F1, ModShift, {0x54, 0, LeftShiftFlag}},
        {NamedKey::F10, ModCtrl, {0x67, 0, CtrlFlag}},
        {NamedKey::F10, ModAlt, {0x71, 0, AltFlag}},
        {NamedKey::F12, ModAlt, {0x8C, 0, AltFlag}},
        {NamedKey::Up, ModShift, {0x48, 0, LeftShiftFlag}},
        {NamedKey::Down, ModCtrl, {0x91, 0, CtrlFlag}},
        {NamedKey::PgUp, ModCtrl, {0x84, 0, CtrlFlag}},
        {NamedKey::Home, ModCtrl, {0x77, 0, CtrlFlag}},
        {NamedKey::Delete, ModAlt, {0xA3, 0, AltFlag}},
        {NamedKey::Left, ModCtrl | ModShift, {0x73, 0, CtrlFlag | LeftShiftFlag}},
        {NamedKey::Space, ModAlt, {0x39, 0x20, AltFlag}},
    };
    for (const Case& c : cases) {
        KeyEntry e{};
        ASSERT_TRUE(NamedKeyEntry(c.key, c.mods, e));
        // The numbers are cast to int because a stream prints a uint8_t as a character.
        EXPECT_EQ(e.Scan, c.want.Scan) << int(c.key) << " mods " << int(c.mods);
        EXPECT_EQ(e.Char, c.want.Char) << int(c.key) << " mods " << int(c.mods);
        EXPECT_EQ(e.Shift, c.want.Flags) << int(c.key) << " mods " << int(c.mods);
    }
}

TEST(KeyTable, CharacterKeysWithModifiers)
{
    // A capital or a '!' sets the Shift flag by itself, so 'A' alone and 'a' with Shift give the
    // same entry. Ctrl keeps the low five bits of a letter: 's' is 73h and becomes 13h. Ctrl+2 is
    // a valid key whose character is 0, so a zero character is no sign of a refusal.
    struct Case {
        uint8_t ch;
        uint8_t mods;
        Expect want;
    } cases[] = {
        {'a', 0, {0x1E, 'a', 0}},
        {'A', 0, {0x1E, 'A', LeftShiftFlag}},
        {'a', ModShift, {0x1E, 'A', LeftShiftFlag}},
        {'!', 0, {0x02, '!', LeftShiftFlag}},
        {'s', ModCtrl, {0x1F, 0x13, CtrlFlag}},
        {'m', ModCtrl, {0x32, 0x0D, CtrlFlag}},   // Ctrl+M is Enter's character with Ctrl
        {'j', ModCtrl, {0x24, 0x0A, CtrlFlag}},   // Ctrl+J is Ctrl+Enter's character
        {'h', ModCtrl | ModAlt, {0x23, 0, CtrlFlag | AltFlag}},
        {'x', ModAlt, {0x2D, 0, AltFlag}},
        {'9', ModAlt, {0x80, 0, AltFlag}},
        {'0', ModAlt, {0x81, 0, AltFlag}},
        {'-', ModAlt, {0x82, 0, AltFlag}},
        {'=', ModAlt, {0x83, 0, AltFlag}},
        {'-', ModCtrl, {0x0C, 0x1F, CtrlFlag}},
        {'2', ModCtrl, {0x03, 0x00, CtrlFlag}},
        {0x82, 0, {0, 0x82, 0}},                  // an accented letter arrives as itself
    };
    for (const Case& c : cases) {
        KeyEntry e{};
        ASSERT_TRUE(CharKeyEntry(c.ch, c.mods, e)) << c.ch;
        EXPECT_EQ(e.Scan, c.want.Scan) << c.ch << " mods " << int(c.mods);
        EXPECT_EQ(e.Char, c.want.Char) << c.ch << " mods " << int(c.mods);
        EXPECT_EQ(e.Shift, c.want.Flags) << c.ch << " mods " << int(c.mods);
    }
}

// A refusal shows only in the result; what the entry then holds is not checked. Character keys
// with Alt are told apart by scan code, and 82h has none.
TEST(KeyTable, CombinationsTheKeyboardCannotMakeAreRefused)
{
    KeyEntry e{};
    EXPECT_FALSE(CharKeyEntry('.', ModCtrl, e));
    EXPECT_FALSE(CharKeyEntry(0x82, ModAlt, e));
    EXPECT_FALSE(NamedKeyEntry(NamedKey::None, 0, e));
}

// Several names may lead to one key, as Esc and Escape do. An unknown or empty name gives None
// instead of an error, so a caller has to test for it.
TEST(KeyTable, NamesAreFoundInAnyCase)
{
    EXPECT_EQ(NamedKeyFromName("enter"), NamedKey::Enter);
    EXPECT_EQ(NamedKeyFromName("PGDN"), NamedKey::PgDn);
    EXPECT_EQ(NamedKeyFromName("Esc"), NamedKey::Escape);
    EXPECT_EQ(NamedKeyFromName("Escape"), NamedKey::Escape);
    EXPECT_EQ(NamedKeyFromName("BS"), NamedKey::Backspace);
    EXPECT_EQ(NamedKeyFromName("F11"), NamedKey::F11);
    EXPECT_EQ(NamedKeyFromName("F13"), NamedKey::None);
    EXPECT_EQ(NamedKeyFromName(""), NamedKey::None);
}

} // namespace
} // namespace qm
