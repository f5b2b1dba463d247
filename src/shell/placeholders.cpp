// Shell routines that are not built yet: each does the least that keeps the program whole.
#include "shell/crash_save.h"

namespace qm {

void CrashSave() {}

} // namespace qm
