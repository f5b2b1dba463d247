// Ctrl-O, and Enter on an empty Shot: the shot openers (ANGLE ON, CLOSE ON, ...) are offered. The
// chosen one starts a Shot: the current element when it is empty, otherwise a new one after it.
// Leaving the list on an empty Shot turns it into an Action.
#include "display/display.h"
#include "editing/element_operations.h"
#include "features/feature_calls.h"
#include "features/offer_list.h"
#include "model/character_editing.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"

namespace qm {

void OnCtrlO()
{
    int chosen = OfferChoices(gSettings.ShotOpeners, 6, "Shots");
    if (chosen < 0) {
        if (CurrentElement->Format.Type == Type::Shot && TextLength == 0) {
            NewElementFormat = gSettings.ActionFormat;
            StartNewElement(true);
        }
        return;
    }
    if (CurrentElement->Format.Type != Type::Shot || TextLength != 0) {
        CursorPos = LengthOfText(EditLine);
        NewElementFormat = gSettings.SceneHeadingFormat;
        NewElementFormat.Type = Type::Shot;
        StartNewElement(true);
    }
    ClearEditLine();
    CursorPos = 0;
    const auto& opener = gSettings.ShotOpeners[chosen];
    for (int i = 0; i < opener.Len; ++i)
        InsertChar(opener[i]);
    if (opener.Last() != ' ')
        InsertChar(' ');
    TextLength = opener.Len;
    DrawElement(true);
}

} // namespace qm
