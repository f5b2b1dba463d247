// The buffered output channel to the printer port, which waits for the printer to be ready and
// offers a retry.
#pragma once
#include <cstdint>
#include <string_view>

namespace qm {

void InitPrinterFile(uint16_t port);
void SelectPrinterPort(uint16_t port);
// Writes text into the channel's buffer; the buffer goes to the printer when it is full or flushed.
void PrinterWrite(std::string_view text);
uint16_t SendPrinterBuffer();
bool PrinterReady(uint16_t port);
bool CheckPrinterStatus(uint16_t port);

void ResetPrinterChannel();

} // namespace qm
