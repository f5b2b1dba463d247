// Closing files so that a failing close is told to the writer by name instead of ending the
// program. The file services keep the result of the latest step pending until it is read.
#include "console/file_closing.h"

#include <cerrno>

#include "features/feature_calls.h"
#include "model/program_state.h"

namespace qm {

uint16_t PendingIOResult(bool skip)
{
    if (skip)
        return 0;
    uint16_t result = PendingIO;
    PendingIO = 0;
    return result;
}

// Both kinds of file close the same way.
static bool CloseFile(FileVar& f)
{
    while (PendingIOResult(false) != 0) {
    }
    bool result = true;
    if (!f.Handle)
        return result;
    std::FILE* handle = f.Handle;
    f.Handle = nullptr;
    errno = 0;
    PendingIO = std::fclose(handle) == 0 ? 0 : static_cast<uint16_t>(errno ? errno : EIO);
    ControlCode = static_cast<int16_t>(PendingIOResult(false));
    if (ControlCode != 0) {
        PString<255> text = "Closing ";
        text.Append(f.Name).Append("!");
        ReportFileError(text.View());
    }
    if (ControlCode != 0)
        result = false;
    ControlCode = 0;
    return result;
}

bool CloseDataFile(FileVar& f) { return CloseFile(f); }
bool CloseTextFile(FileVar& f) { return CloseFile(f); }

} // namespace qm
