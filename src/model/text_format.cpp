// Case conversion, the capitalisation of words, the ordering of names, decimal numbers and
// rounding.
#include "model/text_format.h"

#include "model/format_codes.h"

namespace qm {

// Converts and orders text byte by byte, taking capitals from UpperCaseOf so that single
// characters, names and whole texts agree on the accented letters. Nothing is kept between calls:
// CapitalizeWords and the two Decrease functions change the caller's own data, the others return a
// result. Unusable input gives a fixed value instead of an error, such as -1 from TextToInteger or
// 0 from RoundHalfUp.
char UpperChar(char c) { return UpperCaseOf(c); }
char LowerChar(char c) { return LowerCaseOf(c); }

std::string UpperText(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = UpperCaseOf(c);
    return out;
}

char FoldAccentedCapital(char ch)
{
    // Char may be signed, and without the cast these codes above 127 would then match no label.
    switch (static_cast<unsigned char>(ch)) {
    case 0x80:
        return 'C';
    case 0x8E:
    case 0x8F:
    case 0x92:
        return 'A';
    case 0x90:
        return 'E';
    case 0x99:
        return 'O';
    case 0x9A:
        return 'U';
    case 0xA5:
        return 'N';
    default:
        return ch;
    }
}

uint8_t DigitCount(uint16_t n) { return n < 10 ? 1 : n < 100 ? 2 : n < 1000 ? 3 : n < 10000 ? 4 : 5; }

PString<12> NumberText(int32_t n)
{
    char digits[12];
    int k = 0;
    // Widened before the sign is dropped, since -2147483648 has no positive counterpart in 32
    // bits.
    int64_t v = n < 0 ? -static_cast<int64_t>(n) : n;
    // Digits come out last first and are appended backwards below; testing at the end gives zero
    // its one digit.
    do {
        digits[k++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    PString<12> out;
    if (n < 0)
        out.Append('-');
    while (k)
        out.Append(digits[--k]);
    return out;
}

uint16_t RoundHalfUp(double x)
{
    if (x < 0)
        return 0;
    double whole = static_cast<double>(static_cast<uint32_t>(x));
    return static_cast<uint16_t>(x - whole < 0.5 ? whole : whole + 1);
}

bool IsSeparator(char c)
{
    switch (c) {
    case '\0': case ' ': case '!': case '"': case '$': case '\'': case '(': case ')':
    case ',': case '-': case '.': case ':': case ';': case '?':
        return true;
    default:
        return false;
    }
}

bool IsWholeWordAt(const char* t, uint16_t e, uint16_t n)
{
    bool starts = e == 0 || t[e - 1] == ' ' || (e > 1 && IsStyleSwitch(t[e - 1]) && t[e - 2] == ' ');
    char after = t[e + n];
    bool ends = IsSeparator(after) || (IsStyleSwitch(after) && IsSeparator(t[e + n + 1]));
    return starts && ends;
}

std::string_view WithoutOuterBlanks(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

PString<255> WordCapitals(std::string_view s)
{
    PString<255> out = UpperString(PString<255>(s));
    // Only A to Z is made small, so an accented capital inside a word stays; "O'NEIL" becomes
    // "O'neil", as only a blank starts a new word.
    for (int i = 1; i < out.Len; ++i)
        if (out[i] >= 'A' && out[i] <= 'Z' && out[i - 1] != ' ')
            out[i] = static_cast<char>(out[i] + 32);
    return out;
}

void CapitalizeWords(char* t)
{
    TextLower(t);
    t[0] = UpperChar(t[0]);
    uint16_t length = LengthOfText(t);
    for (uint16_t i = 1; i + 1 <= length; ++i) {
        // When a style switch follows the blank, the capital goes to the character behind the
        // switch.
        if (t[i] == ' ' || (t[i - 1] == ' ' && IsStyleSwitch(t[i])))
            t[i + 1] = UpperChar(t[i + 1]);
    }
}

bool StringAfter(std::string_view a, std::string_view b)
{
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return static_cast<unsigned char>(a[i]) > static_cast<unsigned char>(b[i]);
    // One text begins with the other: the longer comes after. Equal texts also give true, so
    // OrderPair swaps them without effect.
    return b.size() <= a.size();
}

int32_t TextToInteger(std::string_view s)
{
    size_t i = s.size() && (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size())
        return -1;
    int64_t value = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return -1;
        value = value * 10 + (s[i] - '0');
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is.
        if (value > INT32_MAX)
            return -1;
    }
    return static_cast<int32_t>(s[0] == '-' ? -value : value);
}

// Stops at 0 instead of wrapping: 3 less 5 gives 0, not 65534.
void DecreaseWord(uint16_t& v, uint16_t n) { v = v != 0 && v >= n ? static_cast<uint16_t>(v - n) : 0; }
void DecreaseByte(uint8_t& v, uint8_t n) { v = v != 0 && v >= n ? static_cast<uint8_t>(v - n) : 0; }

} // namespace qm
