// NUL-terminated texts and their heap copies.
#include "model/text_strings.h"

#include "model/text_format.h"
#include "model/trace_codes.h"
#include "platform/heap.h"

namespace qm {

// Measures, copies, compares and searches NUL-terminated texts, and manages heap copies of them.
// LengthOfText and the functions built on it count in 16 bits and stop at MaxScan. AllocStr makes
// a copy and notes it in RecentTexts, IsRecentText answers from that record, and DisposeStr gives
// a copy back and clears the caller's pointer. AllocStr returns null for an empty text as well as
// when no copy could be made.
uint8_t TraceCode = 0;

// One less than the largest 16-bit value, so a length plus its NUL still fits in a uint16_t.
static constexpr uint16_t MaxScan = 65534;

static unsigned char Byte(const char* p) { return static_cast<unsigned char>(*p); }

uint16_t LengthOfText(const char* s)
{
    uint16_t n = 0;
    while (n < MaxScan && s[n])
        ++n;
    return n;
}

uint16_t TrimmedLength(const char* s)
{
    uint16_t n = LengthOfText(s);
    while (n > 0 && s[n - 1] == ' ')
        --n;
    return n;
}

char* TextEnd(char* s) { return s + LengthOfText(s); }

char* TextCopy(char* dest, const char* src)
{
    if (!src) {
        dest[0] = '\0';
        return dest;
    }
    uint16_t i = 0;
    // The byte is copied before it is tested, so the NUL of a shorter text goes across with it.
    do {
        dest[i] = src[i];
    } while (src[i++] && i < MaxScan);
    return dest;
}

// Copies at most n characters and then adds the NUL, so dest needs room for n + 1 bytes. A null
// src gives an empty text.
char* TextCopyMax(char* dest, const char* src, uint16_t n)
{
    uint16_t i = 0;
    if (src)
        for (; i < n && src[i]; ++i)
            dest[i] = src[i];
    dest[i] = '\0';
    return dest;
}

char* TextAppend(char* dest, const char* src)
{
    TextCopy(TextEnd(dest), src);
    return dest;
}

// Folds a to z only, unlike UpperCaseOf: the comparisons without case still tell 0x82 from its
// capital 0x90.
static unsigned char FoldAZ(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c; }

static int16_t Compare(const char* a, const char* b, uint32_t n, bool fold)
{
    for (uint32_t i = 0; i < n; ++i) {
        unsigned char x = Byte(a + i), y = Byte(b + i);
        if (fold) {
            x = FoldAZ(x);
            y = FoldAZ(y);
        }
        // The result is the difference of the first unequal bytes, taken unsigned so that accented
        // letters sort after the plain ones: "A" against "C" gives -2.
        if (x != y)
            return static_cast<int16_t>(x - y);
        if (y == 0)
            return 0;
    }
    return 0;
}

int16_t TextCompare(const char* a, const char* b) { return Compare(a, b, MaxScan, false); }
int16_t TextCompareNoCase(const char* a, const char* b) { return Compare(a, b, MaxScan, true); }
int16_t TextCompareMax(const char* a, const char* b, uint16_t n) { return Compare(a, b, n, false); }
int16_t TextCompareMaxNoCase(const char* a, const char* b, uint16_t n) { return Compare(a, b, n, true); }

const char* TextFindChar(const char* s, char c)
{
    for (uint16_t i = 0; i < MaxScan; ++i) {
        // Tested before the end of the text, so a search for NUL finds the terminator.
        if (s[i] == c)
            return s + i;
        if (!s[i])
            return nullptr;
    }
    return nullptr;
}

const char* TextFind(const char* s, const char* p)
{
    uint16_t n = LengthOfText(p), m = LengthOfText(s);
    // An empty pattern is never found, not even at the start.
    if (n == 0 || n > m)
        return nullptr;
    // Comparing just n characters lets a match end inside s; the bound keeps the whole pattern
    // within the text.
    for (uint16_t i = 0; i + n <= m; ++i)
        if (Compare(s + i, p, n, false) == 0)
            return s + i;
    return nullptr;
}

// The case pairs of code page 437: small letter, capital.
static constexpr unsigned char CasePairs[][2] = {
    {0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E}, {0x86, 0x8F}, {0x87, 0x80}, {0x91, 0x92}, {0x94, 0x99}, {0xA4, 0xA5},
};

char UpperCaseOf(char ch)
{
    unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 32);
    // A code without a pair in the table comes back unchanged.
    for (auto& pair : CasePairs)
        if (c == pair[0])
            return static_cast<char>(pair[1]);
    return ch;
}

