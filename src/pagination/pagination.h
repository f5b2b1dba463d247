// Breaking the script into pages, speeches across page breaks, taking the automatic breaks out
// again, and the repagination cycle that keeps the cursor where it was.
#pragma once

#include "pagination/layout_groups.h"
#include "pagination/page_breaking.h"
#include "pagination/pagination_state.h"
#include "pagination/repagination.h"
#include "pagination/speeches_across_breaks.h"
#include "pagination/unpaginate.h"
