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
    case 0x0200:
    case 0x4001:
        StyleMarkedBlock(1);
        break;
    case 0x1500:
    case 0x4201:
        StyleMarkedBlock(2);
        break;
    case 0x1900:
    case 0x4301:
        StyleMarkedBlock(3);
        break;
    }
}

void BeforeStyleCodeDeleted() { DeleteSwitchPartner(); }

} // namespace qm
