// The settings record in force.
#include "model/settings.h"

namespace qm {

Settings gSettings;

void ResetSettings() { gSettings = Settings(); }

} // namespace qm
