// Wrapping an element's text into page lines, with sentence ends, for pagination.
#pragma once
#include <cstdint>

#include "model/element.h"

namespace qm {

// The tables hold this many lines and sentence ends. A text that needs more lines keeps its
// true count in WrapLineCount, and its last stored line reaches to the end of the text; sentence
// ends beyond the table are not recorded (the text may still be split at the earlier ones).
constexpr uint16_t MaxWrapLines = 75;
constexpr uint16_t MaxSentenceEnds = 500;

// The results of the latest WrapForPagination, each field with its start-up value;
// ResetPaginationWrap assigns a fresh record.
struct WrapState {
    uint16_t WrapLineCount = 0;                          // wrapped lines of the text; 0 without text
    uint16_t WrapBreaks[MaxWrapLines + 1] = {};          // entry k: first index of line k + 1; entry 0 is 0
    uint16_t SentenceCount = 0;                          // entries in SentenceEnds
    uint16_t SentenceEnds[MaxSentenceEnds + 1] = {};     // entries 1..SentenceCount: last index of a sentence
};
extern WrapState gWrap;

// The fields by their own names, bound at compile time: a read is a read of the field itself.
inline constexpr uint16_t& WrapLineCount = gWrap.WrapLineCount;
inline constexpr uint16_t (&WrapBreaks)[MaxWrapLines + 1] = gWrap.WrapBreaks;
inline constexpr uint16_t& SentenceCount = gWrap.SentenceCount;
inline constexpr uint16_t (&SentenceEnds)[MaxSentenceEnds + 1] = gWrap.SentenceEnds;

void WrapForPagination(Element& e);
void SetLineCount(Element& e);
// WrapBreaks[k], or the end of the text (length + 1) for k past the last stored line.
uint16_t WrapBreakAt(uint16_t k);

void ResetPaginationWrap();

} // namespace qm
