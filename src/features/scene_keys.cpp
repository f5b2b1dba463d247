// Moving by scenes: Ctrl-N goes to the next scene heading, Ctrl-Alt-H back to the heading of the
// scene the cursor is in (or, at a heading, to the one before).
#include "editing/element_jumps.h"
#include "features/feature_calls.h"
#include "files/document.h"
#include "model/script_list.h"
#include "model/trace_codes.h"

namespace qm {

static bool IsSceneHeading(const Element* e)
{
    ElementType t = e->Format.Type;
    return t == Type::SceneHeading || t == Type::LockedScene || t == Type::LockedScene2;
}

void OnCtrlN()
{
    for (Element* e = CurrentElement->Next; e; e = e->Next)
        if (IsSceneHeading(e)) {
            JumpToElement(e, false, Trace::SceneKeys);
            return;
        }
    TellWriter("There is no scene heading after the cursor.");
}

void OnCtrlAltH()
{
    for (Element* e = CurrentElement->Prev; e; e = e->Prev)
        if (IsSceneHeading(e)) {
            JumpToElement(e, false, Trace::SceneKeys);
            return;
        }
    TellWriter("There is no scene heading before the cursor.");
}

} // namespace qm
