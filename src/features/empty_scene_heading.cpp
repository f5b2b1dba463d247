// An empty scene heading: when the writer hesitates, the scene openers are offered and the chosen
// one starts the heading ("EXT. "). Keys typed without hesitation go straight into the heading.
#include "features/feature_calls.h"
#include "features/offer_list.h"
#include "model/character_editing.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"

namespace qm {

void EmptySceneHeading()
{
    uint16_t length = LengthOfText(EditLine);
    while (length > 0 && EditLine[length - 1] == ' ')
        --length;
    if (length != 0 || !WriterHesitates())
        return;
    int chosen = OfferWhileHesitating(gSettings.SceneOpeners, 10, "Scene");
    if (chosen < 0)
        return;
    const auto& opener = gSettings.SceneOpeners[chosen];
    ClearEditLine();
    CursorPos = 0;
    for (int i = 0; i < opener.Len; ++i)
        InsertChar(opener[i]);
    if (opener.Last() != ' ')
        InsertChar(' ');
    TextLength = opener.Len;
}

} // namespace qm
