// Putting the page breaking and repagination state back to its start-up values.
#include "pagination/pagination.h"

#include "model/format_codes.h"

namespace qm {

void ResetPagination()
{
    PageCount = 1;
    ContinuedName = nullptr;  // its heap went with the heap
    ContinuedNameCode = PlainNameSuffix;
    SplitMade = 0;
    SpacingRemoved = 0;
    SplitSpaces = NoSplitRecord;
    DialogueDoubleSpaced = false;
}

} // namespace qm
