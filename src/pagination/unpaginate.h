// Taking the automatic page breaks out of the script again, undoing the divisions made at them.
#pragma once

#include "pagination/layout_groups.h"

namespace qm {

void Unpaginate();
// Gives the scene-like element that opens the group after g its format's blank lines back.
void RestoreHeadingSpacing(LayoutGroup& g);

} // namespace qm
