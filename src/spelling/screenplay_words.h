// The words every screenplay has, which the spelling check never flags: the character names of
// the script's name lists and the writer's standing names, the scene openers and times of day,
// the transitions, the shot openers, the act keywords, the name extensions and the
// continuation texts.
#pragma once
#include <string>

namespace qm {

// Collects the words afresh from the settings and the script's names (the name lists are
// rebuilt from the script first); true when they differ from the words collected before.
bool GatherScreenplayWords();
// The word (code page 437, any case) is one of them.
bool IsScreenplayWord(const std::string& word);

void ResetScreenplayWords();

} // namespace qm
