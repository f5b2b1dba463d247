// The host of a scripted run: keys, clicks and pauses come from a key script, time is virtual,
// and the speaker and the printer are recorded.
//
// Keys arrive at a steady virtual pace (100 ms apart unless the script sets <Pace:MS>), counted
// from the moment the program has read the previous key, so "no key is waiting" holds between
// typed keys; with <Pace:0> the keys that follow are typed ahead into the keyboard queue at once.
// When the program waits and nothing is due, the clock jumps forward, so pauses, idle time and
// timed saves take no real time and every run is the same. When the keys are used up and the
// program has idled IdleLimitMs, the run ends through the normal exit path (Halt), wherever the
// program is waiting.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/host.h"
#include "platform/key_script.h"
#include "platform/printer_devices.h"

namespace qm {

struct Tone {
    uint16_t Hz;
    uint32_t Ms;
};

class ScriptedHost : public Host {
public:
    // Becomes the host in charge, with the scripted printer on LPT1 and a mouse driver installed.
    explicit ScriptedHost(KeyScript script);
    ~ScriptedHost() override;
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;

    void Poll(uint32_t waitMs) override;
    uint32_t MillisecondsOfDay() override;
    void Delay(uint32_t ms) override;
    void SoundOn(uint16_t hz) override;
    void SoundOff() override;
    void Restore() override {}

    // Every tone the speaker sounded, in order.
    const std::vector<Tone>& Tones() const { return tones; }
    // How many two-tone error beeps (1000 Hz then 500 Hz, 50 ms each) sounded.
    int ErrorBeeps() const;
    // Virtual milliseconds since the run began.
    uint64_t Elapsed() const { return elapsed; }
    // True when every step of the script has been delivered and every key read.
    bool KeysUsedUp() const;

    // The printer on LPT1.
    ScriptedPrinter Printer;
    // Idle time after the last key before the run ends.
    uint32_t IdleLimitMs = 10000;
    // Called once, when the keys are used up and the program idled, just before Halt(0).
    std::function<void()> OnKeysUsedUp;

private:
    KeyScript script;
    size_t next = 0;             // the step to deliver next
    uint64_t elapsed = 0;        // virtual time since the run began
    uint64_t readFrom = 0;       // when the program took the previous key, click or Ctrl-Break
    uint64_t pausedMs = 0;       // pauses of the script since then
    uint64_t lastActivity = 0;   // when the program last received or read something
    uint32_t paceMs = 100;
    bool keyOutstanding = false; // a key was delivered and has not been read yet
    bool clickHeld = false;      // a scripted click's button is down
    uint64_t clickReleaseAt = 0;
    uint8_t clickColumn = 0, clickRow = 0;
    bool soundOn = false;
    uint16_t soundHz = 0;
    uint64_t soundSince = 0;
    bool ended = false;
    std::vector<Tone> tones;

    void DeliverDue();
    bool TakeStep(const ScriptStep& step);
    uint64_t ReadyAt() const { return readFrom + paceMs + pausedMs; }
    uint64_t NextDue() const;
    void EndIfIdle();
};

} // namespace qm
