// The script's ignored words, with their keys in capitals.
#include "model/ignored_words.h"

#include <algorithm>
#include <set>

#include "model/text_strings.h"

namespace qm {

// Keeps each ignored word twice: as written in Words, and in capitals in Keys for lookups. Both
// are filled and cleared together, so they stay in step.
static std::vector<std::string> Words;
static std::set<std::string> Keys;

static std::string Key(const std::string& word)
{
    std::string key = word;
    for (char& c : key)
        c = UpperCaseOf(c);
    return key;
}

bool IsIgnoredWord(const std::string& word) { return Keys.count(Key(word)) != 0; }

void IgnoreWord(const std::string& word)
{
    // The insertion fails for a key already present, so after "Paris" a later "PARIS" is dropped.
    if (Keys.insert(Key(word)).second)
        Words.push_back(word);
}

std::vector<std::string> IgnoredWords()
{
    std::vector<std::string> sorted = Words;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

void SetIgnoredWords(const std::vector<std::string>& words)
{
    Words.clear();
    Keys.clear();
    for (const std::string& w : words)
        IgnoreWord(w);
}

} // namespace qm
