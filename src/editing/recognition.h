// Line commands and automatic recognition of what the writer typed, and the continuation
// markers of a resumed speech.
#pragma once
#include <cstdint>

namespace qm {

void RecognizeLineCommands(bool full);
void RefreshContinuation(bool reload);
bool HasScenePrefix();
bool IsBareScenePrefix();
bool HasShotPrefix();
bool IsTransitionText();
uint8_t ActKeyword();

} // namespace qm
