// The style keys over a marked block, and the partner of a style switch being deleted.
#include "edit_commands/block_styles.h"
#include "features/feature_calls.h"
#include "input/input_events.h"

namespace qm {

void StyleBlock(uint8_t which) { StyleMarkedBlock(which); }

// The style of the key that was pressed: Ctrl-B or F6, Ctrl-U or F8, Ctrl-Y or F9.
void StyleBlockAcross()
{
    switch (CurrentEvent) {
    case Event::CtrlB:
    case Event::F6:
        StyleMarkedBlock(1);
        break;
    case Event::CtrlU:
    case Event::F8:
        StyleMarkedBlock(2);
        break;
    case Event::CtrlY:
    case Event::F9:
        StyleMarkedBlock(3);
        break;
    }
}

void BeforeStyleCodeDeleted() { DeleteSwitchPartner(); }

} // namespace qm
