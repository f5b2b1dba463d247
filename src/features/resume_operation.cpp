// Enter while an operation is suspended: the editor is already back at the element the operation
// left; the operation goes on there (the spelling check) or ends and ordinary editing goes on.
#include "features/feature_calls.h"
#include "model/editor_state.h"
#include "spelling/spell_check.h"

namespace qm {

void ResumeOperation(char mode)
{
    ResumeMode = '*';
    if (mode == SpellCheckResumeMode)
        ResumeSpellCheck();
}

} // namespace qm
