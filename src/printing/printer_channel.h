// The buffered output channel to the printer port. The printing code writes text into it; the
// channel hands each character to the BIOS printer service itself, waits while the printer is
// busy, tells the writer when it is off-line or out of paper, and lets the writer retry or give
// up. The writer of the text always hears of success.
#pragma once
#include <cstdint>
#include <string_view>

namespace qm {

constexpr uint16_t PrinterBufferSize = 128;

struct PrinterChannel {
    bool Output;                        // open for output
    char Buffer[PrinterBufferSize];     // characters not yet sent
    uint16_t Pending;                   // how many of them
    uint8_t Port;                       // 0 for LPT1, 1 for LPT2, ...
};

// The channel and how a print run goes, each field with its start-up value; ResetPrinterChannel
// assigns a fresh record.
struct PrinterChannelState {
    PrinterChannel PrinterFile = {};  // the program's one printer channel
    bool PrintCancelled = false;      // the writer gave up this print run; nothing more is sent
    bool SuppressWaitBox = false;     // waiting for the printer draws no "Please Wait" box
    // The printing code's cancel check: true when the writer has cancelled printing; none by default.
    bool (*PrintCancelCheck)() = nullptr;
};
extern PrinterChannelState gPrinterChannel;

// The fields by their own names, bound at compile time: a read is a read of the field itself.
inline constexpr PrinterChannel& PrinterFile = gPrinterChannel.PrinterFile;
inline constexpr bool& PrintCancelled = gPrinterChannel.PrintCancelled;
inline constexpr bool& SuppressWaitBox = gPrinterChannel.SuppressWaitBox;
inline constexpr bool (*&PrintCancelCheck)() = gPrinterChannel.PrintCancelCheck;

void InitPrinterFile(uint16_t port);
void SelectPrinterPort(uint16_t port);
// Writes text into the channel's buffer; a full buffer goes to the printer.
void PrinterWrite(std::string_view text);
// Sends the pending characters (flushes the channel); returns 0, success, in every case.
uint16_t SendPrinterBuffer();
bool PrinterReady(uint16_t port);
bool CheckPrinterStatus(uint16_t port);

void ResetPrinterChannel();

} // namespace qm
