// Typing into the current element.
#pragma once

namespace qm {

void TypeCharacter(char c);
void CharNamesList();

} // namespace qm
