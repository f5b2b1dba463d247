// Building a script element by element for the file tests, and reading it back as plain values.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/element.h"
#include "model/script_list.h"
#include "model/text_strings.h"

namespace qm {

struct ElementSpec {
    ElementType Type;
    uint8_t Left, Right, Spacing, Style, Suffix;
    std::string Text;
    bool operator==(const ElementSpec&) const = default;
};

// Replaces the open script by the elements given, the first element current.
inline void BuildScript(const std::vector<ElementSpec>& specs)
{
    NewScriptList();
    bool first = true;
    for (const ElementSpec& s : specs) {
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
    CommitEditLine();
    CurrentElement = FirstElement;
    LoadEditLine();
}

// The open script as specs (the current element's text from the edit buffer).
inline std::vector<ElementSpec> ScriptElements()
{
    std::vector<ElementSpec> out;
    for (const Element* e = FirstElement; e; e = e->Next) {
        const ElementFormat& f = e->Format;
        std::string text = e->Text ? e->Text : EditLine;
        if (IsPageBreak(f.Type))
            text = " ";
        out.push_back({f.Type, f.LeftMargin, f.RightMargin, f.Spacing, f.StyleCode, e->NameSuffix, text});
    }
    return out;
}

} // namespace qm
