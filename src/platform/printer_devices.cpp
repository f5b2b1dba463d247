// The file printer and the scripted printer.
#include "platform/printer_devices.h"

#include "platform/file_store.h"

namespace qm {

// One printer appends characters to a file, the other replays a list of statuses and keeps the
// characters that met no error bit. Both answer in the port's status bits.
static constexpr uint8_t ErrorBits = PrinterTimeOut | PrinterIOError | PrinterOutOfPaper;

FilePrinter::~FilePrinter()
{
    if (file)
        std::fclose(file);
}

bool FilePrinter::Open()
{
    // One failure is final: later calls do not reopen the file and answer 18h.
    if (!file && !failed) {
        file = std::fopen(path.c_str(), "ab");
        failed = file == nullptr;
    }
    return file != nullptr;
}

std::string FilePrinter::Destination() const { return AbsolutePath(path); }

uint8_t FilePrinter::Status() { return Open() ? PrinterReadyStatus : static_cast<uint8_t>(PrinterIOError | 0x10); }

uint8_t FilePrinter::PrintChar(uint8_t c)
{
    if (!Open())
        return Status();
    // A form feed flushes, so a finished page does not wait in the buffer.
    if (std::fputc(c, file) == EOF || (c == '\f' && std::fflush(file) != 0)) {
        std::fclose(file);
        file = nullptr;
        failed = true;
        return Status();
    }
    return PrinterReadyStatus;
}

uint8_t ScriptedPrinter::PrintChar(uint8_t c)
{
    uint8_t status = NextStatus();
    if (!(status & ErrorBits))
        Printed += static_cast<char>(c);
    return status;
}

} // namespace qm
