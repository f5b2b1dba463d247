// Words the script window shows marked: the word the spelling check stands on, and misspelled
// words while live marking is on. The marks are ranges of the element being drawn, found for
// each element just before its lines are drawn (FindWordMarks, a routine of the spelling).
#pragma once
#include <cstdint>

#include "display/display_state.h"
#include "model/element.h"

namespace qm {

struct WordMark {
    uint16_t From;  // index of the word's first character in EditLine
    uint16_t To;    // index after its last character
    bool Checked;   // the word the spelling check stands on (else a misspelled word)
};

constexpr int MaxWordMarks = 128;
extern WordMark WordMarks[MaxWordMarks];  // the marks of the element being drawn, WordMarkCount of them

// The text a find stands on: marked in the window while the cursor is at its start.
struct FoundText {
    const Element* At = nullptr;
    uint16_t From = 0, To = 0;
};
extern FoundText FoundMatch;
// Adds the found text's mark when it lies in the current element with the cursor at its start.
void MarkFoundText();

// The mark the index lies in, or null.
const WordMark* WordMarkAt(uint16_t index);
// Adds a mark for the element being drawn; marks past the last place are dropped.
void AddWordMark(uint16_t from, uint16_t to, bool checked);

} // namespace qm
