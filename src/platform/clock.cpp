// The time of day, as the host keeps it.
#include "platform/clock.h"

#include "platform/host.h"

#include <cstdio>
#include <cstdlib>

namespace qm {

// Takes the milliseconds since midnight from the attached host and splits or subtracts them, so a
// host with virtual time sets the time for every caller here.
static constexpr uint32_t MillisecondsPerDay = 24u * 60 * 60 * 1000;

uint32_t MillisecondsOfDay() { return CurrentHost ? CurrentHost->MillisecondsOfDay() : 0; }

TimeOfDay GetTimeOfDay()
{
    uint32_t ms = MillisecondsOfDay();
    TimeOfDay t;
    t.Hour = static_cast<uint8_t>(ms / 3600000);
    t.Minute = static_cast<uint8_t>(ms / 60000 % 60);
    t.Second = static_cast<uint8_t>(ms / 1000 % 60);
    t.Hundredths = static_cast<uint8_t>(ms / 10 % 100);
    return t;
}

uint32_t MillisecondsBetween(uint32_t a, uint32_t b)
{
    // A b below a means midnight passed: a = 86399000 and b = 500 give 500 + 86400000 - 86399000 =
    // 1500. Spans of a day or more lose their whole days.
    return b >= a ? b - a : b + MillisecondsPerDay - a;
}

void WaitForInput(uint32_t ms)
{
    if (!CurrentHost)
        NoHostToWaitOn();
    CurrentHost->Poll(ms);
}

void NoHostToWaitOn()
{
    std::fputs("quillmark: waiting for input with no host attached (drive the program through a host)\n", stderr);
    std::abort();
}

} // namespace qm