char LowerCaseOf(char ch)
{
    unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c + 32);
    for (auto& pair : CasePairs)
        if (c == pair[1])
            return static_cast<char>(pair[0]);
    return ch;
}

char* TextUpper(char* s)
{
    for (char* p = s; *p; ++p)
        *p = UpperCaseOf(*p);
    return s;
}

char* TextLower(char* s)
{
    for (char* p = s; *p; ++p)
        *p = LowerCaseOf(*p);
    return s;
}

PString<255> ShortFromText(const char* s)
{
    PString<255> out;
    // Stops at 254 characters, one fewer than the string can hold; the rest of a longer text is
    // dropped.
    for (uint16_t i = 0; i < 254 && s[i]; ++i)
        out.Append(s[i]);
    return out;
}

int16_t TextCompareShortView(const char* t, const char* sData, uint8_t sLen, bool exact)
{
    // Room for the longest view, 255 characters, and its NUL. When the heap is out the answer is
    // -1, which a caller cannot tell from t sorting first.
    char* buffer = static_cast<char*>(HeapAlloc(256));
    if (!buffer)
        return -1;
    std::memcpy(buffer, sData, sLen);
    buffer[sLen] = '\0';
    int16_t result = exact ? TextCompare(t, buffer) : TextCompareNoCase(t, buffer);
    HeapFree(buffer, 256);
    return result;
}

char* AllocStr(const char* s)
{
    if (!s || !s[0])
        return nullptr;
    uint32_t n = LengthOfText(s) + 1u;
    // Rounds the size, NUL included, up to a multiple of 8: "MARY" needs 5 bytes and takes 8. The
    // longest text that still fits has 65527 characters, in 65528 bytes.
    if (n % 8)
        n += 8 - n % 8;
    // A heap block is at most 65535 bytes; a longer text has no copy rather than a truncated one.
    if (n > 0xFFFF)
        return nullptr;
    char* block = static_cast<char*>(HeapAlloc(static_cast<uint16_t>(n)));
    if (!block)
        return nullptr;
    if (RecentTextCount < RecentTextsKept)
        RecentTexts[RecentTextCount] = block;
    // Counts on after the array is full, which is how IsRecentText learns that some blocks were
    // not noted.
    ++RecentTextCount;
    return TextCopy(block, s);
}

const char* RecentTexts[RecentTextsKept];
uint32_t RecentTextCount = 0;

bool IsRecentText(const char* text)
{
    // With blocks missing from the record, any text might be recent, so the answer is true for all
    // of them.
    if (RecentTextCount > RecentTextsKept)
        return true;
    for (uint32_t i = 0; i < RecentTextCount; ++i)
        if (RecentTexts[i] == text)
            return true;
    return false;
}

void (*ReleaseRefusedHook)() = nullptr;

void DisposeStr(char*& ref)
{
    if (!ref || !ref[0]) {
        ref = nullptr;
        return;
    }
    // A text that starts with a control code is not freed unless TraceCode allows it; the hook,
    // when set, is told instead. The caller's pointer becomes null either way.
    if (Byte(ref) >= 32 || TraceCode == Trace::ReleaseUnchecked) {
        HeapFree(ref, static_cast<uint16_t>(LengthOfText(ref) + 1));
    } else if (ReleaseRefusedHook) {
        ReleaseRefusedHook();
    }
    ref = nullptr;
}

} // namespace qm
