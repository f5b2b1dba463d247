// The dictionary the spelling check asks: a Hunspell dictionary found by its name (the
// spelling_dictionary setting, "en_US" unless the writer chose another) in the directories of
// DICPATH and the system's dictionary directories. It is loaded when it is first needed, not at
// start-up. Words go in and suggestions come out in code page 437, converted to and from the
// dictionary's own encoding.
#pragma once
#include <string>
#include <vector>

namespace qm {

// Loads the dictionary when it is not loaded yet; false when it cannot be (DictionaryProblem
// then says why, in lines the message box can show).
bool DictionaryReady();
// Why the dictionary could not be loaded, one line of at most 65 characters each.
const std::vector<std::string>& DictionaryProblem();
// The dictionary knows the word (code page 437); false when no dictionary is loaded.
bool DictionaryKnows(const std::string& word);
// The answer the dictionary gave about the word before, without asking it: false when it was
// never asked (or no dictionary is loaded).
bool KnownAnswer(const std::string& word, bool& known);
// A dictionary is loaded.
bool DictionaryLoaded();
// The dictionary's suggestions for the word, best first, those that code page 437 can show.
std::vector<std::string> DictionarySuggestions(const std::string& word);

// The directories searched for NAME.aff and NAME.dic, in order.
std::vector<std::string> DictionaryDirectories();

// Unloads the dictionary; the next question loads it again.
void ResetDictionaryState();

} // namespace qm
