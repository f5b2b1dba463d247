// The numbers the program gives scenes and acts, as text, for the exchange formats that write
// them beside the headings.
#pragma once
#include <string>
#include <vector>

#include "files/script_file.h"

namespace qm {

// For each record: a scene heading's number with its letter ("12A"), a New Act's number as the
// act numbers are shown ("ONE", "1" or "A"), and empty for every other element. The layout
// groups, which carry the numbers, are brought up to date first.
std::vector<std::string> SceneNumbersOf(const std::vector<ScriptRecord>& records);

} // namespace qm
