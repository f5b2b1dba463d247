// Routines of pagination that are not built yet: each does the least that keeps the program whole.
#include "model/script_list.h"
#include "pagination/layout_groups.h"
#include "pagination/numbering.h"
#include "pagination/pagination.h"
#include "pagination/pagination_wrap.h"
#include "platform/heap.h"

#include <cstring>

namespace qm {

uint16_t PageCount = 1;

void Paginate() {}
void SplitElementAt(uint16_t) {}
void RepeatSpeakerName(bool) {}
void Unpaginate() {}
void RestoreHeadingSpacing(LayoutGroup&) {}
void Repaginate(bool) { PagesStale = 0; }
void RepaginateNow(bool) { StructureChanged = 0; PagesStale = 0; }
void ResetPagination() { PageCount = 1; }

} // namespace qm
