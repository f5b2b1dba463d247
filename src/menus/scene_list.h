// The script's scenes as the rows of a pick list, "12A  INT. HOUSE - DAY": the Goto menu jumps to
// one, the Print menu marks those to print. A script of more scenes than a list holds shows those
// around the cursor.
#pragma once
#include "model/element.h"

namespace qm {

// The most rows one pick list holds.
constexpr int SceneListMost = 255;
// The list box's top row and the rows it shows at once (less one), so that it stands inside the
// script window.
constexpr uint8_t SceneListRow = 3, SceneListShown = 15;

struct SceneList {
    Element* Scenes[SceneListMost];
    int Count = 0;   // rows, in the message lines from line 1 on (an empty line after them)
    int Cursor = 0;  // the row of the scene the cursor is in
};

// Fills the message lines with the rows; false (nothing filled) when the script has no scene
// headings. The layout groups must match the script.
bool FillSceneList(SceneList& list);

} // namespace qm
