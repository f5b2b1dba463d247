// Platform routines that are not built yet: each does the least that keeps the program whole.
#include <cstdio>

#include "platform/host.h"

namespace qm {

// The terminal host: until it exists, the editor runs only in scripted runs.
Host* OpenTerminalHost()
{
    std::fprintf(stderr, "quillmark: this build cannot drive a terminal yet; use --play\n");
    return nullptr;
}

} // namespace qm
