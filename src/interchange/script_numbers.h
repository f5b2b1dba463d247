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
// Whether the headings' numbers are written: when the scenes are locked or some are lettered,
// the numbers are the script's and must stay; otherwise the reader numbers them itself.
bool SceneNumbersShown(const std::vector<ScriptRecord>& records);

} // namespace qm
