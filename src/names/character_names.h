// The character names of the script, filed in 26 lists by initial letter.
#pragma once
#include <cstdint>

#include "model/pstring.h"

namespace qm {

struct NameNode {
    char* Text;  // heap copy of the name in capitals, or null while the letter has no names
    NameNode* Next;
};

// The first node of each letter 'A'..'Z'; it always exists while the program runs.
extern NameNode* NameHeads[26];

extern NameNode* SuggestedName;      // known name suggested for the Character Name being typed
extern PString<55> SuggestedPrefix;  // the typed text it was found for

void AddCharacterName(char letter, const PString<80>& key);
void RebuildNameList();
void SortNames();
bool ListNames(bool warnIfEmpty);

void ResetCharacterNames();

} // namespace qm
