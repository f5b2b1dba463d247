// Numbering of scenes and acts, with the letters of locked scenes.
#pragma once
#include <cstdint>
#include <string>

#include "pagination/layout_groups.h"

namespace qm {

void NumberScenesAndActs();

// The counters of one numbering pass over the groups in order, for a pass that numbers each group
// as it makes it (the rebuild of the groups).
struct SceneCounters {
    uint8_t act = 0;
    uint8_t sceneInfo = 0;
    uint16_t scene = 0;
    char lockLetter = 'A';
    char infoLetter = 'A';
    ElementType lastHeading = Type::SceneHeading;
};
// Gives g its scene or act number, if it opens with a scene or act element; the groups before it
// have been numbered with c.
void NumberGroup(LayoutGroup& g, SceneCounters& c);

// A page or scene number as the status line writes it: the number and its letter, if any.
std::string GroupNumberText(const LayoutGroup& g);

} // namespace qm
