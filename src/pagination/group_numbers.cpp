// The number-with-letter of a layout group.
#include "pagination/group_numbers.h"

#include "model/format_codes.h"
#include "pagination/layout_groups.h"

namespace qm {

uint16_t GroupNumber(const LayoutGroup& g)
{
    uint16_t n = g.Number % 500;
    ElementType t = g.FirstElement ? g.FirstElement->Format.Type : Type::Action;
    switch (t) {
    case Type::SceneHeading:
    case Type::LockedScene:
    case Type::SceneInfo:
    case Type::LockedScene2:
    case Type::LockedSceneInfo:
        return static_cast<uint16_t>(n + SceneNumberBase);
    case Type::PageBreak:
    case Type::ForcedPageBreak:
    case Type::LockedPageBreak:
    case Type::LockedPageBreak2:
        return static_cast<uint16_t>(n + PageNumberBase - 1);
    case Type::ActInfo:
    case Type::NewAct:
    case Type::EndOfAct:
        return static_cast<uint16_t>(n + ActNumberBase);
    default:
        return n;
    }
}

char GroupLetter(const LayoutGroup& g)
{
    uint8_t letter = static_cast<uint8_t>(g.Number / 500 + 60);
    return letter == 61 ? ' ' : static_cast<char>(letter);
}

// The number part holds 0..499; a larger number (a script of more than 499 scenes) stays at 499
// instead of spilling into the letter.
void SetGroupNumber(LayoutGroup& g, uint16_t n)
{
    if (n > 499)
        n = 499;
    g.Number = static_cast<uint16_t>(g.Number / 500 * 500 + n);
}

void SetGroupLetter(LayoutGroup& g, char ch)
{
    uint8_t c = ch == ' ' ? 61 : static_cast<uint8_t>(ch);
    while (ExcludedLetters.test(c) && c < 255)
        ++c;
    g.Number = static_cast<uint16_t>((c - 60) * 500 + g.Number % 500);
}

} // namespace qm
