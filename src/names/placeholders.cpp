// Name-list routines that are not built yet: each does the least that keeps the program whole.
#include "names/character_names.h"

namespace qm {

NameNode* NameHeads[26] = {};

void AddCharacterName(char, const PString<80>&) {}
void RebuildNameList() {}
void SortNames() {}
bool ListNames(bool) { return false; }
void ResetCharacterNames()
{
    for (auto& head : NameHeads)
        head = nullptr;
}

} // namespace qm
