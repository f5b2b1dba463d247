// Counting a script as a writer measures it: pages, scenes, speeches and words, over the
// writer's elements only (the page breaks and repeated names that pagination puts in do not
// count as elements).
#pragma once
#include <cstdint>

#include "model/element.h"

namespace qm {

struct ScriptCounts {
    uint32_t Pages = 0;     // the pages as printed (a locked script's lettered pages too)
    uint32_t Scenes = 0;
    uint32_t Speeches = 0;  // character names: each opens a speech
    uint32_t Words = 0;
};

// The counts of the script as the last pagination left it.
ScriptCounts CountScript();

// Scene Heading, Locked Scene and Locked Scene2: the types that open a scene.
bool IsSceneHeadingType(ElementType t);

// The words of a text: runs of characters between blanks that hold a letter or a digit; the
// marker bytes (style switches, revision marks, soft hyphens) are no part of a word.
uint32_t CountWords(const char* text);

} // namespace qm
