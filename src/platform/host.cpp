// The host in charge.
#include "platform/host.h"

namespace qm {

Host* CurrentHost = nullptr;

} // namespace qm
