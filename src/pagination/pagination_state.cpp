// The page breaking state and its start-up values.
#include "pagination/pagination_state.h"

namespace qm {

PaginationState gPagination;

void ResetPagination() { gPagination = {}; }

} // namespace qm
