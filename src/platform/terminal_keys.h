// Decoding what a terminal sends (plain bytes, xterm and VT sequences, modifyOtherKeys, CSI u,
// SGR mouse reports, bracketed paste) into the PC's key entries and mouse reports.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/keyboard.h"

struct TermKey;

namespace qm {

struct TerminalEvent {
    enum Kind : uint8_t { None, Key, Mouse, Refused } What = None;
    KeyEntry Entry{};            // Key: the PC key
    uint8_t Column = 0, Row = 0; // Mouse: the cell, 0-based
    uint8_t Buttons = 0;         // Mouse: buttons down, bit 0 left, bit 1 right
};

class KeyDecoder {
public:
    // term names the terminal type (for its terminfo key strings); null for none.
    explicit KeyDecoder(const char* term);
    ~KeyDecoder();
    KeyDecoder(const KeyDecoder&) = delete;
    KeyDecoder& operator=(const KeyDecoder&) = delete;

    void Push(const char* bytes, size_t count);
    // The next event from the bytes pushed. With force, a lone Escape that could still begin a
    // sequence is taken as the Escape key. Returns false when nothing (more) is decoded; then
    // MoreMayFollow tells whether an incomplete sequence waits for its rest.
    bool Next(TerminalEvent& event, bool force);
    bool MoreMayFollow() const { return incomplete; }
    // How long an incomplete sequence may wait for its rest before it is taken as it stands.
    void SetWaitTime(int ms);

private:
    TermKey* tk;
    std::string waiting;       // bytes not yet taken by libtermkey
    void FeedWaitingBytes();
    bool incomplete = false;
    bool pasting = false;      // inside a bracketed paste: keys are text
    uint8_t mouseButtons = 0;  // buttons down as the reports told
};

} // namespace qm
