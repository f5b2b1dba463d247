// The memory check after every change to the list, with its warnings, and the progress dots.
#pragma once
#include <cstdint>

#include "model/pstring.h"

namespace qm {

extern int32_t FreeMemory;  // the total free heap as last measured
// The free memory below which the guard warns: what the editor needs to work safely.
constexpr int32_t MemoryNeeded = 30000;

void MemoryCheck();
void BuildMemoryWarning();
PString<7> NextProgressText();

void ResetMemoryGuard();

} // namespace qm
