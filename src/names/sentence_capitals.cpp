// The capitalisation of sentences and of the known names in them.
#include "names/sentence_capitals.h"

#include "dialogs/dialogs.h"
#include "features/feature_calls.h"
#include "model/text_format.h"
#include "names/character_names.h"

namespace qm {

// Capitalises every whole-word occurrence of the names of the name list in t.
static void CapitalizeNames(char* t)
{
    if (!ListNames(false))
        return;
    for (int d = 1; d <= MessageLineCount && !MessageLines[d].Empty(); ++d) {
        const PString<65>& name = MessageLines[d];
        // The search finds whole words only and always moves past the occurrence it found, so
        // the loop ends at the last one.
        for (int16_t e = FindText(t, 0, name); e >= 0; e = FindText(t, static_cast<uint16_t>(e + name.Len), name))
            t[e] = UpperChar(t[e]);
    }
}

void CapitalizeSentences(char* t, bool capFirst)
{
    TextLower(t);
    if (capFirst)
        t[0] = UpperChar(t[0]);
    uint16_t length = LengthOfText(t);
    for (uint16_t i = 1; i + 1 <= length; ++i) {
        char c = t[i];
        if (c == '.' || c == '!' || c == '?' || c == '"') {
            uint16_t j = static_cast<uint16_t>(i + 1);
            while (j + 1 < length && t[j] == ' ')
                ++j;
            if (j < length)
                t[j] = UpperChar(t[j]);
        } else if (c == 'i' && t[i - 1] == ' ' && IsSeparator(t[i + 1])) {
            t[i] = 'I';
        }
    }
    CapitalizeNames(t);
}

} // namespace qm
