// The writer's own words: the personal dictionary that "Add to dictionary" writes, kept for every
// script in $XDG_DATA_HOME/quillmark/words (one UTF-8 word a line), and the words "Ignore all"
// passes over in one script, which the script file keeps with it. Both compare words without
// regard to the case of their letters.
#pragma once
#include <string>
#include <vector>

namespace qm {

// ---- the writer's dictionary ----
// The file of the writer's words: $XDG_DATA_HOME/quillmark/words, else ~/.local/share/quillmark/words.
std::string WritersWordsPath();
// The word (code page 437) is one of the writer's words; the file is read at the first question.
bool IsWritersWord(const std::string& word);
// Adds the word and writes the file anew (atomically); false, with the writer told why, when it
// cannot be written (the word then holds for this session only).
bool AddWritersWord(const std::string& word);

// ---- the script's ignored words ----
bool IsIgnoredWord(const std::string& word);
void IgnoreWord(const std::string& word);
// The ignored words in the order the script file writes them (sorted), and replacing them all
// (opening a script).
std::vector<std::string> IgnoredWords();
void SetIgnoredWords(const std::vector<std::string>& words);

void ResetWordLists();

} // namespace qm
