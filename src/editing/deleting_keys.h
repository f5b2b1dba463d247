// Backspace, Delete, delete word and delete to end of line.
#pragma once

namespace qm {

void BackspaceKey();
// Backspace from its first step after the block test (the "Char Names" list hands on here).
void BackspaceAfterBlockTest();
void DeleteKey();
void DeleteWordKey();
void DeleteToLineEndKey();

} // namespace qm
