// Scene and act numbers as text, read from the layout groups the elements open.
#include "interchange/script_numbers.h"

#include "display/element_rendering.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "pagination/group_numbers.h"
#include "pagination/layout_groups.h"
#include "pagination/numbering.h"

namespace qm {

// Refreshes the layout groups' numbering and turns it into one string per record, with acts
// spelled by the act style setting, while a separate test of the lock setting and record types
// tells whether headings show their numbers.
static std::string ActNumberText(uint16_t n)
{
    // Adding 64 turns 1 into 'A' and 26 into 'Z'; 27 falls through to digits.
    if (gSettings.ActNumberStyle == 2 && n >= 1 && n <= 26)
        return std::string(1, static_cast<char>(64 + n));
    if (gSettings.ActNumberStyle == 0 && NumberWord(n)[0])
        return NumberWord(n);
    return std::to_string(n);
}

bool SceneNumbersShown(const std::vector<ScriptRecord>& records)
{
    bool shown = gSettings.ScenesLocked;
    for (const ScriptRecord& r : records)
        shown = shown || r.Format.Type == Type::LockedScene || r.Format.Type == Type::LockedScene2;
    return shown;
}

std::vector<std::string> SceneNumbersOf(const std::vector<ScriptRecord>& records)
{
    // The loop reads its numbers from the groups, so they must be current before they are
    // numbered.
    UpdateGroups();
    NumberScenesAndActs();
    std::vector<std::string> numbers(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const Element* e = records[i].Source;
        ElementType t = records[i].Format.Type;
        // Only the element that opens its group gets a number; other records keep an empty string,
        // so indexes still match the records.
        if (!e || !e->Group || e->Group->FirstElement != e)
            continue;
        const LayoutGroup& g = *e->Group;
        if (t == Type::SceneHeading || t == Type::LockedScene || t == Type::LockedScene2) {
            numbers[i] = std::to_string(GroupNumber(g));
            char letter = GroupLetter(g);
            if (letter != ' ')
                numbers[i] += letter;
        } else if (t == Type::NewAct) {
            numbers[i] = ActNumberText(GroupNumber(g));
        }
    }
    return numbers;
}

} // namespace qm
