// Closing files with their errors reported to the writer by name.
#pragma once
#include <cstdint>
#include <cstdio>

#include "console/console_state.h"
#include "model/pstring.h"

namespace qm {

// A file of the program's file services: an open stream or none, and the name it was given.
struct FileVar {
    std::FILE* Handle = nullptr;
    PString<255> Name;
};

bool CloseDataFile(FileVar& f);
bool CloseTextFile(FileVar& f);
uint16_t PendingIOResult(bool skip);

} // namespace qm
