// Text and number formatting: case conversion for code page 437, the capitalisation of words,
// the ordering of names, decimal numbers and the rounding used for centring.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "model/pstring.h"
#include "model/text_strings.h"

namespace qm {

char UpperChar(char c);
char LowerChar(char c);
template <int N>
PString<N> UpperString(PString<N> s)
{
    for (int i = 0; i < s.Len; ++i)
        s[i] = UpperCaseOf(s[i]);
    return s;
}
template <int N>
PString<N> LowerString(PString<N> s)
{
    for (int i = 0; i < s.Len; ++i)
        s[i] = LowerCaseOf(s[i]);
    return s;
}
// A code page 437 text in capitals.
std::string UpperText(std::string_view text);
// The plain capital an accented capital stands for in the name lists (0x80 'C', 0x8E 'A', ...).
char FoldAccentedCapital(char c);

// The separators of the sentence rules: NUL, blank and the punctuation that can end a word.
bool IsSeparator(char c);
// True when the n characters at index e of t stand as a whole word: after the start of the text,
// a blank, or a blank and a style switch; before a separator or a style switch and a separator.
bool IsWholeWordAt(const char* t, uint16_t e, uint16_t n);

// The text without the blanks at its start and its end.
std::string_view WithoutOuterBlanks(std::string_view s);
PString<255> WordCapitals(std::string_view s);
void CapitalizeWords(char* t);
bool StringAfter(std::string_view a, std::string_view b);
template <int N>
void OrderPair(PString<N>& a, PString<N>& b, PString<N>& work)
{
    if (StringAfter(a.View(), b.View())) {
        work = a;
        a = b;
        b = work;
    }
}
uint8_t DigitCount(uint16_t n);
PString<12> NumberText(int32_t n);
int32_t TextToInteger(std::string_view s);
uint16_t RoundHalfUp(double x);
void DecreaseWord(uint16_t& v, uint16_t n);
void DecreaseByte(uint8_t& v, uint8_t n);

} // namespace qm
