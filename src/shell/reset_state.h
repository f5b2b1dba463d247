// Putting the whole program back to its start-up state (tests call this between cases).
#pragma once

namespace qm {

// All of the above, the heap made new, and a new script of one empty Action.
void ResetAllState();
// The same at the start of a run, with the writer's settings file read; the heap takes the size
// the settings ask for.
void ResetWithWriterSettings();

} // namespace qm
