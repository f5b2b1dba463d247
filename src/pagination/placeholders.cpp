// Routines of pagination that are not built yet: each does the least that keeps the program whole.
#include "model/script_list.h"
#include "pagination/layout_groups.h"
#include "pagination/numbering.h"
#include "pagination/pagination.h"
#include "pagination/pagination_wrap.h"
#include "platform/heap.h"

#include <cstring>

namespace qm {

LayoutGroup* FirstGroup = nullptr;
LayoutGroup* LastGroup = nullptr;
LayoutGroup* GroupCursor = nullptr;
Element* ElementCursor = nullptr;
uint16_t WrapLineCount = 1;

// Puts every element into one group until the real grouping is built.
void RebuildGroups()
{
    if (!CurrentElement)
        return;
    if (!FirstGroup) {
        FirstGroup = static_cast<LayoutGroup*>(HeapAlloc(sizeof(LayoutGroup)));
        std::memset(FirstGroup, 0, sizeof(LayoutGroup));
    }
    LastGroup = FirstGroup;
    FirstGroup->FirstElement = FirstElement;
    for (Element* e = FirstElement; e; e = e->Next)
        e->Group = FirstGroup;
    GroupsStale = 0;
}
void FitNewElement() {}
void SplitGroupAt() {}
void NewGroupAfter() {}
void NewGroupBefore() {}
void RemoveNextGroup() {}
void RemoveNextElement() {}
void ResetLayoutGroups() { FirstGroup = LastGroup = GroupCursor = nullptr; ElementCursor = nullptr; }

void WrapForPagination(Element&) {}
void SetLineCount(Element&) {}
void NumberScenesAndActs() { StructureChanged = 0; }

} // namespace qm
