// Final Draft's paragraph types and text styles.
#include "interchange/fdx_mapping.h"

#include <string>

#include "interchange/element_mapping.h"

namespace qm {

// Translates both ways between the script's element types and Final Draft's paragraph types, and
// between style bits and a list of style names joined by plus signs. Several element types share
// one paragraph type, so writing reports through exact whether the match is full, and reading
// tries the program's own type name before Final Draft's. The functions keep no state and can be
// called in any order.
std::string_view FdxTypeOf(ElementType t, bool& exact)
{
    exact = true;
    switch (t) {
    case Type::Action: return "Action";
    case Type::SceneHeading: case Type::LockedScene: return "Scene Heading";
    case Type::Shot: return "Shot";
    case Type::CharacterName: return "Character";
    case Type::Dialogue: return "Dialogue";
    case Type::Parenthetical: return "Parenthetical";
    case Type::Transition: return "Transition";
    case Type::NewAct: return "New Act";
    case Type::EndOfAct: return "End of Act";
    case Type::LockedScene2: exact = false; return "Scene Heading";
    case Type::Prologue: case Type::ActInfo: exact = false; return "New Act";
    default: exact = false; return "Action";  // Title, Scene Info and the page breaks
    }
}

ElementType ElementTypeOfFdx(std::string_view fdxType, std::string_view ownType, std::string_view alignment)
{
    int own = ElementTypeNamed(ownType);
    // A page break named here is ignored, and the paragraph is then typed by Final Draft's own
    // name like one without the attribute.
    if (own >= 0 && own != Type::PageBreak)
        return static_cast<ElementType>(own);
    std::string t = UpperText(fdxType);
    if (t == "SCENE HEADING") return Type::SceneHeading;
    if (t == "SHOT") return Type::Shot;
    if (t == "CHARACTER") return Type::CharacterName;
    if (t == "DIALOGUE" || t == "LYRICS") return Type::Dialogue;
    if (t == "PARENTHETICAL") return Type::Parenthetical;
    if (t == "TRANSITION") return Type::Transition;
    if (t == "NEW ACT") return Type::NewAct;
    if (t == "END OF ACT") return Type::EndOfAct;
    // Action, General, Cast List, Outline and the types of other templates.
    return UpperText(alignment) == "CENTER" ? Type::Title : Type::Action;
}

unsigned FdxStylesOf(std::string_view style)
{
    unsigned styles = 0;
    // Each pass takes the part before the next plus sign, so "Bold+AllCaps+Underline" gives 1,
    // then nothing, then 4, which makes 5.
    while (!style.empty()) {
        size_t plus = style.find('+');
        std::string part = UpperText(style.substr(0, plus));
        if (part == "BOLD") styles |= FdxBold;
        else if (part == "ITALIC") styles |= FdxItalic;
        else if (part == "UNDERLINE") styles |= FdxUnderline;
        style = plus == std::string_view::npos ? std::string_view() : style.substr(plus + 1);
    }
    return styles;
}

std::string FdxStyleText(unsigned styles)
{
    std::string text;
    // The order of this list fixes the order of the names: 5 gives "Bold+Underline", and 0 gives
    // an empty text.
    for (auto [bit, name] : {std::pair{FdxBold, "Bold"}, std::pair{FdxItalic, "Italic"}, std::pair{FdxUnderline, "Underline"}})
        if (styles & bit)
            text += (text.empty() ? "" : "+") + std::string(name);
    return text;
}

} // namespace qm
