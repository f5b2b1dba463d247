// Membership tests of the element types.
#include "model/element.h"

namespace qm {

// Sorts element type codes into families by plain comparison, keeping no state. The families
// overlap: the structural types are all the structure-info types plus the scene heading and the
// two locked scenes, while a Shot is scene-like but not structural. A code above Type::Last falls
// in no family and is named "Invalid".
bool IsSceneLike(ElementType t)
{
    return t == Type::SceneHeading || t == Type::Shot || t == Type::LockedScene || t == Type::LockedScene2;
}

bool IsStructural(ElementType t)
{
    switch (t) {
    case Type::SceneHeading:
    case Type::LockedScene:
    case Type::ActInfo:
    case Type::SceneInfo:
    case Type::NewAct:
    case Type::Prologue:
    case Type::EndOfAct:
    case Type::LockedScene2:
    case Type::LockedSceneInfo:
        return true;
    default:
        return false;
    }
}

bool IsStructureInfo(ElementType t)
{
    return t == Type::ActInfo || t == Type::SceneInfo || t == Type::NewAct || t == Type::Prologue ||
           t == Type::EndOfAct || t == Type::LockedSceneInfo;
}

bool IsPageBreak(ElementType t)
{
    return t == Type::PageBreak || t == Type::ForcedPageBreak || t == Type::LockedPageBreak || t == Type::LockedPageBreak2;
}

bool IsSpeech(ElementType t) { return t == Type::CharacterName || t == Type::Dialogue || t == Type::Parenthetical; }

const char* ElementTypeName(ElementType t)
{
    // Indexed by the type code, so the strings must stand in the order of the constants in
    // namespace Type: code 12 gives "Forced Page Break".
    static const char* const names[] = {
        "Action",         "Scene Heading", "Shot",       "Character Name",    "Dialogue",
        "Parenthetical",  "Transition",    "Title",      "Page Break",        "Locked Scene",
        "Act Info",       "Scene Info",    "Forced Page Break", "New Act",    "Prologue",
        "End of Act",     "Locked Scene2", "Locked Page Break", "Locked Page Break2", "Locked Scene Info",
    };
    // The code is unsigned, so this one upper check keeps the index in range.
    return t <= Type::Last ? names[t] : "Invalid";
}

} // namespace qm
