// The words the spelling check ignores in this script ("Ignore all"), kept with the script in its
// file. Words are kept as the writer wrote them and found without regard to the case of their
// letters.
#pragma once
#include <string>
#include <vector>

namespace qm {

bool IsIgnoredWord(const std::string& word);
void IgnoreWord(const std::string& word);
// The ignored words in the order the script file writes them (sorted).
std::vector<std::string> IgnoredWords();
// Replaces them all (a script opened or started).
void SetIgnoredWords(const std::vector<std::string>& words);

} // namespace qm
