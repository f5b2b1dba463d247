// The memory check after every change to the list, with its warnings, the alert for a text that
// cannot be released, and the progress dots.
#pragma once
#include <cstdint>

#include "model/pstring.h"

namespace qm {

extern int32_t FreeMemory;  // the total free heap as last measured
// The free memory below which the guard warns: what the editor needs to work safely.
constexpr int32_t MemoryNeeded = 30000;

void MemoryCheck();
void BuildMemoryWarning();
// The alert shown when a text is not released because it is not one: the trace code of the
// operation, and the support line to call.
void WarnOfRefusedRelease();
PString<7> NextProgressText();

void ResetMemoryGuard();

} // namespace qm
