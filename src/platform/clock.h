// The time of day and the wait for input that every idle loop of the program goes through.
#pragma once
#include <cstdint>

namespace qm {

struct TimeOfDay {
    uint8_t Hour;
    uint8_t Minute;
    uint8_t Second;
    uint8_t Hundredths;
};

TimeOfDay GetTimeOfDay();
// Milliseconds since midnight.
uint32_t MillisecondsOfDay();
// Milliseconds from a to b across midnight.
uint32_t MillisecondsBetween(uint32_t a, uint32_t b);
// Lets up to ms milliseconds pass while nothing is to be done, returning early when input arrives.
// Idle loops call this instead of spinning, so an idle editor uses no processor time.
void WaitForInput(uint32_t ms);

} // namespace qm
