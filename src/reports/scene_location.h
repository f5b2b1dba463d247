// The place a scene heading names: "INT. HOUSE - KITCHEN - NIGHT" is at HOUSE - KITCHEN.
#pragma once
#include <string>
#include <string_view>

namespace qm {

// The heading in capitals without its opener (INT., EXT., INT./EXT., ... as the settings list
// them) and without a time of day after its last " - " (a time the settings list, or a part
// whose last word is one of the usual times: DAY, NIGHT, DAWN, SUNSET, LATER, ...). Empty when
// the heading names no place.
std::string LocationOf(std::string_view heading);

} // namespace qm
