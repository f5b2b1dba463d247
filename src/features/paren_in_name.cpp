// '(' in a Character Name: the extensions a cue may carry (V.O., O.S. and the others of the
// settings) are offered; the chosen one is shown after the name, and "(none)" takes it away.
#include "dialogs/dialogs.h"
#include "display/display.h"
#include "features/feature_calls.h"
#include "features/offer_list.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"

namespace qm {

namespace {
constexpr uint8_t NoExtension = 6;
}

void ParenInName()
{
    PString<20> choices[7];
    for (int i = 0; i < 6; ++i)
        choices[i] = gSettings.NameExtensions[i];
    choices[NoExtension] = "(none)";
    int chosen = OfferChoices(choices, 7, "Extension");
    if (chosen < 0)
        return;
    // The blank typed before '(' would stand between the name and its extension, with the
    // cursor beyond it: the name ends where its letters do, and the cursor goes on from there.
    uint16_t length = LengthOfText(EditLine);
    while (length > 0 && EditLine[length - 1] == ' ')
        EditLine[--length] = '\0';
    if (CursorPos > length)
        CursorPos = length;
    SetNameSuffixKind(static_cast<uint8_t>(3 * chosen));
    PagesStale = 1;
    DrawElement(true);
}

} // namespace qm
