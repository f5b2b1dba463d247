// Choices offered to the writer in a pick list built from a table of settings texts.
#include "features/offer_list.h"

#include "console/pick_list.h"
#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "editing/editor_state.h"
#include "model/settings.h"

namespace qm {

int OfferChoices(const PString<20>* table, int count, std::string_view title)
{
    int entry[MessageLineCount];
    int line = 1;
    for (int i = 0; i < count && line < MessageLineCount - 1; ++i)
        if (!table[i].Empty()) {
            entry[line] = i;
            MessageLines[line++] = table[i];
        }
    MessageLines[line] = NevermindRow;
    MessageLines[line + 1].Clear();
    PickResult = PickList(&MessageLines[1], 349, 0, 0, title, 0, 0);
    if (PickResult == 0 || PickResult >= line)
        return -1;
    return entry[PickResult];
}

int OfferWhileHesitating(const PString<20>* table, int count, std::string_view title)
{
    PickTypingGoesOn = true;
    return OfferChoices(table, count, title);
}

bool WriterHesitates() { return PauseWithCursor(gSettings.OfferDelay); }

} // namespace qm
