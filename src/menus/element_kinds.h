// The kinds of element a writer chooses among: their names, the default format each takes from
// the settings, and what each is for. Ctrl-E, Ctrl-Tab, Shift-F1 and the Format menu read them.
#pragma once
#include <cstdint>

#include "model/element.h"
#include "model/settings.h"

namespace qm {

struct ElementKind {
    const char* Name;                  // as the status line and the lists show it
    const char* PickRow;               // the row of the element-type list, '~' before its hot key
    ElementType Kind;
    ElementFormat Settings::*Default;  // the format a new element of the kind takes
    bool Choosable;                    // offered by Ctrl-E and Ctrl-Tab (the follow-on dialogue is not)
    const char* Explanation;           // what the kind is for and the keys around it
};

constexpr int ElementKindCount = 8;
extern const ElementKind ElementKinds[ElementKindCount];

// The kind of element e is (a locked heading is a Scene Heading), or null for a kind the writer
// does not choose: page breaks, acts, scene information, the title.
const ElementKind* KindOf(const Element& e);

// The format a Dialogue takes after e's predecessor: the follow-on format after another Dialogue.
ElementFormat DefaultFormatFor(const ElementKind& kind, const Element& e);

// Gives the current element kind's default format, keeping its text: the screen, the layout
// groups, the pages, the name list and the scene numbers follow.
void RetypeCurrentElement(const ElementKind& kind);

} // namespace qm
