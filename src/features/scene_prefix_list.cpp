// Enter on an unfinished scene heading: when the heading does not yet end with a time of day and
// the writer hesitates, the times of day are offered and the chosen one is added at the end
// ("INT. KITCHEN" becomes "INT. KITCHEN - NIGHT"). A complete heading offers nothing.
#include <string_view>

#include "features/feature_calls.h"
#include "features/offer_list.h"
#include "model/character_editing.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "pick_list/pick_list.h"

namespace qm {

uint16_t ScenePrefixInserted = 0;

namespace {

bool EndsWithTimeOfDay(std::string_view heading)
{
    for (const auto& time : gSettings.TimesOfDay)
        if (!time.Empty() && heading.size() > time.Len && heading.substr(heading.size() - time.Len) == time.View() &&
            heading[heading.size() - time.Len - 1] == ' ')
            return true;
    return false;
}

// Appends s at the end of the text, leaving the cursor where it was; returns the count added.
uint16_t AppendAtTextEnd(std::string_view s)
{
    uint16_t cursor = CursorPos;
    uint16_t before = LengthOfText(EditLine);
    CursorPos = before;
    for (char c : s)
        if (LengthOfText(EditLine) < EditLineSize - 1)
            InsertChar(c);
    CursorPos = cursor;
    return static_cast<uint16_t>(LengthOfText(EditLine) - before);
}

} // namespace

void ScenePrefixList()
{
    ScenePrefixInserted = 0;
    PickResult = 0;
    PString<255> heading = PlainTextOf();
    if (heading.Empty() || EndsWithTimeOfDay(heading.View()) || !WriterHesitates())
        return;
    int chosen = OfferWhileHesitating(gSettings.TimesOfDay, 8, "Time of Day");
    if (chosen < 0)
        return;
    uint16_t row = PickResult;
    PString<30> addition(heading.Last() == '-' ? " " : " - ");
    addition.Append(gSettings.TimesOfDay[chosen]);
    ScenePrefixInserted = AppendAtTextEnd(addition.View());
    PickResult = row;
}

} // namespace qm
