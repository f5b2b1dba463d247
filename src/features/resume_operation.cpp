// Enter while an operation is suspended: the editor is already back at the element the operation
// left; the operation ends there and ordinary editing goes on.
#include "editing/editor_state.h"
#include "features/feature_calls.h"

namespace qm {

void ResumeOperation(char) { ResumeMode = '*'; }

} // namespace qm
