// The BIOS keyboard queue.
#include "platform/keyboard.h"

#include "platform/host.h"
#include "platform/speaker.h"

namespace qm {

// Hosts add key entries at the tail of a ring and the program takes them from the head.
// ReadKeyBios removes one key at a time, polling the host while the ring is empty, and ReadKey
// builds on it by splitting an extended key over two calls. The scan code held between those calls
// counts as a waiting key.
KeyboardState gKeyboard;

// The queue's fields, by the names this file gives them.
static constexpr int QueueSize = KeyQueueSize;
static constexpr KeyEntry (&queue)[QueueSize] = gKeyboard.Queue;
static constexpr int& head = gKeyboard.Head;
static constexpr int& count = gKeyboard.Count;
static constexpr uint8_t& lastShift = gKeyboard.LastShift;
static constexpr int& pendingScan = gKeyboard.PendingScan;

void PushKey(KeyEntry key)
{
    if (CtrlZIsUndoKey && key.Char == 0x1A && (key.Shift & CtrlFlag))
        key = {0x2C, 0, AltFlag};
    if (count == QueueSize) {
        Sound(440);
        Delay(10);
        NoSound();
        return;
    }
    // The tail is worked out from head and count, so it wraps: head 4090 with 10 keys waiting
    // stores at 4100 % 4096 = 4.
    queue[(head + count) % QueueSize] = key;
    ++count;
}

bool KeyWaiting()
{
    if (pendingScan >= 0)
        return true;
    if (count == 0 && CurrentHost)
        CurrentHost->Poll(0);
    return count > 0;
}

uint16_t ReadKeyBios()
{
    while (count == 0) {
        if (!CurrentHost)
            NoHostToWaitOn();
        CurrentHost->Poll(50);
    }
    KeyEntry key = queue[head];
    head = (head + 1) % QueueSize;
    --count;
    lastShift = key.Shift;
    return static_cast<uint16_t>(key.Scan << 8 | key.Char);
}

uint8_t ReadKey()
{
    if (pendingScan >= 0) {
        uint8_t scan = static_cast<uint8_t>(pendingScan);
        pendingScan = -1;
        return scan;
    }
    uint16_t key = ReadKeyBios();
    uint8_t ch = static_cast<uint8_t>(key & 0xFF);
    // Character 0 marks an extended key: Up returns 0 now and 48h on the next call, before the
    // queue is touched again.
    if (ch == 0)
        pendingScan = key >> 8;
    return ch;
}

uint8_t ShiftFlags()
{
    // The second half of an extended key is still the key last read.
    if (pendingScan >= 0 || count == 0)
        return lastShift;
    return queue[head].Shift;
}

void FlushKeyboard()
{
    head = count = 0;
    pendingScan = -1;
}

int KeysWaiting() { return count; }

void ResetKeyboard() { gKeyboard = {}; }

} // namespace qm
