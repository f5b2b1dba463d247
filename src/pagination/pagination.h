// Breaking the script into pages, speeches across page breaks, taking the automatic breaks out
// again, and the repagination cycle that keeps the cursor where it was.
#pragma once
#include <cstdint>

#include "pagination/layout_groups.h"

namespace qm {

// The number of the last page after the latest pagination.
extern uint16_t PageCount;

void Paginate();
void SplitElementAt(uint16_t p);
void RepeatSpeakerName(bool afterTextSplit);
void Unpaginate();
void RestoreHeadingSpacing(LayoutGroup& g);
void Repaginate(bool redraw);
void RepaginateNow(bool redraw);

void ResetPagination();

} // namespace qm
