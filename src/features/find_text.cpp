// The search for a character name inside a text, used to capitalise names in sentences.
#include "features/feature_calls.h"
#include "model/text_format.h"

namespace qm {

// Index of the first occurrence of name at or after `from` that stands as a whole word,
// comparing letters a-z without regard to case; -1 when there is none.
int16_t FindText(const char* text, uint16_t from, const PString<65>& name)
{
    uint16_t n = name.Len, length = LengthOfText(text);
    if (n == 0)
        return -1;
    char key[66];
    name.CopyTo(key);
    for (uint32_t e = from; e + n <= length; ++e)
        if (TextCompareMaxNoCase(text + e, key, n) == 0 && IsWholeWordAt(text, static_cast<uint16_t>(e), n))
            return static_cast<int16_t>(e);
    return -1;
}

} // namespace qm
