// Numbering of scenes and acts in one pass over the layout groups; locked scenes take the number
// of the heading before them and a letter.
#include "pagination/numbering.h"

#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "pagination/group_numbers.h"
#include "pagination/layout_groups.h"

namespace qm {

static bool Excluded(unsigned c) { return c < 256 && ExcludedLetters.test(c); }

// Advances a letter counter past the excluded letters.
static char SkipExcluded(char letter)
{
    unsigned c = static_cast<unsigned char>(letter);
    while (Excluded(c) && c < 255)
        ++c;
    return static_cast<char>(c);
}

// A counter shown in letter style skips the numbers whose letter (64 + k) is excluded.
static uint8_t NextCount(uint8_t count, bool letterStyle)
{
    ++count;
    while (letterStyle && Excluded(64u + count) && count < 255)
        ++count;
    return count;
}

static void NumberLockedScene(LayoutGroup& g, ElementType t, SceneCounters& c)
{
    SetGroupNumber(g, c.scene);
    if (c.lastHeading == Type::SceneHeading) {
        c.lockLetter = t == Type::LockedScene2 ? gSettings.SecondLockLetter : 'A';
        // A Locked Scene's letter is the counter itself, so an excluded 'A' is skipped by both
        // and the next locked scene does not repeat the stored letter.
        SetGroupLetter(g, t == Type::LockedScene ? (c.lockLetter = SkipExcluded(c.lockLetter)) : 'A');
    } else {
        if (t == Type::LockedScene)
            c.lockLetter = c.lockLetter == gSettings.SecondLockLetter ? 'A' : static_cast<char>(c.lockLetter + 1);
        c.lockLetter = SkipExcluded(c.lockLetter);
        SetGroupLetter(g, c.lockLetter);
    }
    c.lastHeading = t;
}

// Acts and scene infos are plain numbers; a reused group record may still carry a letter.
static void SetPlainNumber(LayoutGroup& g, uint16_t n)
{
    SetGroupNumber(g, n);
    SetGroupLetter(g, ' ');
}

void WorkOutGroupNumber(LayoutGroup& g, SceneCounters& c)
{
    ElementType t = g.FirstElement->Format.Type;
    g.NumberedAs = t;
    switch (t) {
    case Type::NewAct:
        c.act = NextCount(c.act, gSettings.ActNumberStyle == 2);
        SetPlainNumber(g, c.act);
        if (!gSettings.SceneInfoRunsOn)
            c.sceneInfo = 0;
        break;
    case Type::ActInfo:
    case Type::Prologue:
    case Type::EndOfAct:
        SetPlainNumber(g, c.act);
        break;
    case Type::SceneInfo:
        c.sceneInfo = NextCount(c.sceneInfo, gSettings.SceneInfoNumberStyle == 2);
        SetPlainNumber(g, c.sceneInfo);
        c.infoLetter = 'A';
        break;
    case Type::LockedSceneInfo:
        SetGroupNumber(g, c.sceneInfo);
        SetGroupLetter(g, c.infoLetter);
        c.infoLetter = SkipExcluded(static_cast<char>(c.infoLetter + 1));
        break;
    case Type::SceneHeading:
        ++c.scene;
        SetGroupNumber(g, c.scene);
        SetGroupLetter(g, ' ');
        c.lastHeading = Type::SceneHeading;
        break;
    case Type::LockedScene:
    case Type::LockedScene2:
        NumberLockedScene(g, t, c);
        break;
    case Type::Shot:
        // A shot takes no number, but the act or scene information it keeps shows its group's:
        // that is none, never what a reused group record carried before.
        SetPlainNumber(g, 0);
        break;
    default:
        break;
    }
}

void (*RenumberedInfoHook)(Element& e) = nullptr;

// The act and scene information that shows g's number: the element opening it, or the one a
// heading at its head keeps.
static void CentreInfoOf(const LayoutGroup& g)
{
    Element* e = g.FirstElement;
    if (!RenumberedInfoHook)
        return;
    if (IsStructureInfo(e->Format.Type))
        RenumberedInfoHook(*e);
    else if (IsSceneLike(e->Format.Type) && e->Next && e->Next->Group == &g && IsStructureInfo(e->Next->Format.Type))
        RenumberedInfoHook(*e->Next);
}

void NumberGroup(LayoutGroup& g, SceneCounters& c)
{
    // Only a number that changes from one given before for the same type moves what is centred
    // for it: the first numbering of a script read from a file leaves its margins as they were.
    uint16_t before = g.Number;
    ElementType numberedAs = g.NumberedAs;
    WorkOutGroupNumber(g, c);
    if (g.Number != before && g.NumberedAs == numberedAs)
        CentreInfoOf(g);
}

void NumberScenesAndActs()
{
    SceneCounters counters;
    for (LayoutGroup* g = FirstGroup; g && g->FirstElement; g = g->Next)
        NumberGroup(*g, counters);
    StructureChanged = 0;
}

bool TakesSceneNumber(ElementType t) { return t != NotNumbered && (IsStructural(t) || t == Type::Shot); }

bool NumberedForAnotherType(const LayoutGroup& g, ElementType t)
{
    return g.NumberedAs != t && (TakesSceneNumber(t) || TakesSceneNumber(g.NumberedAs));
}

void NumberAgainIfRetyped(const Element& e)
{
    const LayoutGroup* g = e.Group;
    if (g && g->FirstElement == &e && NumberedForAnotherType(*g, e.Format.Type))
        NumberScenesAndActs();
}

std::string GroupNumberText(const LayoutGroup& g)
{
    std::string text = std::to_string(GroupNumber(g));
    if (GroupLetter(g) != ' ')
        text += GroupLetter(g);
    return text;
}

} // namespace qm
