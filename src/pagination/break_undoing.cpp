// Deciding, from the list alone, what taking an automatic page break out gives back. Only records
// the heap handed out are followed, so the crash save can ask this of a damaged list.
#include "pagination/break_undoing.h"

#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "pagination/layout_groups.h"
#include "pagination/page_breaking.h"
#include "platform/heap.h"

namespace qm {

static bool IsSpeechPart(const Element* e) { return TypeOf(e) == Type::Dialogue || TypeOf(e) == Type::Parenthetical; }

static bool IsDivisionCode(uint8_t c)
{
    return c == BreakCode::TextSplit || c == BreakCode::SpacingRemoved || c == BreakCode::ElementsDivided;
}

static const LayoutGroup* GroupOf(const Element* e) { return e->Group && HeapOwns(e->Group) ? e->Group : nullptr; }

static bool IsBlank(const char* s)
{
    while (*s == ' ')
        ++s;
    return *s == '\0';
}

// A name after the break is pagination's only while it still reads as the name that opens the
// speech of the group before the break: a repeated name that the writer has since changed is the writer's.
// One the writer has rubbed out is still pagination's: it goes, and the speech is one again.
static bool NameStillRepeated(const Element* before, const Element* name, ElementText textOf)
{
    const LayoutGroup* g = GroupOf(before);
    const Element* opener = g ? g->FirstElement : nullptr;
    // A heading's group may keep a speech: its name then follows the heading.
    if (opener && HeapOwns(opener) && IsSceneLike(TypeOf(opener)) && opener->Next && HeapOwns(opener->Next))
        opener = opener->Next;
    if (!opener || !HeapOwns(opener) || (opener->Text && !HeapOwns(opener->Text)))
        return false;
    const char* a = textOf(*name);
    const char* b = textOf(*opener);
    return a && b && (TextCompare(a, b) == 0 || IsBlank(a));
}

BreakUndo UndoAtBreak(const Element& brk, ElementText textOf)
{
    BreakUndo u;
    u.RecordedSpaces = SpacesRemovedAt(&brk);
    const Element* e = brk.Prev;
    const Element* f = brk.Next;
    uint8_t code = brk.NameSuffix;
    if (!e || !f || !IsDivisionCode(code))
        return u;
    if (TypeOf(e) == Type::Action && TypeOf(f) == Type::Action) {
        u.JoinParts = true;  // the second half of a split Action
        return u;
    }
    if (TypeOf(f) != Type::CharacterName || !IsSpeechPart(e) || !NameStillRepeated(e, f, textOf))
        return u;
    u.DropName = true;
    const Element* x = f->Next;
    if (!x || !HeapOwns(x))
        return u;
    bool lostBlankLine = code == BreakCode::SpacingRemoved;
    if (TypeOf(x) == TypeOf(e)) {
        u.RestoreBlankLine = lostBlankLine;
        u.JoinParts = code == BreakCode::TextSplit;
    } else {
        // A part of another kind that lost its blank line gets it back; it is not joined.
        u.RestoreBlankLine = lostBlankLine && SpacingTens(x->Format) == 0;
    }
    return u;
}

uint8_t JoinSeparator(const char* firstText, const BreakUndo& u)
{
    if (u.RecordedSpaces != NoSplitRecord)
        return u.RecordedSpaces;
    uint16_t n = LengthOfText(firstText);
    char last = n ? firstText[n - 1] : ' ';
    if (last == '!' || last == '.' || last == '?')
        return 2;
    return last == ' ' ? 0 : 1;
}

bool JoinedPartsFit(uint16_t firstLength, uint8_t separator, uint16_t secondLength)
{
    return uint32_t(firstLength) + separator + secondLength <= EditLineSize - 1u;
}

bool HeadingSpacingRestored(const Element& e)
{
    if (!IsSceneLike(TypeOf(&e)))
        return false;
    if (e.Prev && HeapOwns(e.Prev) && IsPageBreak(TypeOf(e.Prev)))
        return true;
    const LayoutGroup* g = GroupOf(&e);
    return g && g->FirstElement == &e;
}

} // namespace qm
