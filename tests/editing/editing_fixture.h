// Helpers of the editing tests: a compact listing of the script and placing the cursor.
#pragma once
#include <string>

#include "display/display.h"
#include "model/script_list.h"
#include "pagination/invariants.h"
#include "pagination/layout_groups.h"
#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm::test {

// "Action:One / Dialogue:Two": the element types and texts, the suffix codes left out; the
// element being edited with its edit buffer, blanks and all, so that the cursor's place shows.
inline std::string Listing(const Scenario& world)
{
    std::string out;
    int index = 0;
    for (const std::string& line : world.Elements()) {
        size_t tab1 = line.find('\t');
        size_t tab2 = line.find('\t', tab1 + 1);
        if (!out.empty())
            out += " / ";
        out += line.substr(0, tab1) + ":";
        out += index++ == world.CurrentIndex() ? world.EditBuffer() : line.substr(tab2 + 1);
    }
    return out;
}

inline Element* NthElement(int index)
{
    Element* e = FirstElement;
    while (index-- > 0 && e)
        e = e->Next;
    return e;
}

inline int IndexOf(const Element* target)
{
    int i = 0;
    for (const Element* e = FirstElement; e && e != target; e = e->Next)
        ++i;
    return i;
}

// Replaces the script with `paras`, the first element current with the cursor at its start.
inline void StartWith(std::initializer_list<ScriptPara> paras)
{
    BuildScript(paras);
    GoTo(FirstElement);
    DrawElement(false);
    CursorPos = 0;
    CursorLine = 1;
}

// The model check as the next idle cycle sees it: stale layout groups are rebuilt first, as
// the command cycle does before it waits.
inline std::string ModelCheck()
{
    if (GroupsStale)
        RebuildGroups();
    return std::string(CheckScriptInvariants().View());
}

// A text of `length` characters in words of four letters.
inline std::string Words(size_t length, char letter)
{
    std::string text;
    while (text.size() < length)
        text += (text.size() % 5 == 4) ? ' ' : letter;
    text.back() = letter;
    return text;
}

// Makes element `index` current with the cursor at `pos`, laid out.
inline void PlaceCursor(int index, uint16_t pos)
{
    CommitEditLine();
    CurrentElement = NthElement(index);
    LoadEditLine();
    DrawElement(false);
    CursorPos = pos;
    CursorLine = 1;
}

} // namespace qm::test
