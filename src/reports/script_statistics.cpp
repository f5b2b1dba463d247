// Counting scenes, speeches and words over the writer's elements.
#include "reports/script_statistics.h"

#include "model/format_codes.h"
#include "reports/script_walk.h"

namespace qm {

// All bytes from 0x80 up count, so accented letters of code page 437 can make a word. The
// parameter is unsigned because a plain char may be negative there.
static bool IsWordCharacter(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
}

// Counts a word at its first letter or digit, and only a blank ends it: "well-known" is one word
// and a lone "-" none. A null text gives 0.
uint32_t CountWords(const char* text)
{
    uint32_t words = 0;
    bool counted = false;  // the word under way has been counted
    for (const char* p = text; p && *p; ++p) {
        // Skipped without touching the flag, so a style switch inside a word does not split it.
        if (IsMarkerByte(*p))
            continue;
        if (*p == ' ') {
            counted = false;
        } else if (!counted && IsWordCharacter(static_cast<unsigned char>(*p))) {
            ++words;
            counted = true;
        }
    }
    return words;
}

bool IsSceneHeadingType(ElementType t)
{
    return t == Type::SceneHeading || t == Type::LockedScene || t == Type::LockedScene2;
}

ScriptCounts CountScript()
{
    ScriptCounts counts;
    WalkPlacedElements([&](const PlacedElement& p) {
        // Set before repeated names are turned away, so the last element placed decides the number
        // of pages. A script without elements has 0.
        counts.Pages = static_cast<uint32_t>(p.PageIndex + 1);
        if (p.Repeated)
            return;
        ElementType t = p.Item->Format.Type;
        if (IsSceneHeadingType(t))
            ++counts.Scenes;
        if (t == Type::CharacterName)
            ++counts.Speeches;
        counts.Words += CountWords(p.Text);
    });
    return counts;
}

} // namespace qm
