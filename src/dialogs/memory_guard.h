// The memory check after every change to the list, with its warnings, the alert for a text that
// cannot be released, and the progress dots.
#pragma once
#include <cstdint>

#include "model/pstring.h"

namespace qm {

// The guard's state, each field with its start-up value; ResetMemoryGuard assigns a fresh record.
struct MemoryGuardState {
    int32_t FreeMemory = 0;         // the total free heap as last measured
    // One flag per warning level; a level once warned stays quiet for the rest of the run.
    uint8_t MemoryWarned[4] = {};
    PString<7> ProgressText;        // the progress dots NextProgressText gave last
    uint8_t ProgressCount = 0;      // the step of the dots' cycle (1..8), 0 before the first
};
extern MemoryGuardState gMemoryGuard;

// The field the other layers read, by its own name, bound at compile time.
inline constexpr int32_t& FreeMemory = gMemoryGuard.FreeMemory;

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
