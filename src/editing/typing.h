// Typing into the current element.
#pragma once

namespace qm {

void TypeCharacter(char c);
void CharNamesList();
// Starts a Parenthetical at the cursor: the speech is split there (an empty one becomes it).
void StartParenthetical();

} // namespace qm
