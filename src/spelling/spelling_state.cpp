// Putting the spelling back to its start-up state.
#include "model/ignored_words.h"
#include "spelling/dictionary.h"
#include "spelling/live_marking.h"
#include "spelling/screenplay_words.h"
#include "spelling/spell_check.h"
#include "spelling/spelling.h"
#include "spelling/writers_words.h"

namespace qm {

void ResetSpellingState()
{
    ResetDictionaryState();
    ResetLiveMarking();
    ResetScreenplayWords();
    ResetSpellCheckState();
    ResetWritersWords();
    SetIgnoredWords({});
}

} // namespace qm
