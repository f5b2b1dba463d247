// Breaking the script into pages, speeches across page breaks, and taking the automatic breaks
// out again.
#pragma once

#include "pagination/layout_groups.h"
#include "pagination/page_breaking.h"
#include "pagination/pagination_state.h"
#include "pagination/speeches_across_breaks.h"
#include "pagination/unpaginate.h"
