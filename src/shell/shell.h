// Start-up, the main loop that runs editing cycles, and shut-down.
#pragma once
#include <cstdint>

namespace qm {

void StartUp();
void MainLoop();
void ShutDown();
int HeapErrorHandler(uint16_t size);
void CtrlBreakHandler();

} // namespace qm
