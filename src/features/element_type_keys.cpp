// The keys that choose the current element's type: Ctrl-E from the list of element types, Ctrl-Tab
// the type before it, Alt-9 a Parenthetical, and Shift-F1 what the type is for.
#include <string>

#include "dialogs/dialogs.h"
#include "editing/element_operations.h"
#include "editing/typing.h"
#include "features/feature_calls.h"
#include "files/document.h"
#include "menus/element_kinds.h"
#include "model/editor_state.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "pick_list/pick_list.h"

namespace qm {

namespace {

// Where the element-type list stands: in the top right of the window, clear of the text.
constexpr uint8_t TypeListColumn = 52, TypeListRow = 3;

// The choosable kinds in the order the list shows them.
int ChoosableIndex(const ElementKind* kind)
{
    int n = 0;
    for (const ElementKind& k : ElementKinds) {
        if (!k.Choosable)
            continue;
        if (&k == kind)
            return n;
        ++n;
    }
    return -1;
}

const ElementKind& ChoosableAt(int index)
{
    for (const ElementKind& k : ElementKinds)
        if (k.Choosable && index-- == 0)
            return k;
    return ElementKinds[0];
}

int ChoosableCount()
{
    int n = 0;
    for (const ElementKind& k : ElementKinds)
        n += k.Choosable;
    return n;
}

} // namespace

void OnCtrlE()
{
    int count = ChoosableCount();
    for (int i = 0; i < count; ++i)
        MessageLines[1 + i] = ChoosableAt(i).PickRow;
    MessageLines[1 + count].Clear();
    int current = ChoosableIndex(KindOf(*CurrentElement));
    uint16_t chosen = PickList(&MessageLines[1], 349, TypeListColumn, TypeListRow, "Element Type", 0,
                               static_cast<uint8_t>(current < 0 ? 0 : current));
    ScreenStale = 1;
    if (chosen >= 1 && chosen <= count)
        RetypeCurrentElement(ChoosableAt(chosen - 1));
}

void OnCtrlTab()
{
    int count = ChoosableCount();
    int current = ChoosableIndex(KindOf(*CurrentElement));
    RetypeCurrentElement(ChoosableAt(current <= 0 ? count - 1 : current - 1));
}

void OnAlt9()
{
    ElementType t = CurrentElement->Format.Type;
    if (t == Type::Parenthetical) {
        TellWriter("The cursor is in a Parenthetical already.");
        return;
    }
    if (t == Type::CharacterName) {
        // The direction goes under the name, before the speech.
        CursorPos = LengthOfText(EditLine);
    } else if (t != Type::Dialogue) {
        TellWriter("Alt+9 starts a Parenthetical, which belongs to a speech: use it in a Character Name "
                   "or a Dialogue.");
        return;
    }
    StartParenthetical();
}

void OnShiftF1()
{
    const ElementKind* kind = KindOf(*CurrentElement);
    std::string text = kind ? kind->Explanation
                            : std::string(ElementTypeName(CurrentElement->Format.Type)) +
                                  ": an element that the script's structure or its pages give, not one of the "
                                  "ordinary paragraph types.";
    text += " Ctrl+E chooses another type, Ctrl+Tab steps to the type before.";
    MessageLines[PutMessageText(1, text)].Clear();
    ShowMessage(MessageKind::Notice, kind ? kind->Name : ElementTypeName(CurrentElement->Format.Type));
}

} // namespace qm
