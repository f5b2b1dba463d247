// The packed codes of the script model: the spacing digits and style code of a format and the
// name-suffix code of an element.
#pragma once
#include <bitset>
#include <cstdint>

#include "model/element.h"

namespace qm {

// Style switch bytes inside a text: each switches an attribute on or off from that point on.
constexpr unsigned char SwitchStyleBOn = 0xF3, SwitchStyleBOff = 0xF2;
constexpr unsigned char SwitchStyleUOn = 0xF4, SwitchStyleUOff = 0xF5;
constexpr unsigned char SwitchStyleYOn = 0xF7, SwitchStyleYOff = 0xF0;
// Marker bytes take a position in a text but no column unless codes are shown.
bool IsMarkerByte(char c);
bool IsStyleSwitch(char c);

// How acts, scenes and pages are numbered, each field with its start-up value; ResetFormatCodes
// assigns a fresh record.
struct NumberingState {
    // Number bases added to the numbers shown for acts, scenes and pages.
    uint8_t ActNumberBase = 0;
    uint8_t SceneNumberBase = 0;
    uint8_t PageNumberBase = 1;
    std::bitset<256> ExcludedLetters;  // letters that lettered numbers skip (one bit per character code)
};
extern NumberingState gNumbering;

// The fields by their own names, bound at compile time: a read is a read of the field itself.
inline constexpr uint8_t& ActNumberBase = gNumbering.ActNumberBase;
inline constexpr uint8_t& SceneNumberBase = gNumbering.SceneNumberBase;
inline constexpr uint8_t& PageNumberBase = gNumbering.PageNumberBase;
inline constexpr std::bitset<256>& ExcludedLetters = gNumbering.ExcludedLetters;

bool FormatMatches(const Element& element, const ElementFormat& format);
uint8_t SpacingTens(const ElementFormat& format);
uint8_t SpacingUnits(const ElementFormat& format);
void SetSpacingTens(ElementFormat& format, uint8_t d);
void SetSpacingUnits(ElementFormat& format, uint8_t d);

bool HasCaps(uint8_t styleCode);
bool HasStyleB(uint8_t styleCode);
bool HasStyleU(uint8_t styleCode);
bool HasStyleY(uint8_t styleCode);
// Each adds one attribute to the format's style code and returns the previous code.
uint8_t AddCaps(ElementFormat& format);
uint8_t AddStyleB(ElementFormat& format);
uint8_t AddStyleU(ElementFormat& format);
uint8_t AddStyleY(ElementFormat& format);

// NameSuffixCode = 3 x extension (0..5, 6 none) + mark (0 none, 1 CONT'D, 2 MORE).
constexpr uint8_t PlainNameSuffix = 18;
uint8_t SuffixMark(uint8_t code);
uint8_t SuffixKind(uint8_t code);
void SetNameSuffixKind(uint8_t v);  // on CurrentElement
void SetContinuedMark(bool on, Element& element);

void ResetFormatCodes();

} // namespace qm
