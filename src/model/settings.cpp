// The settings record in force.
#include "model/settings.h"

namespace qm {

Settings gSettings;

} // namespace qm
