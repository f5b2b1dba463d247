// The speaker and delay, carried out by the host (a terminal bell, or a record in tests).
#include "platform/speaker.h"

#include "platform/host.h"

namespace qm {

void Sound(uint16_t hz)
{
    if (CurrentHost)
        CurrentHost->SoundOn(hz);
}

void NoSound()
{
    if (CurrentHost)
        CurrentHost->SoundOff();
}

void Delay(uint16_t ms)
{
    if (CurrentHost)
        CurrentHost->Delay(ms);
}

} // namespace qm
