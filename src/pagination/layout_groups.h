// Layout groups: the keep-together runs of elements that pages are filled with (a name with its
// speech, a heading with the element it keeps), each carrying a page, scene or act number.
#pragma once
#include <cstdint>

#include "model/element.h"

namespace qm {

struct LayoutGroup {
    LayoutGroup* Next;
    LayoutGroup* Prev;
    Element* FirstElement;
    // Lines the group occupies and its number of elements. Wider than a byte so that a long
    // speech cannot wrap round to a small count.
    uint16_t LineTotal;
    uint16_t ElementCount;
    uint16_t Number;  // number part 0..499 with a letter, as SetGroupNumber/SetGroupLetter pack it
};

extern LayoutGroup* FirstGroup;    // the first group; exists while a script is open
extern LayoutGroup* LastGroup;     // the last group in use
extern LayoutGroup* GroupCursor;   // the group pagination is working on
extern Element* ElementCursor;     // the element pagination is working on

void RebuildGroups();
void FitNewElement();
void SplitGroupAt();
void NewGroupAfter();
void NewGroupBefore();
void RemoveNextGroup();
void RemoveNextElement();

void ResetLayoutGroups();

} // namespace qm
