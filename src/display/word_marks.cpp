// The marked words of the element being drawn.
#include "display/word_marks.h"

namespace qm {

WordMark WordMarks[MaxWordMarks];
uint8_t WordMarkCount = 0;

const WordMark* WordMarkAt(uint16_t index)
{
    for (uint8_t i = 0; i < WordMarkCount; ++i)
        if (index >= WordMarks[i].From && index < WordMarks[i].To)
            return &WordMarks[i];
    return nullptr;
}

void AddWordMark(uint16_t from, uint16_t to)
{
    if (WordMarkCount < MaxWordMarks)
        WordMarks[WordMarkCount++] = {from, to};
}

} // namespace qm
