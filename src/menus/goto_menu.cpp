// The Goto menu: the top or the end of the script, a page by its number, or a scene picked from
// the list of scene headings with their numbers. The menu moves the cursor to the place chosen,
// so that it works the same from Ctrl-G and from the menu bar; AfterGotoMenu then has the window
// drawn afresh around it.
#include <string>

#include "console/pick_list.h"
#include "dialogs/dialogs.h"
#include "editing/editor_state.h"
#include "files/document.h"
#include "features/feature_calls.h"
#include "features/page_keys.h"
#include "files/path_prompt.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "pagination/layout_groups.h"
#include "pagination/page_breaking.h"
#include "pagination/repagination.h"

namespace qm {

namespace {
enum GotoCommand : uint16_t { TopCommand = 1, EndCommand, PageCommand, SceneCommand };
constexpr uint8_t TraceGoto = 174;
// The most rows one pick list holds.
constexpr int MaxListRows = 255;
// The scene list's box: its top row and the rows it shows at once (less one), so that it stands
// inside the script window.
constexpr uint8_t SceneListRow = 3, SceneListShown = 15;
} // namespace

// Page and scene numbers are read from the layout groups, which must match the script first.
static void BringPagesUpToDate()
{
    if (PagesStale || TypedSinceRepaginate || GroupsStale)
        RepaginateNow(false);
}

// A page or scene number as the status line writes it: the number and its letter, if any.
static std::string NumberText(const LayoutGroup& g)
{
    std::string text = std::to_string(GroupNumber(g));
    if (GroupLetter(g) != ' ')
        text += GroupLetter(g);
    return text;
}

static bool IsScene(const Element* e)
{
    ElementType t = e->Format.Type;
    return t == Type::SceneHeading || t == Type::LockedScene || t == Type::LockedScene2;
}

static bool OpensGroup(const Element* e) { return e->Group && e->Group->FirstElement == e; }

static void Go(Element* target)
{
    JumpToElement(target, false, TraceGoto);
}

// The first element of the page the writer names ("7", or "12A" on locked pages), or null.
static Element* PageStart(const std::string& wanted)
{
    if (Element* first = TextElementFrom(FirstElement, true);
        first && wanted == std::to_string(PageNumberBase))
        return first;
    for (Element* e = FirstElement; e; e = e->Next)
        if (IsPageBreak(e->Format.Type) && OpensGroup(e) && NumberText(*e->Group) == wanted)
            if (Element* start = TextElementFrom(e->Next, true))
                return start;
    return nullptr;
}

static void GotoPage()
{
    std::string typed;
    if (!AskPath("Goto Page", typed))
        return;
    BringPagesUpToDate();
    std::string wanted;
    for (char c : typed)
        if (c != ' ')
            wanted += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    if (Element* start = PageStart(wanted)) {
        Go(start);
        return;
    }
    uint16_t last = static_cast<uint16_t>(PageNumberBase + PageCount - 1);
    TellWriter("There is no page " + typed + " in this script. Its pages run from " +
                  std::to_string(PageNumberBase) + " to " + std::to_string(last) + ".");
}

// The list row of a scene: its number, then its heading without the marker bytes, in which '@'
// (the list's mark of a row that cannot be chosen) is written out.
static PString<65> SceneRow(const Element* heading)
{
    std::string row = NumberText(*heading->Group);
    row.resize(row.size() < 5 ? 5 : row.size() + 1, ' ');
    for (unsigned char c : std::string(PlainTextOf(heading == CurrentElement ? EditLine : heading->Text).View())) {
        if (c == '~')
            continue;
        row += c == '@' ? std::string("AT") : std::string(1, static_cast<char>(c));
    }
    PString<65> out;
    out.Assign(row);
    return out;
}

static void GotoScene()
{
    BringPagesUpToDate();
    Element* scenes[MaxListRows];
    // The list holds MaxListRows scenes: in a longer script, those around the cursor.
    int total = 0, cursorScene = 0;
    for (const Element* e = FirstElement; e; e = e->Next) {
        total += IsScene(e) && OpensGroup(e);
        if (e == CurrentElement && total > 0)
            cursorScene = total - 1;
    }
    if (total == 0) {
        TellWriter("This script has no scene headings yet.");
        return;
    }
    int first = cursorScene - MaxListRows / 2;
    if (first > total - MaxListRows)
        first = total - MaxListRows;
    if (first < 0)
        first = 0;
    int count = 0, index = 0;
    for (Element* e = FirstElement; e && count < MaxListRows; e = e->Next)
        if (IsScene(e) && OpensGroup(e) && index++ >= first) {
            scenes[count] = e;
            MessageLines[1 + count++] = SceneRow(e);
        }
    MessageLines[1 + count].Clear();
    uint16_t result = PickList(&MessageLines[1], 349, 0, SceneListRow, "Goto Scene", SceneListShown, static_cast<uint8_t>(cursorScene - first));
    if (result >= 1 && result <= count)
        Go(scenes[result - 1]);
}

static void FillGotoItems()
{
    MessageLines[1] = "~Top of script";
    MessageLines[2] = "~End of script";
    MessageLines[3] = "~Page...";
    MessageLines[4] = "~Scene...";
    MessageLines[5].Clear();
}

void GotoMenu(uint8_t, uint8_t, uint8_t, std::string_view title)
{
    FillGotoItems();
    switch (PickList(&MessageLines[1], 349, 0, 0, title, 0, 0)) {
    case TopCommand:
        if (Element* first = TextElementFrom(FirstElement, true))
            Go(first);
        break;
    case EndCommand:
        if (Element* last = TextElementFrom(LastElement, false)) {
            Go(last);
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
