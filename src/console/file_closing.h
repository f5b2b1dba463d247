// Closing files with their errors reported to the writer by name.
#pragma once
#include <cstdint>
#include <cstdio>

#include "model/pstring.h"

namespace qm {

// A file of the program's file services: an open stream or none, and the name it was given.
struct FileVar {
    std::FILE* Handle = nullptr;
    PString<255> Name;
};

// The result of the latest file step, until PendingIOResult reads it (an error number, 0 = none).
extern uint16_t PendingIO;

bool CloseDataFile(FileVar& f);
bool CloseTextFile(FileVar& f);
uint16_t PendingIOResult(bool skip);

} // namespace qm
