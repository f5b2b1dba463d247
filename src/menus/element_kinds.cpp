// The kinds of element a writer chooses among, and re-typing the current element to one.
#include "menus/element_kinds.h"

#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "names/character_names.h"

namespace qm {

// Ties each kind of element to its default format in the settings, and moves the current element
// from one kind to another. KindOf finds the row for an existing element, and DefaultFormatFor
// picks the format for a row, depending on the preceding element and the scene locks.
// RetypeCurrentElement applies that format and then marks stale what depends on it.
const ElementKind ElementKinds[ElementKindCount] = {
    {"Action", "~Action", Type::Action, &Settings::ActionFormat, true,
     "What the audience sees and hears, in the present tense. Enter starts another Action; Enter on "
     "an empty Action starts a Scene Heading; Tab starts a Character Name."},
    {"Scene Heading", "~Scene Heading", Type::SceneHeading, &Settings::SceneHeadingFormat, true,
     "Where and when a scene takes place: INT. or EXT., the place, and the time of day, as in "
     "INT. KITCHEN - NIGHT. Ctrl+S starts one; Enter goes on to the Action; Ctrl+N goes to the next."},
    {"Shot", "S~hot", Type::Shot, &Settings::ShotFormat, true,
     "A camera direction within a scene, such as ANGLE ON or CLOSE ON. Ctrl+O offers the shot openers."},
    {"Character Name", "~Character Name", Type::CharacterName, &Settings::CharacterNameFormat, true,
     "The name of the character who speaks, in capitals. Enter starts the speech; ( offers the "
     "extensions such as V.O.; Ctrl+C lists the names already used; Alt+D sets the speech beside "
     "the one before it."},
    {"Parenthetical", "~Parenthetical", Type::Parenthetical, &Settings::ParentheticalFormat, true,
     "A short direction inside a speech, shown in parentheses. Alt+9 or ( in a speech starts one; "
     "Enter goes back to the Dialogue."},
    {"Dialogue", "~Dialogue", Type::Dialogue, &Settings::DialogueFormat, true,
     "What the character says. Enter ends the speech and starts an Action; Tab starts the next "
     "Character Name; ( or Alt+9 starts a Parenthetical."},
    {"Dialogue after dialogue", "", Type::Dialogue, &Settings::DialogueFollowFormat, false, ""},
    {"Transition", "~Transition", Type::Transition, &Settings::TransitionFormat, true,
     "How one scene passes to the next, such as CUT TO:, set at the right. Ctrl+T offers the "
     "transitions; Enter starts the next Scene Heading."},
};

const ElementKind* KindOf(const Element& e)
{
    ElementType t = e.Format.Type;
    // The table has no rows for locked headings, so both locked types are looked up as plain ones.
    if (t == Type::LockedScene || t == Type::LockedScene2)
        t = Type::SceneHeading;
    // Two rows have the type Dialogue; testing Choosable makes a follow-on speech resolve to the
    // plain Dialogue row too. The result points into the table, so callers can compare it by
    // address.
    for (const ElementKind& k : ElementKinds)
        if (k.Choosable && k.Kind == t)
            return &k;
    return nullptr;
}

ElementFormat DefaultFormatFor(const ElementKind& kind, const Element& e)
{
    // Either Dialogue row gives the follow-on format here; an element with no predecessor takes
    // its row's own default.
    if (kind.Kind == Type::Dialogue && e.Prev && e.Prev->Format.Type == Type::Dialogue)
        return gSettings.DialogueFollowFormat;
    // This is a copy, so setting a locked type below leaves the stored default alone. The second
    // lock is tested first and wins when both are set.
    ElementFormat f = gSettings.*kind.Default;
    if (kind.Kind == Type::SceneHeading && gSettings.ScenesLockedTwice)
        f.Type = Type::LockedScene2;
    else if (kind.Kind == Type::SceneHeading && gSettings.ScenesLocked)
        f.Type = Type::LockedScene;
    return f;
}

void RetypeCurrentElement(const ElementKind& kind)
{
    // Read before the format is overwritten, since the checks below need the old type as well.
    ElementType before = CurrentElement->Format.Type;
    CurrentElement->Format = DefaultFormatFor(kind, *CurrentElement);
    CurrentElement->NameSuffix = PlainNameSuffix;
    ElementType after = CurrentElement->Format.Type;
    GroupsStale = 1;
    PagesStale = 1;
    ScreenStale = 1;
    ContinuationStale = true;
    // Leaving a structural type changes the structure as much as entering one does.
    if (IsStructural(before) || IsStructural(after))
        StructureChanged = 1;
    // A name is kept in capitals, as typing one writes it.
    if (after == Type::CharacterName)
        TextUpper(EditLine);
    // Turning a name into an Action, for example, also calls for a rebuild, so the old type counts
    // too.
    if (before == Type::CharacterName || after == Type::CharacterName)
        RebuildNameList();
}

} // namespace qm
