// What a scripted run reports: the screen as UTF-8 text and the script, one element a line.
#pragma once
#include <string>

#include "platform/video.h"  // ScreenRowText

namespace qm {

// The 25 screen rows, each ended by a line break.
std::string ScreenText();
// The script, one element a line: type name, a tab, the name suffix code, a tab, the text as
// UTF-8 as the script file holds it (the current element's text as its commit would leave it).
std::string ElementListing();

} // namespace qm
