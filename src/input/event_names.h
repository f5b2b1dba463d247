// Input events named the way the manual writes keys ("Ctrl+E", "Shift+F10", "Alt+X", "'a'"), for
// the messages that must say which key did something.
#pragma once
#include <string>

#include "input/input_events.h"

namespace qm {

std::string EventName(InputEvent e);

} // namespace qm
