// The PC keyboard's codes for named keys and character keys with their modifiers.
#include "platform/key_table.h"

namespace qm {

namespace {

// What one key gives alone, with Shift, with Ctrl and with Alt: scan code and character
// (character 0 for an extended key).
struct KeyCode {
    uint8_t Scan;
    uint8_t Char;
};
struct NamedKeyRow {
    NamedKey Key;
    const char* Names[2];
    KeyCode Plain, Shift, Ctrl, Alt;
};

constexpr KeyCode Ext(uint8_t scan) { return {scan, 0}; }

// An extended key whose Shift form is its plain form with the Shift flag.
constexpr NamedKeyRow Cursor(NamedKey key, const char* name, uint8_t plain, uint8_t ctrl, uint8_t alt)
{
    return {key, {name, nullptr}, Ext(plain), Ext(plain), Ext(ctrl), Ext(alt)};
}

constexpr NamedKeyRow Function(NamedKey key, const char* name, uint8_t plain, uint8_t shift, uint8_t ctrl, uint8_t alt)
{
    return {key, {name, nullptr}, Ext(plain), Ext(shift), Ext(ctrl), Ext(alt)};
}

const NamedKeyRow NamedKeys[] = {
    {NamedKey::Enter, {"Enter", "Return"}, {0x1C, 0x0D}, {0x1C, 0x0D}, {0x1C, 0x0A}, Ext(0x1C)},
    {NamedKey::Backspace, {"BS", "Backspace"}, {0x0E, 0x08}, {0x0E, 0x08}, {0x0E, 0x7F}, Ext(0x0E)},
    {NamedKey::Tab, {"Tab", nullptr}, {0x0F, 0x09}, Ext(0x0F), {0x0F, 0x09}, Ext(0xA5)},
    {NamedKey::Escape, {"Esc", "Escape"}, {0x01, 0x1B}, {0x01, 0x1B}, {0x01, 0x1B}, Ext(0x01)},
    {NamedKey::Space, {"Space", nullptr}, {0x39, 0x20}, {0x39, 0x20}, {0x39, 0x20}, {0x39, 0x20}},
    Cursor(NamedKey::Home, "Home", 0x47, 0x77, 0x97),
    Cursor(NamedKey::Up, "Up", 0x48, 0x8D, 0x98),
    Cursor(NamedKey::PgUp, "PgUp", 0x49, 0x84, 0x99),
    Cursor(NamedKey::Left, "Left", 0x4B, 0x73, 0x9B),
    Cursor(NamedKey::Right, "Right", 0x4D, 0x74, 0x9D),
    Cursor(NamedKey::End, "End", 0x4F, 0x75, 0x9F),
    Cursor(NamedKey::Down, "Down", 0x50, 0x91, 0xA0),
    Cursor(NamedKey::PgDn, "PgDn", 0x51, 0x76, 0xA1),
    {NamedKey::Insert, {"Ins", "Insert"}, Ext(0x52), Ext(0x52), Ext(0x92), Ext(0xA2)},
    {NamedKey::Delete, {"Del", "Delete"}, Ext(0x53), Ext(0x53), Ext(0x93), Ext(0xA3)},
    Function(NamedKey::F1, "F1", 0x3B, 0x54, 0x5E, 0x68),
    Function(NamedKey::F2, "F2", 0x3C, 0x55, 0x5F, 0x69),
    Function(NamedKey::F3, "F3", 0x3D, 0x56, 0x60, 0x6A),
    Function(NamedKey::F4, "F4", 0x3E, 0x57, 0x61, 0x6B),
    Function(NamedKey::F5, "F5", 0x3F, 0x58, 0x62, 0x6C),
    Function(NamedKey::F6, "F6", 0x40, 0x59, 0x63, 0x6D),
    Function(NamedKey::F7, "F7", 0x41, 0x5A, 0x64, 0x6E),
    Function(NamedKey::F8, "F8", 0x42, 0x5B, 0x65, 0x6F),
    Function(NamedKey::F9, "F9", 0x43, 0x5C, 0x66, 0x70),
    Function(NamedKey::F10, "F10", 0x44, 0x5D, 0x67, 0x71),
    Function(NamedKey::F11, "F11", 0x85, 0x87, 0x89, 0x8B),
    Function(NamedKey::F12, "F12", 0x86, 0x88, 0x8A, 0x8C),
};

// The character keys of the US layout: scan code, character alone, character with Shift.
struct CharKeyRow {
    uint8_t Scan;
    char Plain, Shifted;
};

const CharKeyRow CharKeys[] = {
    {0x29, '`', '~'},  {0x02, '1', '!'},  {0x03, '2', '@'}, {0x04, '3', '#'},  {0x05, '4', '$'},
    {0x06, '5', '%'},  {0x07, '6', '^'},  {0x08, '7', '&'}, {0x09, '8', '*'},  {0x0A, '9', '('},
    {0x0B, '0', ')'},  {0x0C, '-', '_'},  {0x0D, '=', '+'}, {0x10, 'q', 'Q'},  {0x11, 'w', 'W'},
    {0x12, 'e', 'E'},  {0x13, 'r', 'R'},  {0x14, 't', 'T'}, {0x15, 'y', 'Y'},  {0x16, 'u', 'U'},
    {0x17, 'i', 'I'},  {0x18, 'o', 'O'},  {0x19, 'p', 'P'}, {0x1A, '[', '{'},  {0x1B, ']', '}'},
    {0x1E, 'a', 'A'},  {0x1F, 's', 'S'},  {0x20, 'd', 'D'}, {0x21, 'f', 'F'},  {0x22, 'g', 'G'},
    {0x23, 'h', 'H'},  {0x24, 'j', 'J'},  {0x25, 'k', 'K'}, {0x26, 'l', 'L'},  {0x27, ';', ':'},
    {0x28, '\'', '"'}, {0x2B, '\\', '|'}, {0x2C, 'z', 'Z'}, {0x2D, 'x', 'X'},  {0x2E, 'c', 'C'},
    {0x2F, 'v', 'V'},  {0x30, 'b', 'B'},  {0x31, 'n', 'N'}, {0x32, 'm', 'M'},  {0x33, ',', '<'},
    {0x34, '.', '>'},  {0x35, '/', '?'},
};

uint8_t FlagsOf(uint8_t mods)
{
    uint8_t flags = 0;
    if (mods & ModShift)
        flags |= LeftShiftFlag;
    if (mods & ModCtrl)
        flags |= CtrlFlag;
    if (mods & ModAlt)
        flags |= AltFlag;
    return flags;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, const char* b)
{
    std::string_view name(b);
    if (a.size() != name.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(name[i]))
            return false;
    return true;
}

const NamedKeyRow* RowOf(NamedKey key)
{
    for (const NamedKeyRow& row : NamedKeys)
        if (row.Key == key)
            return &row;
    return nullptr;
}

const CharKeyRow* CharRowOf(uint8_t ch, bool& shifted)
{
    for (const CharKeyRow& row : CharKeys) {
        if (static_cast<uint8_t>(row.Plain) == ch || static_cast<uint8_t>(row.Shifted) == ch) {
            shifted = static_cast<uint8_t>(row.Shifted) == ch;
            return &row;
        }
    }
    return nullptr;
}

// Alt with a character key: the letter's or the key's scan code as an extended key; the top row's
// digits, minus and equals have codes of their own (Alt+1 78h .. Alt+0 81h, 82h, 83h).
KeyCode AltCode(const CharKeyRow& row)
{
    if (row.Scan >= 0x02 && row.Scan <= 0x0D)
        return Ext(static_cast<uint8_t>(row.Scan - 0x02 + 0x78));
    return Ext(row.Scan);
}

// Ctrl with a character key: the control characters of the letters and of the few keys that have
// one (Ctrl+2 gives character 0, Ctrl+6 1Eh, Ctrl+minus 1Fh, Ctrl+[ 1Bh, Ctrl+] 1Dh, Ctrl+\ 1Ch).
bool CtrlCode(const CharKeyRow& row, KeyCode& code)
{
    char letter = row.Plain;
    if (letter >= 'a' && letter <= 'z') {
        code = {row.Scan, static_cast<uint8_t>(letter - 'a' + 1)};
        return true;
    }
    switch (letter) {
    case '2': code = {row.Scan, 0x00}; return true;
    case '6': code = {row.Scan, 0x1E}; return true;
    case '-': code = {row.Scan, 0x1F}; return true;
    case '[': code = {row.Scan, 0x1B}; return true;
    case ']': code = {row.Scan, 0x1D}; return true;
    case '\\': code = {row.Scan, 0x1C}; return true;
    default: return false;
    }
}

} // namespace

bool NamedKeyEntry(NamedKey key, uint8_t mods, KeyEntry& entry)
{
    const NamedKeyRow* row = RowOf(key);
    if (!row)
        return false;
    KeyCode code = (mods & ModAlt) ? row->Alt : (mods & ModCtrl) ? row->Ctrl : (mods & ModShift) ? row->Shift : row->Plain;
    entry = {code.Scan, code.Char, FlagsOf(mods)};
    return true;
}

bool CharKeyEntry(uint8_t ch, uint8_t mods, KeyEntry& entry)
{
    bool shifted = false;
    const CharKeyRow* row = CharRowOf(ch, shifted);
    if (!row) {
        // A character without a key of its own (an accented letter typed through the keypad or a
        // compose key) arrives as itself; Ctrl or Alt with it gives nothing.
        if (mods & (ModCtrl | ModAlt))
            return false;
        entry = {0, ch, FlagsOf(mods)};
        return true;
    }
    if (shifted)
        mods |= ModShift;
    KeyCode code;
    if (mods & ModAlt)
        code = AltCode(*row);
    else if (mods & ModCtrl) {
        if (!CtrlCode(*row, code))
            return false;
    } else
        code = {row->Scan, static_cast<uint8_t>((mods & ModShift) ? row->Shifted : row->Plain)};
    entry = {code.Scan, code.Char, FlagsOf(mods)};
    return true;
}

NamedKey NamedKeyFromName(std::string_view name)
{
    for (const NamedKeyRow& row : NamedKeys)
        for (const char* candidate : row.Names)
            if (candidate && SameName(name, candidate))
                return row.Key;
    return NamedKey::None;
}

} // namespace qm
