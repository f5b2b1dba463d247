// The host connects the virtual PC to the world: a real terminal, or a key script in tests.
// The platform calls it whenever the program looks for input or waits, and for the time.
#pragma once
#include <cstdint>
#include <string>

namespace qm {

class Host {
public:
    virtual ~Host() = default;
    // Brings new input (keys into the BIOS keyboard queue, mouse state into the driver, Ctrl-Break)
    // into the machine, waiting at most waitMs milliseconds when nothing is there yet. A host that
    // shows the screen brings it up to date before it waits.
    virtual void Poll(uint32_t waitMs) = 0;
    // Milliseconds since midnight, local time (virtual in a scripted run).
    virtual uint32_t MillisecondsOfDay() = 0;
    // Waits ms milliseconds without looking at input (the speaker's tone length).
    virtual void Delay(uint32_t ms) = 0;
    // The speaker: on at hz, then off.
    virtual void SoundOn(uint16_t hz) = 0;
    virtual void SoundOff() = 0;
    // Gives the world back as it was found (the terminal's modes); called once on every way out.
    virtual void Restore() = 0;
    // Offers UTF-8 text to the system's clipboard where the host has one (a terminal takes it
    // with OSC 52, if it allows that); a host without one keeps the text it was given last.
    virtual void OfferToClipboard(const std::string& text) { OfferedText = text; }
    std::string OfferedText;
};

// The host in charge; set by main() (or a test) before the program starts.
extern Host* CurrentHost;

// Called when the program waits for input and no host is attached: nothing could ever arrive,
// so the program would wait for ever. Ends the process with a message instead.
[[noreturn]] void NoHostToWaitOn();

// What the writer's settings ask of the real terminal, given to its host when it opens.
struct TerminalOptions {
    uint16_t AltPrefixMs;   // an Escape followed by a key within this time is Alt+key
    bool Mouse;             // report the terminal's mouse to the program as a mouse driver
    bool KeyboardProtocol;  // ask the terminal for keys with their modifiers
};

// The host of the real terminal on standard input and output, made the host in charge; null
// (with the reason on standard error) when there is no terminal to take.
Host* OpenTerminalHost(const TerminalOptions& options);

} // namespace qm
