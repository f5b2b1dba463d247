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

// The results of the latest WrapForPagination.
extern uint16_t WrapLineCount;                    // wrapped lines of the text; 0 without text
extern uint16_t WrapBreaks[MaxWrapLines + 1];     // entry k: first index of line k + 1; entry 0 is 0
extern uint16_t SentenceCount;                    // entries in SentenceEnds
extern uint16_t SentenceEnds[MaxSentenceEnds + 1];  // entries 1..SentenceCount: last index of a sentence

void WrapForPagination(Element& e);
void SetLineCount(Element& e);
// WrapBreaks[k], or the end of the text (length + 1) for k past the last stored line.
uint16_t WrapBreakAt(uint16_t k);

void ResetPaginationWrap();

} // namespace qm
