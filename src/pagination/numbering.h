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
// have been numbered with c. The act and scene information of a group whose number changed is
// centred again for it through RenumberedInfoHook.
void NumberGroup(LayoutGroup& g, SceneCounters& c);
extern void (*RenumberedInfoHook)(Element& e);
// The number alone: g's number as NumberGroup gives it, nothing centred.
void WorkOutGroupNumber(LayoutGroup& g, SceneCounters& c);

// Whether the numbering gives a group that opens with an element of type t a number of its own
// (a shot's is none, but it is set all the same).
bool TakesSceneNumber(ElementType t);
// Whether g, opening with an element of type t, was numbered for another type in a way that
// matters: either type takes a number.
bool NumberedForAnotherType(const LayoutGroup& g, ElementType t);
// Numbers the scenes and acts again when e opens a group whose number was given for another type
// (an element re-typed in place, a new heading): the groups after it number differently too.
void NumberAgainIfRetyped(const Element& e);

// A page or scene number as the status line writes it: the number and its letter, if any.
std::string GroupNumberText(const LayoutGroup& g);

} // namespace qm
