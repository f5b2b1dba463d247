// The cursor keys. Each returns true when the dispatcher may continue with its short cycle.
#pragma once

namespace qm {

bool RightKey();
bool LeftKey();
void WordRightKey();
void WordLeftKey();
void UpKey();
void DownKey();
void HomeKey();
void EndKey();

} // namespace qm
