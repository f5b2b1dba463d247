// Choices offered to the writer in a pick list built from a table of settings texts.
#include "features/offer_list.h"

#include "console/pick_list.h"
#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "editing/editor_state.h"
#include "model/settings.h"
#include "model/text_strings.h"

namespace qm {

// The row of an offered text, with a hot-key marker before its first letter or digit that no
// row above has taken, so that the writer can choose it by that key ("~V.O.", "~O.S.", "O.~C.").
static PString<65> OfferRow(const PString<20>& text, bool taken[256])
{
    PString<65> row;
    bool marked = false;
    for (int k = 0; k < text.Len; ++k) {
        unsigned char key = static_cast<unsigned char>(UpperCaseOf(text[k]));
        bool usable = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
        if (!marked && usable && !taken[key]) {
            row.Append('~');
            taken[key] = marked = true;
        }
        row.Append(text[k]);
    }
    return row;
}

int OfferChoices(const PString<20>* table, int count, std::string_view title)
{
    int entry[MessageLineCount];
    bool taken[256] = {};
    // In an offer that typing goes past, letters choose nothing: its rows show no hot keys.
    bool hotKeys = !PickTypingGoesOn;
    int line = 1;
    for (int i = 0; i < count && line < MessageLineCount - 1; ++i)
        if (!table[i].Empty()) {
            entry[line] = i;
            MessageLines[line++] = hotKeys ? OfferRow(table[i], taken) : PString<65>(table[i].View());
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
