// The exit routine: after a fatal error it saves the script as ExitSave and reports; after a
// normal end it removes the work files.
#pragma once

namespace qm {

void CrashSave();

} // namespace qm
