// Ctrl-F8: the script's statistics (pages, scenes, speeches, words and the running time at a page
// a minute); Ctrl-Alt-U: the same for the scene the cursor is in.
#include <string>

#include "dialogs/dialogs.h"
#include "display/display.h"
#include "features/document.h"
#include "features/feature_calls.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "pagination/page_breaking.h"
#include "pagination/repagination.h"
#include "reports/script_statistics.h"

namespace qm {

static std::string Counted(uint32_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

static bool IsSceneHeading(const Element* e)
{
    ElementType t = e->Format.Type;
    return t == Type::SceneHeading || t == Type::LockedScene || t == Type::LockedScene2;
}

void OnCtrlF8()
{
    RepaginateNow(false);
    ScriptCounts c = CountElements(FirstElement, nullptr);
    uint32_t pages = PageCount;
    int line = PutMessageText(1, Counted(pages, "page", "pages") + ", " + Counted(c.Scenes, "scene", "scenes") + ", " +
                                     Counted(c.Speeches, "speech", "speeches") + ", " +
                                     Counted(c.Words, "word", "words") + ".");
    line = PutMessageText(line, "Running time: about " + Counted(pages, "minute", "minutes") + ", at a page a minute.");
    MessageLines[line].Clear();
    ShowMessage(0, "Statistics");
    ScreenStale = 1;
}

// Called while a key is being read, wherever that is: it only reads the script and shows a box.
void CtrlAltUPressed()
{
    const Element* heading = CurrentElement;
    while (heading && !IsSceneHeading(heading))
        heading = heading->Prev;
    const Element* end = CurrentElement->Next;
    while (end && !IsSceneHeading(end))
        end = end->Next;
    ScriptCounts c = CountElements(heading ? heading : FirstElement, end);
    std::string text;
    if (heading) {
        PString<255> plain = PlainTextOf(heading == CurrentElement ? EditLine : heading->Text);
        text = "Scene " + (heading->Group && !GroupsStale && !StructureChanged ? std::to_string(GroupNumber(*heading->Group)) : std::string("?")) + ": " +
               std::string(plain.View()) + ". ";
    } else {
        text = "Before the first scene heading. ";
    }
    text += Counted(c.Speeches, "speech", "speeches") + ", " + Counted(c.Words, "word", "words") + ".";
    MessageLines[PutMessageText(1, text)].Clear();
    ShowMessage(0, "This Scene");
}

} // namespace qm
