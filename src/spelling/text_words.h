// The words of an element's text as the spelling check sees them: runs of letters, with the
// apostrophes and hyphens between letters that contractions and compounds carry, and with the
// style switches, revision marks and soft hyphens inside a word passed over, so that a
// half-bold word is one word. Words that hold a digit (scene numbers, "12A") are not words.
#pragma once
#include <cstdint>
#include <string>

namespace qm {

struct TextWord {
    uint16_t From = 0;  // index of the word's first character in the text
    uint16_t To = 0;    // index after its last character
    std::string Text;   // its characters without the marker bytes, code page 437
};

// A code page 437 letter (a-z, A-Z and the accented letters).
bool IsWordLetter(char c);

// Finds the next word of text at or after index from; false when there is none.
bool NextTextWord(const char* text, uint16_t from, TextWord& word);

// The word the index lies in or touches at its end; false when there is none.
bool TextWordAt(const char* text, uint16_t index, TextWord& word);

// Puts replacement in the place of the word in text (of capacity bytes), keeping every marker
// byte inside the word after as many letters as stood before it; false when it does not fit.
bool ReplaceTextWord(char* text, uint16_t capacity, const TextWord& word, const std::string& replacement);

} // namespace qm
