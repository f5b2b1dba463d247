// Building small scripts for tests: a list of (type, text) pairs becomes the script list, with
// the last element current and its text in the edit buffer, as after typing it.
#pragma once
#include <initializer_list>
#include <ostream>
#include <vector>

#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"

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

// Replaces the script with `paras` (at least one), built through InsertElementAfter, and makes
// the element at index `current` current, its text in EditLine and the cursor at its start.
inline void BuildScript(std::initializer_list<ScriptPara> paras, size_t current = 0)
{
    NewScriptList();
    bool first = true;
    for (const ScriptPara& p : paras) {
        if (first) {
            CurrentElement->Format = FormatOf(p.type);
            first = false;
        } else {
            NewElementFormat = FormatOf(p.type);
            InsertElementAfter();
        }
        TextCopy(EditLine, p.text);
    }
    if (current + 1 < paras.size())
        GoTo(Elements()[current]);
    CursorPos = 0;
    CursorLine = 1;
}

} // namespace qm::test
