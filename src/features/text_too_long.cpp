// The warning shown when joining or typing would make an element longer than it may be.
#include "dialogs/dialogs.h"
#include "features/feature_calls.h"
#include "model/element.h"
#include "model/text_format.h"

namespace qm {

void TextTooLongWarning()
{
    PString<65> limit = "An element holds at most ";
    limit.Append(NumberText(MaxElementText).View());
    limit.Append(" characters.");
    SetMessage({"This would make the element too long.", limit.View(), "Nothing was changed."});
    ShowMessage(MessageKind::Alert, "");
}

} // namespace qm
