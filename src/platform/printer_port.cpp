// The printer ports and the BIOS printer service.
#include "platform/printer_port.h"

namespace qm {

static constexpr uint16_t PortCount = 4;
static PrinterDevice* ports[PortCount] = {};

// A port with nothing attached answers as an unconnected port does: time-out and I/O error.
static constexpr uint8_t NoPrinterStatus = 0x09;

PrinterDevice* PrinterOnPort(uint16_t port) { return port < PortCount ? ports[port] : nullptr; }

void AttachPrinter(uint16_t port, PrinterDevice* device)
{
    if (port < PortCount)
        ports[port] = device;
}

void ResetPrinterPorts()
{
    for (PrinterDevice*& device : ports)
        device = nullptr;
}

uint8_t PrinterInterrupt(uint8_t function, uint16_t port, uint8_t c)
{
    PrinterDevice* device = PrinterOnPort(port);
    if (!device)
        return NoPrinterStatus;
    switch (function) {
    case 0:
        return device->PrintChar(c);
    case 1:
        return device->Initialise();
    default:
        return device->Status();
    }
}

} // namespace qm
