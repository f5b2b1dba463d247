// Numbering of scenes and acts, with the letters of locked scenes.
#pragma once

namespace qm {

void NumberScenesAndActs();

} // namespace qm
