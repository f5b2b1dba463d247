// The BIOS keyboard: a queue of key entries (scan code, character, shift flags) filled by the
// host, with "is a key waiting", "read a key" and the shift flags of the key about to be read.
#pragma once
#include <cstdint>

namespace qm {

// Shift flag bits as the keyboard BIOS reports them.
constexpr uint8_t RightShiftFlag = 0x01;
constexpr uint8_t LeftShiftFlag = 0x02;
constexpr uint8_t CtrlFlag = 0x04;
constexpr uint8_t AltFlag = 0x08;

struct KeyEntry {
    uint8_t Scan;   // scan code of the key
    uint8_t Char;   // character, 0 for an extended key
    uint8_t Shift;  // shift flags held with it
};

// The BIOS buffer holds 15 keys; a terminal delivers a pasted text faster than that, so the queue
// here is larger, but still bounded.
constexpr int KeyQueueSize = 4096;

// The keyboard's state, each field with its power-on value; ResetKeyboard assigns a fresh record.
struct KeyboardState {
    KeyEntry Queue[KeyQueueSize] = {};  // the keys waiting, a ring from Head
    int Head = 0;                       // index of the next key to read
    int Count = 0;                      // keys waiting
    uint8_t LastShift = 0;              // shift flags of the key read last
    int PendingScan = -1;               // the scan code ReadKey owes after returning 0
    // Ctrl-Z is the undo key (the writer's setting): it goes into the queue as Alt+Z, and the
    // terminal host does not suspend the program on it.
    bool CtrlZIsUndoKey = false;
};
extern KeyboardState gKeyboard;

// The field the hosts and the settings read, by its own name, bound at compile time.
inline constexpr bool& CtrlZIsUndoKey = gKeyboard.CtrlZIsUndoKey;

// Puts a key into the queue (hosts only). A full queue drops the key and beeps, as the BIOS does.
void PushKey(KeyEntry key);
// True when a key is waiting; asks the host for input first when the queue is empty.
bool KeyWaiting();
// The next key as scan code (high byte) and character (low byte); waits for one.
uint16_t ReadKeyBios();
// Reads a key as the screen library does: the character, or 0 and then the scan code on the next call.
uint8_t ReadKey();
// The shift flags held with the key about to be read (or with the last key read when none waits).
uint8_t ShiftFlags();
// Discards every waiting key.
void FlushKeyboard();
// Keys in the queue.
int KeysWaiting();

void ResetKeyboard();

} // namespace qm
