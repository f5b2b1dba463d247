// Enter after an End of Act: the next act begins. A New Act element follows (its text "ACT", the
// number is added when acts are numbered), and an empty Scene Heading after it opens the act's
// first scene.
#include "display/display.h"
#include "editing/element_operations.h"
#include "features/feature_calls.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "pagination/numbering.h"

namespace qm {

void EndOfActDone()
{
    CursorPos = LengthOfText(EditLine);
    NewElementFormat = gSettings.ActInfoFormat;
    NewElementFormat.Type = Type::NewAct;
    StartNewElement(true);
    TextCopy(EditLine, "ACT");
    CursorPos = 3;
    TextLength = 3;
    StructureChanged = 1;
    if (gSettings.AutoPaginate)
        NumberScenesAndActs();
    NewElementFormat = gSettings.SceneHeadingFormat;
    StartNewElement(true);
    DrawElement(true);
}

} // namespace qm
