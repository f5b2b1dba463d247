// Enter on a heading that holds only its opener ("INT."): the writer is about to name the place,
// so the opener is written in capitals, a blank follows it, and the cursor stays in the heading.
#include "features/feature_calls.h"
#include "model/script_list.h"
#include "model/text_strings.h"

namespace qm {

void SceneHeadingDone()
{
    uint16_t length = LengthOfText(EditLine);
    if (length == 0)
        return;
    TextUpper(EditLine);
    if (EditLine[length - 1] != ' ' && length < EditLineSize - 1) {
        EditLine[length++] = ' ';
        EditLine[length] = '\0';
    }
    CursorPos = length;
}

} // namespace qm
