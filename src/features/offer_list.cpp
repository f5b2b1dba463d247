// Choices offered to the writer in a pick list built from a table of settings texts.
#include "features/offer_list.h"

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "display/display.h"
#include "display/repagination.h"
#include "editing/dispatcher.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "pagination/layout_groups.h"
#include "pick_list/pick_list.h"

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

// An offer is often made in the same command that made the element it is for (the heading after
// a transition, the name being typed): while the writer hesitates and when the list opens, the
// window, the status rows and the cursor show that element, as the next command cycle would.
static void ShowTheElementOfTheOffer()
{
    UpdateGroups();
    FollowCursor();
    if (ScreenStale) {
        RedrawWindow();
        ScreenStale = 0;
    }
    DrawElement(true);
    DrawStatusLines();
    PutTextCursor();
}

int OfferChoices(const PString<20>* table, int count, std::string_view title)
{
    // The pages too, so that the bottom row tells the page the offer is made on.
    if (PagesStale && gSettings.AutoPaginate)
        RepaginateNow(false);
    ShowTheElementOfTheOffer();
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
    if (PickResult == PickCancelled || PickResult >= line)
        return -1;
    return entry[PickResult];
}

int OfferWhileHesitating(const PString<20>* table, int count, std::string_view title)
{
    PickTypingGoesOn = true;
    return OfferChoices(table, count, title);
}

bool WriterHesitates()
{
    if (!KeyWaiting())  // keys typed ahead need no screen drawn for them
        ShowTheElementOfTheOffer();
    return PauseWithCursor(gSettings.OfferDelay);
}

} // namespace qm
