// The parallel printer port (BIOS interrupt 17h): status and "print one character" over a
// device. Status bits: 01h time-out, 08h I/O error, 10h selected, 20h out of paper,
// 40h acknowledge, 80h not busy.
#pragma once
#include <cstdint>
#include <string>

namespace qm {

class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;
    virtual uint8_t Status() = 0;
    // Sends one character; returns the status after it.
    virtual uint8_t PrintChar(uint8_t c) = 0;
    virtual uint8_t Initialise() = 0;
    // Where the printed text goes, told to the writer: a file's full path, or empty for a printer.
    virtual std::string Destination() const { return ""; }
};

// The device on each port (index 0 is LPT1); null means no printer there.
PrinterDevice* PrinterOnPort(uint16_t port);
void AttachPrinter(uint16_t port, PrinterDevice* device);
// Takes every printer off its port, as at power-on.
void ResetPrinterPorts();

// BIOS printer service: function 0 prints `c`, 1 initialises, 2 reads the status. Returns the status.
uint8_t PrinterInterrupt(uint8_t function, uint16_t port, uint8_t c);

} // namespace qm
