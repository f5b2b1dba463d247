// The writer's own words: the personal dictionary that "Add to dictionary" writes, kept for every
// script in $XDG_DATA_HOME/quillmark/words (one UTF-8 word a line). Words are found without regard
// to the case of their letters.
#pragma once
#include <string>

namespace qm {

// The file of the writer's words: $XDG_DATA_HOME/quillmark/words, else ~/.local/share/quillmark/words.
std::string WritersWordsPath();
// The word (code page 437) is one of the writer's words; the file is read at the first question.
bool IsWritersWord(const std::string& word);
// Adds the word and writes the file anew (atomically); false, with the writer told why, when it
// cannot be written (the word then holds for this session only).
bool AddWritersWord(const std::string& word);

void ResetWritersWords();

} // namespace qm
