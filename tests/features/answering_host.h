// A scripted host for tests that pass through message boxes and questions: it types 'n', which
// acknowledges a message and answers a question with no.
#pragma once
#include <memory>
#include <string>

#include "platform/scripted_host.h"
#include "support/scenario.h"

namespace qm {

inline std::unique_ptr<ScriptedHost> AnsweringNo() { return std::make_unique<ScriptedHost>(test::Keys(std::string(60, 'n'))); }

} // namespace qm
