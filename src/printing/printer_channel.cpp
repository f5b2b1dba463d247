// The printer channel: sending the buffer with readiness waits, and the retry question.
#include "printing/printer_channel.h"

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "display/display.h"
#include "platform/printer_port.h"
#include "platform/speaker.h"
#include "platform/text_console.h"

namespace qm {

PrinterChannelState gPrinterChannel;

// Status bits of the BIOS printer service.
static constexpr uint8_t StatusTimeOut = 0x01;
static constexpr uint8_t StatusOutOfPaper = 0x20;
static constexpr uint8_t ErrorBits = 0x01 | 0x08 | 0x20;
static constexpr uint8_t ReadyStatus = 0x90;
// A printer that keeps timing out is asked about after this many beeps in a row, so that the
// writer always has a way out.
static constexpr int TimeOutsBeforeAsking = 10;
// The pause between two looks at a busy printer.
static constexpr uint16_t BusyPollMs = 10;

static uint8_t ReadStatus(uint16_t port) { return PrinterInterrupt(2, port, 0); }
static uint8_t PrintOne(uint16_t port, char c) { return PrinterInterrupt(0, port, static_cast<uint8_t>(c)); }

static bool Cancelled() { return (PrintCancelCheck && PrintCancelCheck()) || PrintCancelled; }

void InitPrinterFile(uint16_t port)
{
    PrinterFile.Output = true;
    PrinterFile.Pending = 0;
    PrinterFile.Port = static_cast<uint8_t>(port - 1);
}

void SelectPrinterPort(uint16_t port) { PrinterFile.Port = static_cast<uint8_t>(port - 1); }

void PrinterWrite(std::string_view text)
{
    for (char c : text) {
        PrinterFile.Buffer[PrinterFile.Pending++] = c;
        if (PrinterFile.Pending == PrinterBufferSize)
            SendPrinterBuffer();
    }
}

static void ShowWaitBox(std::string_view text, bool clearRest)
{
    OpenBox(20, 10, 30, 3, "Please Wait");
    GotoXY(1, 1);
    SetNormal(ScreenColours.FrameFg, ScreenColours.FrameBg);
    WriteBytes(text.data(), static_cast<uint16_t>(text.size()));
    if (clearRest)
        ClearToEndOfLine();
}

// Sends the buffer character by character; stops early when the run is cancelled, and then the
// unsent characters are discarded.
static void SendPending()
{
    uint16_t port = PrinterFile.Port;
    for (uint16_t i = 0; i < PrinterFile.Pending;) {
        while (!PrinterReady(port)) {
            if (!SuppressWaitBox)
                ShowWaitBox("Waiting for Printer", false);
            if (Cancelled())
                return;
            Delay(BusyPollMs);
        }
        uint8_t status = PrintOne(port, PrinterFile.Buffer[i]);
        if (!(status & ErrorBits)) {
            ++i;
            continue;
        }
        if (!SuppressWaitBox)
            ShowWaitBox("Waiting for Printer...", true);
        for (;;) {
            if (Cancelled())
                return;
            if (PrinterReady(port))
                break;
            Delay(BusyPollMs);
        }
    }
}

uint16_t SendPrinterBuffer()
{
    if (!PrintCancelled)
        SendPending();
    PrinterFile.Pending = 0;
    return 0;
}

bool PrinterReady(uint16_t port)
{
    uint8_t status = ReadStatus(port);
    return CheckPrinterStatus(port) && status == ReadyStatus;
}

static void FillNotRespondingLines(bool outOfPaper)
{
    SetMessage({"Your Printer is Not Responding!",
                " ",
                outOfPaper ? "You're out of paper or have had a" : "Check its cables, and make sure",
                outOfPaper ? "Paper Jam.  Fix it, then retry." : "that it is on-line.",
                " ",
                "Should I retry?"});
}

bool CheckPrinterStatus(uint16_t port)
{
    int timeOuts = 0;
    for (;;) {
        if (PrintCancelled)
            return false;
        uint8_t status = ReadStatus(port);
        if (!(status & ErrorBits)) {
            // Only a printer that is not ready yet makes the writer wait with a box.
            if (!SuppressWaitBox && status != ReadyStatus)
                ShowWaitBox("Waiting for Printer", false);
            return true;
        }
        ErrorBeep();
        FillNotRespondingLines(status & StatusOutOfPaper);
        if ((status & StatusTimeOut) && ++timeOuts < TimeOutsBeforeAsking)
            continue;
        timeOuts = 0;
        if (!AskYesNo(MessageKind::Alert)) {
            PrintCancelled = true;
            return false;
        }
    }
}

void ResetPrinterChannel() { gPrinterChannel = {}; }

} // namespace qm
