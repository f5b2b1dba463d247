// Shell routines that are not built yet: each does the least that keeps the program whole.
#include "platform/host.h"
#include "shell/shell.h"

namespace qm {

Host* CurrentHost = nullptr;

void StartUp() {}
void MainLoop() {}
void ShutDown() {}
int HeapErrorHandler(uint16_t size) { return size == 0 ? 1 : 0; }
void CtrlBreakHandler() {}

} // namespace qm
