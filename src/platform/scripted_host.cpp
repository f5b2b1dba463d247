// The scripted host: key script delivery on a virtual clock.
#include "platform/scripted_host.h"

#include <algorithm>

#include "platform/end_signals.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/runtime.h"

namespace qm {

// The run starts at nine in the morning, so the clock shows a plain time.
static constexpr uint64_t StartOfRunMs = 9ull * 3600 * 1000;
static constexpr uint64_t MillisecondsPerDay = 24ull * 3600 * 1000;
// Keys typed ahead at once are limited to what the keyboard queue holds comfortably.
static constexpr int TypedAheadLimit = 1000;

ScriptedHost::ScriptedHost(KeyScript keys) : script(std::move(keys))
{
    CurrentHost = this;
    AttachPrinter(0, &Printer);
    MouseDriverInstalled = true;
}

ScriptedHost::~ScriptedHost()
{
    if (PrinterOnPort(0) == &Printer)
        AttachPrinter(0, nullptr);
    if (CurrentHost == this)
        CurrentHost = nullptr;
}

uint32_t ScriptedHost::MillisecondsOfDay() { return static_cast<uint32_t>((StartOfRunMs + elapsed) % MillisecondsPerDay); }

bool ScriptedHost::KeysUsedUp() const
{
    return next == script.Steps.size() && !clickHeld && (!keyOutstanding || KeysWaiting() == 0);
}

// Takes one step whose time has come; false when the step must wait.
bool ScriptedHost::TakeStep(const ScriptStep& step)
{
    switch (step.What) {
    case ScriptStep::Pace:
        paceMs = step.Ms;
        return true;
    case ScriptStep::Pause:
        pausedMs += step.Ms;
        return true;
    default:
        break;
    }
    if (elapsed < ReadyAt() || (paceMs == 0 && KeysWaiting() >= TypedAheadLimit))
        return false;
    lastActivity = elapsed;
    pausedMs = 0;
    switch (step.What) {
    case ScriptStep::Key:
        PushKey(step.Entry);
        keyOutstanding = true;
        readFrom = elapsed;  // typed-ahead keys follow at once; others wait until this one is read
        break;
    case ScriptStep::Click:
        clickColumn = step.Column;
        clickRow = step.Row;
        MouseHardwareEvent(clickColumn, clickRow, step.Buttons);
        clickHeld = true;
        clickReleaseAt = elapsed + std::max<uint32_t>(paceMs, 1);
        break;
    default:  // Ctrl-Break
        RaiseCtrlBreak();
        readFrom = elapsed;
        break;
    }
    return true;
}

// Hands the program every step that is due: a click's button goes up once the program has seen
// it down, a key is followed by the next only after it was read (unless keys are typed ahead).
void ScriptedHost::DeliverDue()
{
    for (;;) {
        if (clickHeld) {
            if (!MouseButtonsReported() && elapsed < clickReleaseAt)
                return;
            MouseHardwareEvent(clickColumn, clickRow, 0);
            clickHeld = false;
            readFrom = elapsed;
        }
        if (keyOutstanding) {
            if (paceMs > 0 && KeysWaiting() > 0)
                return;
            if (KeysWaiting() == 0) {
                keyOutstanding = false;
                lastActivity = readFrom = elapsed;
            }
        }
        if (next == script.Steps.size() || !TakeStep(script.Steps[next]))
            return;
        ++next;
    }
}

// The time at which something is next due to happen, or the end of the idle time.
uint64_t ScriptedHost::NextDue() const
{
    if (clickHeld)
        return clickReleaseAt;
    if (next < script.Steps.size() && !(keyOutstanding && paceMs > 0))
        return ReadyAt();
    return lastActivity + IdleLimitMs;
}

void ScriptedHost::EndIfIdle()
{
    // A key the program leaves unread does not keep the run alive: idle time counts from the last
    // key delivered or read.
    if (next < script.Steps.size() || clickHeld || elapsed < lastActivity + IdleLimitMs)
        return;
    if (!ended) {
        ended = true;
        if (OnKeysUsedUp)
            OnKeysUsedUp();
    }
    Halt(0);
}

void ScriptedHost::Poll(uint32_t waitMs)
{
    if (TakeInterruptSignal())
        RaiseCtrlBreak();
    ServeEndSignal();
    DeliverDue();
    if (KeysWaiting() == 0) {
        // Nothing to read: a poll takes a moment, a wait lasts until something is due.
        uint64_t until = elapsed + std::max<uint32_t>(waitMs, 1);
        uint64_t due = NextDue();
        elapsed = due > elapsed ? std::min(until, due) : elapsed + 1;
        DeliverDue();
    }
    EndIfIdle();
}

void ScriptedHost::Delay(uint32_t ms)
{
    elapsed += ms;
    EndIfIdle();
}

void ScriptedHost::SoundOn(uint16_t hz)
{
    if (soundOn)
        SoundOff();
    soundOn = true;
    soundHz = hz;
    soundSince = elapsed;
}

void ScriptedHost::SoundOff()
{
    if (!soundOn)
        return;
    soundOn = false;
    tones.push_back({soundHz, static_cast<uint32_t>(elapsed - soundSince)});
}

int ScriptedHost::ErrorBeeps() const
{
    int count = 0;
    for (size_t i = 0; i + 1 < tones.size(); ++i) {
        if (tones[i].Hz == 1000 && tones[i].Ms == 50 && tones[i + 1].Hz == 500 && tones[i + 1].Ms == 50) {
            ++count;
            ++i;
        }
    }
    return count;
}

} // namespace qm
