// The memory check after every change to the list, with its warnings, and the progress dots.
#pragma once
#include <cstdint>

#include "model/pstring.h"

namespace qm {

extern int32_t FreeMemory;  // the total free heap as last measured

void MemoryCheck();
void BuildMemoryWarning();
PString<7> NextProgressText();

void ResetMemoryGuard();

} // namespace qm
