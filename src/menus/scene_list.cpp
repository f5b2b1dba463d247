// Making the rows of the scene list.
#include "menus/scene_list.h"

#include <string>

#include "dialogs/dialogs.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "pagination/layout_groups.h"
#include "pagination/numbering.h"

namespace qm {

static bool IsScene(const Element* e)
{
    ElementType t = e->Format.Type;
    return (t == Type::SceneHeading || t == Type::LockedScene || t == Type::LockedScene2) && e->Group &&
           e->Group->FirstElement == e;
}

// A scene's row: its number and letter, then its heading without the marker bytes, in which '@'
// (the list's mark of a row that cannot be chosen) is written out.
static PString<65> SceneRow(const Element* heading)
{
    std::string row = GroupNumberText(*heading->Group);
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

bool FillSceneList(SceneList& list)
{
    int total = 0, cursorScene = 0;
    for (const Element* e = FirstElement; e; e = e->Next) {
        total += IsScene(e);
        if (e == CurrentElement && total > 0)
            cursorScene = total - 1;
    }
    if (total == 0)
        return false;
    int first = cursorScene - SceneListMost / 2;
    if (first > total - SceneListMost)
        first = total - SceneListMost;
    if (first < 0)
        first = 0;
    list.Count = 0;
    int index = 0;
    for (Element* e = FirstElement; e && list.Count < SceneListMost; e = e->Next)
        if (IsScene(e) && index++ >= first) {
            list.Scenes[list.Count] = e;
            MessageLines[1 + list.Count++] = SceneRow(e);
        }
    MessageLines[1 + list.Count].Clear();
    list.Cursor = cursorScene - first;
    return true;
}

} // namespace qm
