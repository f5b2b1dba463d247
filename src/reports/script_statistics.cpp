// Counting scenes, speeches and words over the writer's elements.
#include "reports/script_statistics.h"

#include "model/format_codes.h"
#include "model/script_list.h"
#include "pagination/break_undoing.h"

namespace qm {

static const char* TextOf(const Element& e) { return &e == CurrentElement ? EditLine : e.Text; }

static bool IsWordCharacter(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
}

uint32_t CountWords(const char* text)
{
    uint32_t words = 0;
    bool counted = false;  // the word under way has been counted
    for (const char* p = text; p && *p; ++p) {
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

ScriptCounts CountScript()
{
    ScriptCounts counts;
    const Element* repeatedName = nullptr;
    for (const Element* e = FirstElement; e; e = e->Next) {
        ElementType t = e->Format.Type;
        if (t == Type::PageBreak) {
            repeatedName = e->Prev && e->Next && UndoAtBreak(*e, TextOf).DropName ? e->Next : nullptr;
            continue;
        }
        if (e == repeatedName || IsPageBreak(t))
            continue;
        if (t == Type::SceneHeading || t == Type::LockedScene || t == Type::LockedScene2)
            ++counts.Scenes;
        if (t == Type::CharacterName)
            ++counts.Speeches;
        counts.Words += CountWords(TextOf(*e));
    }
    return counts;
}

} // namespace qm
