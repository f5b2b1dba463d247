// Enter at the start of a speech. On an empty Dialogue the speech is over: the element becomes an
// Action. At the start of a Dialogue with text, a Parenthetical is put in before it, for the
// direction the writer wants to give the line.
#include "editing/element_operations.h"
#include "features/feature_calls.h"
#include "model/script_list.h"
#include "model/settings.h"

namespace qm {

void DialogueEnterAtStart()
{
    CursorPos = 0;
    NewElementFormat = TextLength == 0 ? gSettings.ActionFormat : gSettings.ParentheticalFormat;
    StartNewElement(true);
}

} // namespace qm
