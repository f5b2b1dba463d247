// Pagination's own wrap of an element's text: where each page line begins and where each
// sentence ends, so that page breaking can count lines and choose split points.
#include "pagination/pagination_wrap.h"

#include <bit>
#include <cstring>
#include <string_view>

#include "model/dual_dialogue.h"
#include "model/format_codes.h"
#include "model/page_rules.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "pagination/transition_margin.h"

namespace qm {

WrapState gWrap;

// ---- sentence ends ----

static bool IsQuote(char c) { return c == '"' || c == '\''; }

// "MR", "MS", "DR" before a period: the first letter exactly as written, the second folded.
static bool IsTwoLetterHonorific(const char* t, int i)
{
    if (i < 2 || (t[i - 2] != 'M' && t[i - 2] != 'D'))
        return false;
    char second = UpperChar(t[i - 1]);
    return second == 'R' || (t[i - 2] == 'M' && second == 'S');
}

// "MRS", "DRS" before a period.
static bool IsThreeLetterHonorific(const char* t, int i)
{
    if (i < 3 || (t[i - 3] != 'M' && t[i - 3] != 'D'))
        return false;
    return UpperChar(t[i - 2]) == 'R' && UpperChar(t[i - 1]) == 'S';
}

static void RecordSentenceEnd(int index)
{
    if (SentenceCount < MaxSentenceEnds)
        SentenceEnds[++SentenceCount] = static_cast<uint16_t>(index);
}

// What the one scan over a text looks for: sentence punctuation and marker bytes.
enum : uint8_t { PlainByte = 0, PunctuationByte = 1, MarkerClass = 2 };

static constexpr struct ByteClasses {
    uint8_t of[256] = {};
    constexpr ByteClasses()
    {
        of[static_cast<unsigned char>('.')] = of[static_cast<unsigned char>('!')] = of[static_cast<unsigned char>('?')] =
            PunctuationByte;
        for (unsigned char c : {'*', '~', '\xF0', '\xF2', '\xF3', '\xF4', '\xF5', '\xF7'})
            of[c] = MarkerClass;
    }
} Classes;

// Whether the punctuation mark at i (i >= 1) ends a sentence by the classic rules.
static bool EndsSentence(const char* t, int i)
{
    char after = t[i + 1];
    if (after != ' ' && !IsQuote(after))
        return false;
    return t[i] != '.' || (!IsTwoLetterHonorific(t, i) && !IsThreeLetterHonorific(t, i));
}

// The words after which a period ends no sentence by the industry's rules, in any letter case.
static constexpr std::string_view Abbreviations[] = {"MR",  "MRS", "MS",  "DR",   "ST",  "JR",   "SR",  "LT",
                                                     "SGT", "CAPT", "COL", "GEN", "PROF", "REV", "VS", "ETC"};

// The word that ends with the period at i (it begins after a blank or at the text's start) is
// an abbreviation, or a single capital letter: an initial.
static bool IsAbbreviation(const char* t, int i)
{
    int start = i;
    while (start > 0 && t[start - 1] != ' ')
        --start;
    size_t length = static_cast<size_t>(i - start);
    if (length == 1)
        return t[start] >= 'A' && t[start] <= 'Z';
    for (std::string_view a : Abbreviations) {
        if (a.size() != length)
            continue;
        size_t k = 0;
        while (k < length && UpperChar(t[start + static_cast<int>(k)]) == a[k])
            ++k;
        if (k == length)
            return true;
    }
    return false;
}

// The industry's sentence end at the punctuation mark at i: the closing quotes and parentheses
// after it belong to the sentence, and a blank must follow them. The index of the sentence's
// last character, or -1.
static int IndustrySentenceEnd(const char* t, int i)
{
    int last = i;
    while (IsQuote(t[last + 1]) || t[last + 1] == ')')
        ++last;
    if (t[last + 1] != ' ' || (t[i] == '.' && IsAbbreviation(t, i)))
        return -1;
    return last;
}

namespace {
struct TextScan {
    int length;
    bool hasMarkers;
    bool industry;  // sentence ends by the industry's rules
};
} // namespace

// The bytes of x that the scan looks for ('.', '!', '?', '*', '~' and F0h..FFh, where the style
// switches lie), as the top bit of each such byte; plain prose is passed over a word at a time.
static uint64_t BytesThatMatter(uint64_t x)
{
    constexpr uint64_t ones = 0x0101010101010101ull, lows = 0x7F7F7F7F7F7F7F7Full;
    auto zeroBytes = [](uint64_t v) { return ~(((v & lows) + lows) | v | lows); };
    auto bytesEqual = [&](unsigned char c) { return zeroBytes(x ^ (ones * c)); };
    return bytesEqual('.') | bytesEqual('!') | bytesEqual('?') | bytesEqual('*') | bytesEqual('~') |
           zeroBytes((x & (ones * 0xF0)) ^ (ones * 0xF0));
}

static void ScanByte(const char* t, int i, TextScan& scan)
{
    uint8_t kind = Classes.of[static_cast<unsigned char>(t[i])];
    if (kind == MarkerClass)
        scan.hasMarkers = true;
    else if (kind == PunctuationByte && i >= 1 && scan.industry) {
        int end = IndustrySentenceEnd(t, i);
        if (end >= 0)
            RecordSentenceEnd(end);
    } else if (kind == PunctuationByte && i >= 1 && EndsSentence(t, i))
        RecordSentenceEnd(IsQuote(t[i + 1]) ? i + 1 : i);  // a closing quote belongs to the sentence
}

// One pass over the text: its length, whether it holds marker bytes, and its sentence ends.
static TextScan ScanText(const char* t)
{
    TextScan scan{static_cast<int>(std::strlen(t)), false, IndustryPaging()};
    int i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= scan.length; i += 8) {
            uint64_t word;
            std::memcpy(&word, t + i, sizeof word);
            for (uint64_t found = BytesThatMatter(word); found; found &= found - 1)
                ScanByte(t, i + std::countr_zero(found) / 8, scan);
        }
    }
    for (; i < scan.length; ++i)
        ScanByte(t, i, scan);
    return scan;
}

