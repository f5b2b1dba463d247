// Pagination's own wrap of an element's text: where each page line begins and where each
// sentence ends, so that page breaking can count lines and choose split points.
#include "pagination/pagination_wrap.h"

#include "console/text_format.h"
#include "model/format_codes.h"
#include "model/settings.h"
#include "model/text_strings.h"

namespace qm {

uint16_t WrapLineCount = 0;
uint16_t WrapBreaks[MaxWrapLines + 1];
uint16_t SentenceCount = 0;
uint16_t SentenceEnds[MaxSentenceEnds + 1];

// ---- sentence ends ----

static bool IsQuote(char c) { return c == '"' || c == '\''; }

// "MR", "MS", "DR" before a period: the first letter exactly as written, the second folded.
static bool IsTwoLetterHonorific(const char* t, int i)
{
    if (i < 2)
        return false;
    char first = t[i - 2], second = UpperChar(t[i - 1]);
    return (first == 'M' && (second == 'R' || second == 'S')) || (first == 'D' && second == 'R');
}

// "MRS", "DRS" before a period.
static bool IsThreeLetterHonorific(const char* t, int i)
{
    if (i < 3)
        return false;
    return (t[i - 3] == 'M' || t[i - 3] == 'D') && UpperChar(t[i - 2]) == 'R' && UpperChar(t[i - 1]) == 'S';
}

static void RecordSentenceEnd(int index)
{
    if (SentenceCount < MaxSentenceEnds)
        SentenceEnds[++SentenceCount] = static_cast<uint16_t>(index);
}

static void FindSentenceEnds(const char* t, int length)
{
    for (int i = 1; i < length; ++i) {
        char c = t[i], after = t[i + 1];
        if ((c != '!' && c != '.' && c != '?') || (after != ' ' && !IsQuote(after)))
            continue;
        if (c == '.' && (IsTwoLetterHonorific(t, i) || IsThreeLetterHonorific(t, i)))
            continue;
        if (IsQuote(after))
            ++i;  // the closing quote belongs to the sentence
        RecordSentenceEnd(i);
    }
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
static int LineEnd(const char* t, int length, int start, int width, char extraBreak)
{
    int markers = 0;
    for (int i = start; i <= start + width; ++i)
        markers += IsMarkerByte(t[i]);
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

static void WrapLines(const char* t, int length, int width, char extraBreak)
{
    int start = 0;
    for (;;) {
        if (start + width > length) {
            RecordLineBreak(length + 1);
            return;
        }
        int p = LineEnd(t, length, start, width, extraBreak);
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
    int width = e.Format.RightMargin - e.Format.LeftMargin + 1;
    if (width < 1)
        width = 1;
    WrapLineCount = 1;  // counts one ahead while the lines are recorded
    SentenceCount = 0;
    WrapBreaks[0] = 0;
    if (!e.Text) {
        WrapLineCount = 0;
        return;
    }
    int length = LengthOfText(e.Text);
    FindSentenceEnds(e.Text, length);
    char extraBreak = e.Format.Type == Type::Parenthetical ? gSettings.ContdCloser : '\0';
    WrapLines(e.Text, length, width, extraBreak);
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

} // namespace qm
