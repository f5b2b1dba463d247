// Building small scripts for tests: a list of (type, text) pairs, or of elements written out in
// full, becomes the script list, built through the list's own operations.
#pragma once
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "pagination/element_linking.h"

namespace qm {
// Shows length-prefixed strings as text in test failures.
template <int N>
void PrintTo(const PString<N>& s, std::ostream* os)
{
    *os << '"' << s.View() << '"';
}
} // namespace qm

namespace qm::test {

// (Named apart from the display tests' paragraph record: one test program holds both.)
struct ScriptPara {
    ElementType type;
    const char* text;
};

// The default format of a type (the settings' formats where there is one).
inline ElementFormat FormatOf(ElementType type)
{
    const Settings& s = gSettings;
    switch (type) {
    case Type::Action: return s.ActionFormat;
    case Type::SceneHeading: return s.SceneHeadingFormat;
    case Type::CharacterName: return s.CharacterNameFormat;
    case Type::Dialogue: return s.DialogueFormat;
    case Type::Parenthetical: return s.ParentheticalFormat;
    case Type::Transition: return s.TransitionFormat;
    case Type::SceneInfo: return s.SceneInfoFormat;
    case Type::ActInfo: return s.ActInfoFormat;
    default: return ElementFormat{10, 70, 11, 0, type};
    }
}

// Moves the editor to e the way every operation does: commit, change, load.
inline void GoTo(Element* e)
{
    CommitEditLine();
    CurrentElement = e;
    LoadEditLine();
}

// The elements of the script in order.
inline std::vector<Element*> Elements()
{
    std::vector<Element*> all;
    for (Element* e = FirstElement; e; e = e->Next)
        all.push_back(e);
    return all;
}

// An element written out in full: its type, margins, spacing, style, name suffix and text.
struct ElementFields {
    ElementType Type;
    uint8_t Left, Right, Spacing, Style, Suffix;
    std::string Text;
    bool operator==(const ElementFields&) const = default;
};

// Replaces the script with `fields` (at least one), built through InsertElementAfter; the last
// element is current, its text in EditLine.
inline void BuildElements(const std::vector<ElementFields>& fields)
{
    NewScriptList();
    bool first = true;
    for (const ElementFields& s : fields) {
        ElementFormat f = {s.Left, s.Right, s.Spacing, s.Style, s.Type};
        if (!first) {
            NewElementFormat = f;
            InsertElementAfter();
        }
        CurrentElement->Format = f;
        CurrentElement->NameSuffix = s.Suffix;
        ClearEditLine();
        TextCopy(EditLine, s.Text.c_str());
        first = false;
    }
}

// Replaces the script with `fields`, the first element current, as a script stands after loading.
inline void BuildScript(const std::vector<ElementFields>& fields)
{
    BuildElements(fields);
    GoTo(FirstElement);
}

// Replaces the script with `paras` (at least one), each in its type's default format, and makes
// the element at index `current` current, its text in EditLine and the cursor at its start.
inline void BuildScript(std::initializer_list<ScriptPara> paras, size_t current = 0)
{
    std::vector<ElementFields> fields;
    for (const ScriptPara& p : paras) {
        ElementFormat f = FormatOf(p.type);
        fields.push_back({f.Type, f.LeftMargin, f.RightMargin, f.Spacing, f.StyleCode, PlainNameSuffix, p.text});
    }
    BuildElements(fields);
    if (current + 1 < paras.size())
        GoTo(Elements()[current]);
    CursorPos = 0;
    CursorLine = 1;
}

// The open script as element fields (the current element's text from the edit buffer).
inline std::vector<ElementFields> ScriptElements()
{
    std::vector<ElementFields> out;
    for (const Element* e = FirstElement; e; e = e->Next) {
        const ElementFormat& f = e->Format;
        std::string text = e->Text ? e->Text : EditLine;
        if (IsPageBreak(f.Type))
            text = " ";
        out.push_back({f.Type, f.LeftMargin, f.RightMargin, f.Spacing, f.StyleCode, e->NameSuffix, text});
    }
    return out;
}

} // namespace qm::test
