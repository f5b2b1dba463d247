// Taking the opener and the time of day off a scene heading.
#include "reports/scene_location.h"

#include <algorithm>
#include <array>

#include "model/text_format.h"
#include "model/settings.h"

namespace qm {

namespace {

// Times of day writers use beyond those the settings offer for completion.
constexpr std::array<std::string_view, 14> UsualTimes = {"DAY",      "NIGHT",     "MORNING", "EVENING", "AFTERNOON",
                                                         "DAWN",     "DUSK",      "SUNRISE", "SUNSET",  "NOON",
                                                         "MIDNIGHT", "CONTINUOUS", "LATER",  "SAME"};

// Takes off blanks only, not tabs. A text of nothing but blanks gives an empty string, and the
// early return keeps npos out of the arithmetic below.
std::string Trimmed(std::string_view s)
{
    size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return "";
    size_t last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

// Expects the word in capitals and trimmed, as the comparison is exact. The times from the
// settings are brought to the same form here, and empty entries are passed over.
bool IsTimeWord(std::string_view word)
{
    if (std::find(UsualTimes.begin(), UsualTimes.end(), word) != UsualTimes.end())
        return true;
    for (const auto& time : gSettings.TimesOfDay)
        if (!time.Empty() && UpperText(Trimmed(time.View())) == word)
            return true;
    return false;
}

// "NIGHT", "LATER THAT NIGHT", "MOMENTS LATER", "DAY (FLASHBACK)".
bool IsTimeOfDay(std::string part)
{
    // A closing remark in parentheses is cut off first, so "DAY (FLASHBACK)" is tested as "DAY". A
    // part that is only such a remark becomes empty and is no time.
    if (size_t open = part.find('('); open != std::string::npos && part.back() == ')')
        part = Trimmed(std::string_view(part).substr(0, open));
    if (part.empty())
        return false;
    // The whole part is tried before its last word, so that a time of several words in the
    // settings can match too.
    if (IsTimeWord(part))
        return true;
    size_t blank = part.rfind(' ');
    return blank != std::string::npos && IsTimeWord(std::string_view(part).substr(blank + 1));
}

// The heading without the longest opener it begins with.
std::string WithoutOpener(const std::string& heading)
{
    // The longest match wins whatever the order of the settings: with both "INT." and "INT./EXT."
    // listed, "INT./EXT. CAR" must not be cut to "/EXT. CAR". An opener that ends in neither a dot
    // nor a blank has to be followed by a blank or the end of the heading, so "INT" does not match
    // "INTERIOR".
    size_t longest = 0;
    for (const auto& opener : gSettings.SceneOpeners) {
        std::string o = UpperText(opener.View());
        bool ends = !o.empty() && (o.back() == '.' || o.back() == ' ');
        if (!o.empty() && o.size() > longest && heading.compare(0, o.size(), o) == 0 &&
            (ends || heading.size() == o.size() || heading[o.size()] == ' '))
            longest = o.size();
    }
    return Trimmed(std::string_view(heading).substr(longest));
}

} // namespace

std::string LocationOf(std::string_view heading)
{
    // The opener goes first, then the time. "INT. HOUSE - KITCHEN - NIGHT" becomes "HOUSE -
    // KITCHEN - NIGHT", and only the part after the last " - " is tested, which leaves "HOUSE -
    // KITCHEN". A last part that is no time stays in the place.
    std::string place = WithoutOpener(UpperText(Trimmed(heading)));
    if (size_t dash = place.rfind(" - "); dash != std::string::npos && IsTimeOfDay(Trimmed(place.substr(dash + 3))))
        place = Trimmed(std::string_view(place).substr(0, dash));
    // Drops a dash left hanging at the end: "INT. HOUSE -" gives "HOUSE".
    while (!place.empty() && (place.back() == '-' || place.back() == ' '))
        place.pop_back();
    return place;
}

} // namespace qm
