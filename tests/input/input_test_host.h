// A host for input tests: keys and mouse reports are handed to the machine one poll at a time,
// and the polls are counted, so a test can tell how long the input layer waited.
#pragma once
#include <deque>
#include <functional>

#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace qm {

class InputTestHost : public Host {
public:
    int Polls = 0;
    int WaitingPolls = 0;
    uint32_t Now = 0;
    // Each entry runs at one poll, in order (a mouse report, a key, or nothing).
    std::deque<std::function<void()>> AtPoll;
    // Each entry runs at one poll that is willing to wait (not a mere "is anything there").
    std::deque<std::function<void()>> AtWaitingPoll;

    void Poll(uint32_t waitMs) override
    {
        ++Polls;
        Now += waitMs;
        if (!AtPoll.empty()) {
            auto step = AtPoll.front();
            AtPoll.pop_front();
            step();
        }
        if (waitMs > 0)
            ++WaitingPolls;
        if (waitMs > 0 && !AtWaitingPoll.empty()) {
            auto step = AtWaitingPoll.front();
            AtWaitingPoll.pop_front();
            step();
        }
    }
    uint32_t MillisecondsOfDay() override { return Now; }
    void Delay(uint32_t ms) override { Now += ms; }
    void SoundOn(uint16_t) override {}
    void SoundOff() override {}
    void Restore() override {}
};

// The pointer at a text cell with these buttons down.
inline void MouseAt(uint8_t col, uint8_t row, uint8_t buttons) { MouseHardwareEvent(col, row, buttons); }

} // namespace qm
