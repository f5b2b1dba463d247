// Printer-channel routines that are not built yet: each does the least that keeps the program whole.
#include "printing/printer_channel.h"

namespace qm {

void InitPrinterFile(uint16_t) {}
void SelectPrinterPort(uint16_t) {}
void PrinterWrite(std::string_view) {}
uint16_t SendPrinterBuffer() { return 0; }
bool PrinterReady(uint16_t) { return false; }
bool CheckPrinterStatus(uint16_t) { return false; }
void ResetPrinterChannel() {}

} // namespace qm
