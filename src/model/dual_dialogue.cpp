// Which speeches form a pair, and the columns a pair's elements are laid out in.
#include "model/dual_dialogue.h"

#include <algorithm>

#include "model/format_codes.h"
#include "model/page_rules.h"
#include "model/settings.h"

namespace qm {

// The columns, in characters at 10 to the inch: the dialogue 29 wide (or the profile's own
// dialogue width when that is narrower); a parenthetical four characters in, its text 23 wide
// (the profile's own when narrower), so that with its parentheses it ends inside the column;
// the name eight characters in.
static constexpr int ColumnWidth = 29;
static constexpr int ParentheticalWidth = 23;
static constexpr int ParentheticalIndent = 4;
static constexpr int NameIndent = 8;

static bool IsSpeechText(const Element* e)
{
    return e && (e->Format.Type == Type::Dialogue || e->Format.Type == Type::Parenthetical);
}

static bool IsCue(const Element* e) { return e && e->Format.Type == Type::CharacterName; }

const Element* CueOf(const Element& e)
{
    const Element* x = &e;
    while (IsSpeechText(x))
        x = x->Prev;
    return IsCue(x) ? x : nullptr;
}

const Element* LeftCueOf(const Element& cue)
{
    if (!IsCue(&cue) || !cue.DualDialogue || !IndustryPaging() || !IsSpeechText(cue.Prev))
        return nullptr;
    const Element* left = CueOf(*cue.Prev);
    return left && !left->DualDialogue ? left : nullptr;
}

const Element* RightCueOf(const Element& cue)
{
    if (!IsCue(&cue) || cue.DualDialogue || !IndustryPaging() || !IsSpeechText(cue.Next))
        return nullptr;
    const Element* x = cue.Next;
    while (IsSpeechText(x->Next))
        x = x->Next;
    const Element* right = x->Next;
    return IsCue(right) && right->DualDialogue ? right : nullptr;
}

DualColumn DualColumnOf(const Element& e)
{
    const Element* cue = CueOf(e);
    if (!cue)
        return DualColumn::None;
    if (LeftCueOf(*cue))
        return DualColumn::Right;
    if (RightCueOf(*cue))
        return DualColumn::Left;
    return DualColumn::None;
}

static int WidthOf(const ElementFormat& f) { return f.RightMargin - f.LeftMargin + 1; }

static uint8_t Column(int c) { return static_cast<uint8_t>(std::clamp(c, 1, 255)); }

TextMargins LaidOutMargins(const Element& e)
{
    DualColumn column = DualColumnOf(e);
    if (column == DualColumn::None)
        return {e.Format.LeftMargin, e.Format.RightMargin};
    const ElementFormat& action = gSettings.ActionFormat;
    int width = std::min(ColumnWidth, WidthOf(gSettings.DialogueFormat));
    int left = column == DualColumn::Left ? action.LeftMargin : action.RightMargin - width + 1;
    int right = left + width - 1;
    switch (e.Format.Type) {
    case Type::Parenthetical: {
        int parenthetical = std::min(ParentheticalWidth, WidthOf(gSettings.ParentheticalFormat));
        return {Column(left + ParentheticalIndent), Column(left + ParentheticalIndent + parenthetical - 1)};
    }
    case Type::CharacterName:
        return {Column(left + NameIndent), Column(right)};
    default:
        return {Column(left), Column(right)};
    }
}

int SpeechLines(const Element& cue)
{
    int lines = cue.LineCount;
    for (const Element* x = cue.Next; IsSpeechText(x); x = x->Next)
        lines += SpacingTens(x->Format) + x->LineCount;
    return lines;
}

int PageLineBelow(const Element& e)
{
    int below = e.PageLine + e.LineCount;
    if (IsSpeechText(e.Next) || DualColumnOf(e) != DualColumn::Right)
        return below;
    // The right column ends here; the left one ends just above its name.
    const Element* left = CueOf(e)->Prev;
    return std::max(below, left->PageLine + left->LineCount);
}

} // namespace qm
