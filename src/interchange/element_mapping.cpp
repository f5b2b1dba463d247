// The script model as the exchange formats see it.
#include "interchange/element_mapping.h"

#include "display/element_rendering.h"
#include "model/format_codes.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "model/text_strings.h"

namespace qm {

// Translates between script elements and the words and layouts of the exchange formats.
// DefaultFormatOf starts from the action format, which serves types without a case, and then
// stamps the asked type on its copy, because several types share one setting. ParseCue builds the
// suffix code that CueText takes apart, and ParentheticalText removes the brackets that
// ShownParenthetical adds. Extensions and the continuation text come from gSettings, so results
// follow the current settings.
ElementFormat DefaultFormatOf(ElementType t)
{
    const Settings& s = gSettings;
    ElementFormat f = s.ActionFormat;
    switch (t) {
    case Type::SceneHeading: case Type::LockedScene: case Type::LockedScene2: f = s.SceneHeadingFormat; break;
    case Type::Shot: f = s.ShotFormat; break;
    case Type::CharacterName: f = s.CharacterNameFormat; break;
    case Type::Dialogue: f = s.DialogueFormat; break;
    case Type::Parenthetical: f = s.ParentheticalFormat; break;
    case Type::Transition: f = s.TransitionFormat; break;
    case Type::SceneInfo: case Type::LockedSceneInfo: f = s.SceneInfoFormat; break;
    case Type::ActInfo: case Type::NewAct: case Type::Prologue: case Type::EndOfAct: f = s.ActInfoFormat; break;
    case Type::PageBreak: case Type::ForcedPageBreak: case Type::LockedPageBreak: case Type::LockedPageBreak2:
        f = s.ForcedPageBreakFormat;
        break;
    default: break;
    }
    f.Type = t;
    return f;
}

bool HasLowerCase(std::string_view text)
{
    for (char c : text)
        if (UpperCaseOf(c) != c)
            return true;
    return false;
}

bool HasLetter(std::string_view text)
{
    // A character counts when either conversion changes it, so digits, punctuation and letters
    // without a partner in the other case do not.
    for (char c : text)
        if (UpperCaseOf(c) != c || LowerCaseOf(c) != c)
            return true;
    return false;
}

// The continuation mark in the forms other programs write it.
static bool IsContinuationExtension(std::string_view ext)
{
    std::string up = UpperText(WithoutOuterBlanks(ext));
    return up == UpperText(gSettings.ContdText.View()) || up == "CONT'D" || up == "CONTD" || up == "CONT." ||
           up == "CONT" || up == "CONTINUED" || up == "CONT'" ;
}

static int ExtensionKind(std::string_view ext)
{
    std::string up = UpperText(WithoutOuterBlanks(ext));
    for (int k = 0; k < 6; ++k)
        if (!gSettings.NameExtensions[k].Empty() && up == UpperText(gSettings.NameExtensions[k].View()))
            return k;
    return -1;
}

Cue ParseCue(std::string_view text)
{
    std::string_view name = WithoutOuterBlanks(text);
    // 6 is one past the last extension and means none, so a bare name gets 3 * 6 + 0 = 18.
    int kind = 6;
    int mark = 0;
    // The brackets at the end, from the last: the mark and one extension come off, and the
    // first bracket that is neither stays with the name.
    while (!name.empty() && name.back() == ')') {
        size_t open = name.rfind('(');
        if (open == std::string_view::npos)
            break;
        std::string_view ext = name.substr(open + 1, name.size() - open - 2);
        // Mark and extension are each taken once, in either order; a repeated one ends the loop
        // and stays in the name.
        if (mark == 0 && IsContinuationExtension(ext)) {
            mark = 1;
        } else if (int k = ExtensionKind(ext); kind == 6 && k >= 0) {
            kind = k;
        } else {
            break;
        }
        name = WithoutOuterBlanks(name.substr(0, open));
    }
    // With V.O. as extension 2, "Anna (V.O.) (CONT'D)" gives "ANNA" and 3 * 2 + 1 = 7.
    return {UpperText(name), static_cast<uint8_t>(3 * kind + mark)};
}

std::string CueText(std::string_view name, uint8_t nameSuffix)
{
    std::string out(name);
    uint8_t kind = SuffixKind(nameSuffix);
    // The range test comes first because kind 6 has no entry in the table.
    if (kind < 6 && !gSettings.NameExtensions[kind].Empty())
        out.append(" (").append(gSettings.NameExtensions[kind].View()).append(")");
    if (SuffixMark(nameSuffix) == 1)
        out.append(" (").append(gSettings.ContdText.View()).append(")");
    else if (SuffixMark(nameSuffix) == 2)
        out.append(" (").append(gSettings.MoreText.View()).append(")");
    return out;
}

std::string ParentheticalText(std::string_view shown)
{
    std::string_view t = WithoutOuterBlanks(shown);
    if (!t.empty() && t.front() == '(')
        t.remove_prefix(1);
    if (!t.empty() && t.back() == ')')
        t.remove_suffix(1);
    // The second trim drops blanks inside the brackets: "( softly )" becomes "softly".
    return std::string(WithoutOuterBlanks(t));
}

std::string ShownParenthetical(std::string_view text) { return "(" + std::string(text) + ")"; }

bool IsContinuationText(std::string_view text)
{
    // Without the first test, an empty setting would match every blank parenthetical.
    return !gSettings.ContdText.Empty() && UpperText(WithoutOuterBlanks(text)) == UpperText(gSettings.ContdText.View());
}

std::string NewActText(std::string_view shown)
{
    std::string up = UpperText(WithoutOuterBlanks(shown));
    // The blank after ACT keeps words such as "ACTION" whole.
    if (up.compare(0, 3, "ACT") != 0 || (up.size() > 3 && up[3] != ' '))
        return std::string(shown);
    std::string rest(WithoutOuterBlanks(std::string_view(up).substr(3)));
    bool number = rest.empty() || rest.find_first_not_of("0123456789") == std::string::npos;
    for (uint16_t n = 1; n <= 20 && !number; ++n)
        number = rest == NumberWord(n);
    number = number || (rest.size() == 1 && rest[0] >= 'A' && rest[0] <= 'Z');
    // "Act Two" gives "Act", in its own letter case; "Act IV" is neither digits, a number word nor
    // a single letter and comes back unchanged.
    return number ? std::string(WithoutOuterBlanks(shown).substr(0, 3)) : std::string(shown);
}

int ElementTypeNamed(std::string_view name)
{
    std::string up = UpperText(WithoutOuterBlanks(name));
    for (int t = 0; t <= Type::Last; ++t)
        if (up == UpperText(ElementTypeName(static_cast<ElementType>(t))))
            return t;
    return -1;
}

} // namespace qm
