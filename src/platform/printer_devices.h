// Printers to put on a port: a file that receives what is printed (the terminal's printer), and
// a printer that answers with a scripted sequence of statuses and records what it printed (tests).
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/printer_port.h"

namespace qm {

constexpr uint8_t PrinterReadyStatus = 0x90;  // not busy, selected
constexpr uint8_t PrinterTimeOut = 0x01;
constexpr uint8_t PrinterIOError = 0x08;
constexpr uint8_t PrinterOutOfPaper = 0x20;

// Appends what is printed to a file, opened on the first character. A file that cannot be opened
// or written answers with an I/O error, as a printer that is off-line does.
class FilePrinter : public PrinterDevice {
public:
    explicit FilePrinter(std::string path) : path(std::move(path)) {}
    ~FilePrinter() override;
    uint8_t Status() override;
    uint8_t PrintChar(uint8_t c) override;
    uint8_t Initialise() override { return Status(); }
    std::string Destination() const override;

private:
    std::string path;
    std::FILE* file = nullptr;
    bool failed = false;
    bool Open();
};

// Answers each status read and each character with the next status of Statuses, then with
// "ready" for ever. A character counts as printed when the status after it has no error bit.
class ScriptedPrinter : public PrinterDevice {
public:
    std::vector<uint8_t> Statuses;
    std::string Printed;
    uint8_t Status() override { return NextStatus(); }
    uint8_t PrintChar(uint8_t c) override;
    uint8_t Initialise() override { return NextStatus(); }

private:
    size_t next = 0;
    uint8_t NextStatus() { return next < Statuses.size() ? Statuses[next++] : PrinterReadyStatus; }
};

} // namespace qm
