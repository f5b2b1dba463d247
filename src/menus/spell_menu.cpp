// The Spell menu: checks of the whole script (its first row, so Ctrl-L Enter starts it), from
// the cursor, the current scene, the current element, or the word at the cursor.
#include "dialogs/dialogs.h"
#include "features/feature_calls.h"
#include "pick_list/pick_list.h"
#include "spelling/spell_check.h"

namespace qm {

namespace {

struct SpellMenuRow {
    const char* Text;
    SpellCheckScope Scope;
};

constexpr SpellMenuRow SpellMenuRows[] = {
    {"Check the ~whole script", SpellCheckScope::Script},
    {"Check from the ~cursor", SpellCheckScope::FromCursor},
    {"Check this ~scene", SpellCheckScope::Scene},
    {"Check this ~element", SpellCheckScope::Element},
    {"Check this w~ord", SpellCheckScope::Word},
};
constexpr int SpellMenuRowCount = static_cast<int>(sizeof SpellMenuRows / sizeof SpellMenuRows[0]);

} // namespace

void SpellMenu(uint8_t, uint8_t, MenuMode, std::string_view title)
{
    for (int i = 0; i < SpellMenuRowCount; ++i)
        MessageLines[1 + i] = SpellMenuRows[i].Text;
    MessageLines[1 + SpellMenuRowCount].Clear();
    uint16_t chosen = PickList(&MessageLines[1], MessageLineCount - 1, 0, 0, title, 0, 0);
    if (chosen >= 1 && chosen <= SpellMenuRowCount)
        StartSpellCheck(SpellMenuRows[chosen - 1].Scope);
}

} // namespace qm
