// Putting the spelling back to its start-up state.
#include "spelling/dictionary.h"
#include "spelling/screenplay_words.h"
#include "spelling/spell_check.h"
#include "spelling/spelling.h"
#include "spelling/word_lists.h"

namespace qm {

void ResetSpellingState()
{
    ResetDictionaryState();
    ResetScreenplayWords();
    ResetSpellCheckState();
    ResetWordLists();
}

} // namespace qm
