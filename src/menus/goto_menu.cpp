// The Goto menu: the top or the end of the script, a page by its number, or a scene picked from
// the list of scene headings with their numbers. The menu moves the cursor to the place chosen,
// so that it works the same from Ctrl-G and from the menu bar; AfterGotoMenu then has the window
// drawn afresh around it.
#include <string>

#include "dialogs/dialogs.h"
#include "display/repagination.h"
#include "editing/element_jumps.h"
#include "features/feature_calls.h"
#include "files/document.h"
#include "files/path_prompt.h"
#include "menus/menus.h"
#include "menus/scene_list.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/trace_codes.h"
#include "pagination/layout_groups.h"
#include "pagination/numbering.h"
#include "pagination/page_breaking.h"
#include "pick_list/pick_list.h"
#include "printing/page_formatter.h"

namespace qm {

namespace {
enum GotoCommand : uint16_t { TopCommand = 1, EndCommand, PageCommand, SceneCommand };
} // namespace

static bool OpensGroup(const Element* e) { return e->Group && e->Group->FirstElement == e; }

void GotoElement(Element* target)
{
    JumpToElement(target, false, Trace::Goto);
}

// The first element of the page the writer names ("7", or "12A" on locked pages), or null.
static Element* PageStart(const std::string& wanted)
{
    if (Element* first = TextElementFrom(FirstElement, true);
        first && wanted == std::to_string(PageNumberBase))
        return first;
    for (Element* e = FirstElement; e; e = e->Next)
        if (IsPageBreak(e->Format.Type) && OpensGroup(e) && GroupNumberText(*e->Group) == wanted)
            if (Element* start = TextElementFrom(e->Next, true))
                return start;
    return nullptr;
}

static void GotoPage()
{
    std::string typed;
    if (!AskPath("Goto Page", typed))
        return;
    BringPaginationUpToDate();
    std::string wanted;
    for (char c : typed)
        if (c != ' ')
            wanted += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    if (Element* start = PageStart(wanted)) {
        GotoElement(start);
        return;
    }
    uint16_t last = static_cast<uint16_t>(PageNumberBase + PageCount - 1);
    TellWriter("There is no page " + typed + " in this script. Its pages run from " +
                  std::to_string(PageNumberBase) + " to " + std::to_string(last) + ".");
}

static void GotoScene()
{
    BringPaginationUpToDate();
    SceneList list;
    if (!FillSceneList(list)) {
        TellWriter("This script has no scene headings yet.");
        return;
    }
    uint16_t result = PickList(&MessageLines[1], 349, 0, SceneListRow, "Goto Scene", SceneListShown,
                               static_cast<uint8_t>(list.Cursor));
    if (result >= 1 && result <= list.Count)
        GotoElement(list.Scenes[result - 1]);
}

static void FillGotoItems()
{
    SetMessage({"~Top of script", "~End of script", "~Page...", "~Scene..."});
}

void GotoMenu(uint8_t, uint8_t, MenuMode, std::string_view title)
{
    FillGotoItems();
    switch (PickList(&MessageLines[1], 349, 0, 0, title, 0, 0)) {
    case TopCommand:
        if (Element* first = TextElementFrom(FirstElement, true))
            GotoElement(first);
        break;
    case EndCommand:
        if (Element* last = TextElementFrom(LastElement, false)) {
            GotoElement(last);
            CursorToElementEnd();
        }
        break;
    case PageCommand:
        GotoPage();
        break;
    case SceneCommand:
        GotoScene();
        break;
    }
}

// The menu has moved the cursor already (it does so from the menu bar too); the window is drawn
// afresh so that nothing of the menu's boxes stays on it.
void AfterGotoMenu(uint8_t) { ScreenStale = 1; }

} // namespace qm
