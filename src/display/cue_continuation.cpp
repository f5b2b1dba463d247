// Keeps the CONT'D mark of a character cue up to date: a speaker who talks again within the
// scene after an interruption is marked as continuing, and the mark turns into MORE after a page
// break that split the speech (and back when the break is gone).
#include "display/display.h"
#include "display/element_rendering.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "pagination/layout_groups.h"

namespace qm {

// The earlier cue names the same speaker as EditLine: its text, letters folded, begins EditLine,
// and EditLine without trailing spaces is exactly as long.
static bool SameSpeaker(const Element& earlier)
{
    if (!earlier.Text)
        return false;
    uint16_t n = LengthOfText(earlier.Text);
    return TrimmedLength(EditLine) == n && TextCompareMaxNoCase(EditLine, earlier.Text, n) == 0;
}

// Two codes are in the same extension group when they lie in the same run of three.
static bool SameExtension(uint8_t a, uint8_t b) { return a / 3 == b / 3; }

static void SetMark(Element& e)
{
    bool afterBreak = e.Prev && IsPageBreak(e.Prev->Format.Type);
    if (SuffixMark(e.NameSuffix) == 2 && !afterBreak)
        --e.NameSuffix;
    else
        SetContinuedMark(true, e);
    if (afterBreak && SuffixMark(e.Prev->NameSuffix) == 1 && SuffixMark(e.NameSuffix) != 2)
        ++e.NameSuffix;
}

// The cue before this one in the scene, or null when there is none to continue.
static const Element* EarlierCue(const LayoutGroup* g)
{
    ElementType t = FirstTypeOf(g);
    if (t == Type::CharacterName)
        return g->FirstElement;
    if (IsSceneLike(t)) {
        const Element* x = g->FirstElement->Next;
        return x && x != CurrentElement ? x : nullptr;
    }
    return nullptr;
}

void UpdateCueContinuation()
{
    Element& e = *CurrentElement;
    if (!e.Group || !e.Group->Prev)
        return;
    LayoutGroup* g = e.Group->Prev;
    while (FirstTypeOf(g) != Type::CharacterName && !IsSceneLike(FirstTypeOf(g)) && g->Prev)
        g = g->Prev;
    const Element* earlier = e.Group->FirstElement == &e ? EarlierCue(g) : nullptr;
    bool continued = earlier && SameSpeaker(*earlier) &&
                     !(gSettings.ContdSameExtension && !SameExtension(earlier->NameSuffix, e.NameSuffix));
    if (continued)
        SetMark(e);
    else
        SetContinuedMark(false, e);
}

} // namespace qm
