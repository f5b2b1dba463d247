// The scene list of printing: Enter or a click marks a scene for printing with a check mark before
// its text, or takes the mark away again.
#include "features/feature_calls.h"

namespace qm {

namespace {
constexpr char SceneMark = '\xFB';  // the check mark of code page 437
}

void MarkSceneItem(PString<65>& item)
{
    PString<65> marked;
    if (item.Len > 0 && item[0] == SceneMark) {
        marked.Assign(item.View().substr(1));
    } else {
        marked.Append(SceneMark);
        marked.Append(item.View().substr(0, 64));
    }
    item = marked;
}

} // namespace qm
