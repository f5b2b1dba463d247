// The host of a real terminal: raw mode and the alternate screen, the screen drawn by
// differences, keys and mouse reports decoded into the machine, resize, suspend and the signals
// that end the program, with the terminal given back as it was found on every way out.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <termios.h>

#include "platform/host.h"
#include "platform/terminal_keys.h"
#include "platform/terminal_screen.h"

namespace qm {

class TerminalHost : public Host {
public:
    // Takes the terminal on the given descriptors; false, with the reason, when it cannot.
    bool Open(int inFd, int outFd, const TerminalOptions& options, std::string& reason);
    void Poll(uint32_t waitMs) override;
    uint32_t MillisecondsOfDay() override;
    void Delay(uint32_t ms) override;
    void SoundOn(uint16_t hz) override;
    void SoundOff() override;
    void Restore() override;
    void OfferToClipboard(const std::string& text) override;

private:
    int in = -1, out = -1;
    TerminalOptions options{};
    termios original{};
    bool taken = false;
    bool tooSmall = false;
    bool hungUp = false;
    uint32_t lastBellMs = 0;
    uint64_t lastInputMs = 0;  // monotonic time of the last bytes from the terminal
    KeyDecoder* decoder = nullptr;
    ScreenRenderer screen;
    std::deque<TerminalEvent> pending;  // keys and mouse reports not handed on yet, in the order they came
    uint8_t driverButtons = 0;          // the buttons of the last report handed to the driver
    bool changeUnseen = false;          // a change of the buttons went to the driver and was not read yet
    uint64_t changeMs = 0;              // monotonic time at which that change went to the driver

    void TakeTerminal();
    void GiveTerminalBack();
    void HandleSignals();
    void CheckSize();
    void DrawFrame();
    bool ReadInput(uint32_t waitMs);
    void DeliverEvents(bool force);
    void DeliverPending();
    bool ChangeUnseen();
    uint32_t WaitForQuestion(uint32_t waitMs) const;
    void Suspend();
    void Write(const std::string& bytes);
};

} // namespace qm
