// Numbering of scenes and acts, with the letters of locked scenes.
#pragma once
#include <string>

#include "pagination/layout_groups.h"

namespace qm {

void NumberScenesAndActs();

// A page or scene number as the status line writes it: the number and its letter, if any.
std::string GroupNumberText(const LayoutGroup& g);

} // namespace qm
