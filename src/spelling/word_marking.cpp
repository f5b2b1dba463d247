// The marks the spelling gives the script window: the word the check stands on, and the
// misspelled words while live marking is on.
#include <cstring>

#include "display/word_marks.h"
#include "features/feature_calls.h"
#include "model/script_list.h"
#include "spelling/live_marking.h"
#include "spelling/spell_check.h"

namespace qm {

void FindWordMarks()
{
    if (const Element* at = SpellCheckElement(); at && at == CurrentElement) {
        uint16_t from = 0, to = 0;
        SpellCheckWordRange(from, to);
        uint16_t length = static_cast<uint16_t>(std::strlen(EditLine));
        if (from < to && to <= length)
            AddWordMark(from, to, true);
    }
    MarkMisspelledWords();
}

} // namespace qm
