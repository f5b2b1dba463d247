// The work directory: where the work files of a running Quillmark lie (DOC1 and DOC2, the
// documents put aside, and EXITSAVE.SCR, the crash save). Each running Quillmark holds its own
// directory locked, so that two at once never take, rescue or remove each other's files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qm {

// Chooses and locks the work directory: $XDG_STATE_HOME/quillmark (else
// ~/.local/state/quillmark); while another running Quillmark holds that one, the first of
// instance-2, instance-3, ... inside it that none holds.
void ChooseWorkDirectory();
// Where a script saved under the name ExitSave lands: EXITSAVE.SCR in the work directory.
std::string ExitSavePath();
// The work file that holds document `number` (0 or 1) while the other document is open: DOC1 or
// DOC2 in the work directory.
std::string WorkFilePath(uint8_t number);
// The scripts an earlier run left when it did not end normally (its crash save, and the
// document it had put aside in a work file), in this run's work directory and in any other that
// no running Quillmark holds, are moved to files of their own beside them (the end of this run
// would remove them) and the writer is told where they are; returns their paths, each
// directory's crash save first. The work files of a Quillmark still running are left alone.
std::vector<std::string> RescueWorkFiles();

} // namespace qm