// ---- lines ----

// Where a line may end when searching forward past a break (and after it).
static bool IsBreakChar(char c) { return c == ' ' || c == '-' || c == '~'; }

static void RecordLineBreak(int index)
{
    if (WrapLineCount <= MaxWrapLines)
        WrapBreaks[WrapLineCount] = static_cast<uint16_t>(index);
    if (WrapLineCount < 0xFFFF)
        ++WrapLineCount;
}

// The index of the last character of the line that begins at start (which is not the last line).
static int LineEnd(const char* t, int length, bool hasMarkers, int start, int width, char extraBreak)
{
    int markers = 0;
    if (hasMarkers)
        for (int i = start; i <= start + width; ++i)
            markers += Classes.of[static_cast<unsigned char>(t[i])] == MarkerClass;
    int p = start + width + markers;
    auto isBackBreak = [&](char c) { return IsBreakChar(c) || (extraBreak && c == extraBreak); };
    if (p < length) {
        while (p > 0 && !isBackBreak(t[p]))
            --p;
        // A word with no break inside the line is cut at the margin.
        bool found = p >= start && isBackBreak(t[p]);
        if (!found || p < start + width - 4 + markers) {
            int b = found ? p : start + width + markers - 1;
            int q = b + 1;
            while (t[q] && !IsBreakChar(t[q]))
                ++q;
            p = q - markers > start + width + gSettings.MaxOverhang ? b : q;
        }
    }
    // Spaces and hyphens after the break stay at the end of the line.
    while (p + 1 < length && IsBreakChar(t[p + 1]))
        ++p;
    return p;
}

static void WrapLines(const char* t, int length, bool hasMarkers, int width, char extraBreak)
{
    int start = 0;
    for (;;) {
        if (start + width > length) {
            RecordLineBreak(length + 1);
            return;
        }
        int p = LineEnd(t, length, hasMarkers, start, width, extraBreak);
        start = p + 1;
        if (start >= length) {
            RecordLineBreak(length + 1);
            return;
        }
        RecordLineBreak(start);
    }
}

void WrapForPagination(Element& e)
{
    // A pair's columns are narrower than its formats; a transition is wrapped where its text
    // places it, whatever margin it was last drawn at.
    TextMargins margins = LaidOutMargins(e);
    int left = margins.Left;
    if (e.Format.Type == Type::Transition && e.Text)
        left = PlaceTransition(e.Format, TrimmedLength(e.Text)).LeftMargin;
    int width = margins.Right - left + 1;
    if (width < 1)
        width = 1;
    WrapLineCount = 1;  // counts one ahead while the lines are recorded
    SentenceCount = 0;
    WrapBreaks[0] = 0;
    if (!e.Text) {
        WrapLineCount = 0;
        return;
    }
    TextScan scan = ScanText(e.Text);
    int length = scan.length;
    char extraBreak = e.Format.Type == Type::Parenthetical ? gSettings.ContdCloser : '\0';
    WrapLines(e.Text, length, scan.hasMarkers, width, extraBreak);
    --WrapLineCount;
    if (WrapLineCount > MaxWrapLines)
        WrapBreaks[MaxWrapLines] = static_cast<uint16_t>(length + 1);
}

uint16_t WrapBreakAt(uint16_t k)
{
    uint16_t stored = WrapLineCount < MaxWrapLines ? WrapLineCount : MaxWrapLines;
    return WrapBreaks[k < stored ? k : stored];
}

void SetLineCount(Element& e)
{
    uint32_t spacing = SpacingUnits(e.Format);
    uint32_t lines = spacing <= 1 ? WrapLineCount : WrapLineCount * spacing - 1;
    if (WrapLineCount == 0 || lines < 1)
        lines = 1;  // an element always takes at least one row
    e.LineCount = static_cast<uint8_t>(lines > 255 ? 255 : lines);
}

void ResetPaginationWrap() { gWrap = {}; }

} // namespace qm
