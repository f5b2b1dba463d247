// Spacing digits, style codes and name-suffix codes.
#include "model/format_codes.h"

#include "model/script_list.h"

namespace qm {

// Reads and changes the packed codes of an element: two decimal digits in the spacing, up to four
// attributes in the style code, extension and mark in the name suffix. Setters replace one part
// and carry the other over. Style changes go from code to bits through StyleBits and back through
// CodeOfBits.
NumberingState gNumbering;

bool IsStyleSwitch(char ch)
{
    // Where plain char is signed, 0xF0 would be negative and match none of these values.
    unsigned char c = static_cast<unsigned char>(ch);
    return c == 0xF0 || (c >= 0xF2 && c <= 0xF5) || c == 0xF7;
}

bool IsMarkerByte(char c) { return c == '*' || c == '~' || IsStyleSwitch(c); }

bool FormatMatches(const Element& e, const ElementFormat& f)
{
    return e.Format.LeftMargin == f.LeftMargin && e.Format.RightMargin == f.RightMargin &&
           e.Format.Spacing == f.Spacing && e.Format.StyleCode == f.StyleCode && e.Format.Type == f.Type;
}

uint8_t SpacingTens(const ElementFormat& f) { return f.Spacing / 10; }
uint8_t SpacingUnits(const ElementFormat& f) { return f.Spacing % 10; }
// d must be a single digit: spacing 21 with d = 1 becomes 1 + 10 = 11.
void SetSpacingTens(ElementFormat& f, uint8_t d) { f.Spacing = static_cast<uint8_t>(f.Spacing % 10 + 10 * d); }
void SetSpacingUnits(ElementFormat& f, uint8_t d) { f.Spacing = static_cast<uint8_t>(f.Spacing / 10 * 10 + d); }

// The attributes of each style code, as bits: 1 Caps, 2 StyleB, 4 StyleU, 8 StyleY.
static constexpr uint8_t StyleBits[16] = {0, 1, 2, 4, 8, 3, 5, 9, 7, 11, 13, 6, 10, 14, 12, 15};

static uint8_t CodeOfBits(uint8_t bits)
{
    // StyleBits holds each value from 0 to 15 once, so any combination of the four bits is found.
    for (uint8_t code = 0; code < 16; ++code)
        if (StyleBits[code] == bits)
            return code;
    return 0;
}

bool HasCaps(uint8_t code) { return StyleBits[code & 15] & 1; }
bool HasStyleB(uint8_t code) { return StyleBits[code & 15] & 2; }
bool HasStyleU(uint8_t code) { return StyleBits[code & 15] & 4; }
bool HasStyleY(uint8_t code) { return StyleBits[code & 15] & 8; }

static uint8_t AddAttribute(ElementFormat& f, uint8_t bit)
{
    uint8_t previous = f.StyleCode;
    // Adding StyleB to code 1 (Caps) gives bits 1 | 2 = 3, which is code 5; an attribute already
    // set leaves the code unchanged.
    f.StyleCode = CodeOfBits(static_cast<uint8_t>(StyleBits[f.StyleCode & 15] | bit));
    return previous;
}

uint8_t AddCaps(ElementFormat& f) { return AddAttribute(f, 1); }
uint8_t AddStyleB(ElementFormat& f) { return AddAttribute(f, 2); }
uint8_t AddStyleU(ElementFormat& f) { return AddAttribute(f, 4); }
uint8_t AddStyleY(ElementFormat& f) { return AddAttribute(f, 8); }

uint8_t SuffixMark(uint8_t code) { return code % 3; }
uint8_t SuffixKind(uint8_t code) { return code / 3; }

void SetNameSuffixKind(uint8_t v)
{
    // v goes in unmultiplied, so it has to be three times the extension: 18 over a mark of 1 gives
    // 19.
    CurrentElement->NameSuffix = static_cast<uint8_t>(v + SuffixMark(CurrentElement->NameSuffix));
}

void SetContinuedMark(bool on, Element& e)
{
    uint8_t m = SuffixMark(e.NameSuffix);
    if (on) {
        // An element marked MORE keeps that mark; switching off removes either mark.
        if (m == 0)
            e.NameSuffix = static_cast<uint8_t>(e.NameSuffix + 1);
    } else {
        e.NameSuffix = static_cast<uint8_t>(e.NameSuffix - m);
    }
}

void ResetFormatCodes() { gNumbering = {}; }

} // namespace qm
