// The PC speaker and the plain delay used to time its tones.
#pragma once
#include <cstdint>

namespace qm {

void Sound(uint16_t hz);
void NoSound();
void Delay(uint16_t ms);

} // namespace qm
