// Enter, Tab and the element keys.
#pragma once

namespace qm {

void EnterKey();
void TabKey();
void CtrlEnterKey();
void CtrlSKey();
void CtrlTKey();
void NamesList();

} // namespace qm
