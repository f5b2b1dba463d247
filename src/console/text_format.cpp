// Case conversion, decimal numbers and rounding.
#include "console/text_format.h"

namespace qm {

// Stateless helpers for characters and numbers; each result depends on the argument alone.
char UpperChar(char c) { return UpperCaseOf(c); }
char LowerChar(char c) { return LowerCaseOf(c); }

char FoldAccentedCapital(char ch)
{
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
    // Widened before negating, since 2147483648 does not fit in int32_t. The do loop gives 0 its
    // one digit, and the digits come out lowest first, so they are appended backwards.
    int64_t v = n < 0 ? -static_cast<int64_t>(n) : n;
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
    // The cast drops the fraction: 2.5 gives whole 2, the remainder 0.5 is not below a half, and
    // the result is 3.
    double whole = static_cast<double>(static_cast<uint32_t>(x));
    return static_cast<uint16_t>(x - whole < 0.5 ? whole : whole + 1);
}

} // namespace qm
