// Ctrl-T: the transitions a writer reaches for (CUT TO:, DISSOLVE TO:, ...). The chosen one
// becomes the current element when it is empty, or a new Transition after it.
#include "display/display.h"
#include "editing/element_operations.h"
#include "features/feature_calls.h"
#include "features/offer_list.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"

namespace qm {

void OnCtrlT()
{
    int chosen = OfferChoices(gSettings.TransitionChoices, 8, "Transitions");
    if (chosen < 0)
        return;
    CursorPos = LengthOfText(EditLine);
    NewElementFormat = gSettings.TransitionFormat;
    StartNewElement(true);
    ClearEditLine();
    gSettings.TransitionChoices[chosen].CopyTo(EditLine);
    CursorPos = LengthOfText(EditLine);
    TextLength = CursorPos;
    GroupsStale = 1;
    PagesStale = 1;
    DrawElement(true);
}

} // namespace qm
