// The character names of the script, filed in 26 lists by initial letter.
#pragma once
#include <cstdint>

#include "model/pstring.h"

namespace qm {

struct NameNode {
    char* Text;  // heap copy of the name in capitals, or null while the letter has no names
    NameNode* Next;
};

// The name lists and the suggestion, each field with its start-up value; ResetCharacterNames
// assigns a fresh record.
struct CharacterNamesState {
    // The first node of each letter 'A'..'Z'; it always exists while the program runs.
    NameNode* NameHeads[26] = {};
    NameNode* SuggestedName = nullptr;  // known name suggested for the Character Name being typed
    PString<55> SuggestedPrefix;        // the typed text it was found for
};
extern CharacterNamesState gCharacterNames;

// The fields by their own names, bound at compile time: a read is a read of the field itself.
inline constexpr NameNode* (&NameHeads)[26] = gCharacterNames.NameHeads;
inline constexpr NameNode*& SuggestedName = gCharacterNames.SuggestedName;
inline constexpr PString<55>& SuggestedPrefix = gCharacterNames.SuggestedPrefix;

void AddCharacterName(char letter, const PString<80>& key);
void RebuildNameList();
void SortNames();
bool ListNames(bool warnIfEmpty);

void ResetCharacterNames();

} // namespace qm
