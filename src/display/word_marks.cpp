// The marked words of the element being drawn.
#include "display/word_marks.h"

#include <cstring>

#include "model/script_list.h"

namespace qm {

WordMark WordMarks[MaxWordMarks];
FoundText FoundMatch;

const WordMark* WordMarkAt(uint16_t index)
{
    // The checked word comes first when a misspelled word's mark covers it too.
    const WordMark* found = nullptr;
    for (uint8_t i = 0; i < WordMarkCount; ++i)
        if (index >= WordMarks[i].From && index < WordMarks[i].To && (!found || WordMarks[i].Checked))
            found = &WordMarks[i];
    return found;
}

void AddWordMark(uint16_t from, uint16_t to, bool checked)
{
    if (WordMarkCount < MaxWordMarks)
        WordMarks[WordMarkCount++] = {from, to, checked};
}

void MarkFoundText()
{
    if (FoundMatch.At == CurrentElement && CursorPos == FoundMatch.From && FoundMatch.From < FoundMatch.To &&
        FoundMatch.To <= std::strlen(EditLine))
        AddWordMark(FoundMatch.From, FoundMatch.To, true);
}

} // namespace qm
