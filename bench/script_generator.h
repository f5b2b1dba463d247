// A generator of realistic large scripts for benchmarks and tests: scene headings with the action
// under them, speeches with parentheticals, shots and transitions, in a deterministic mix, built
// through the script list's own operations until the script reaches the requested pages.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "display/repagination.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "pagination/element_linking.h"
#include "pagination/pagination.h"
#include "pagination/pagination_wrap.h"
#include "shell/reset_state.h"

namespace qm::bench {

// A small deterministic random source, so every run builds the same script.
struct ScriptRandom {
    uint32_t state;
    uint32_t Next()
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    uint32_t Below(uint32_t n) { return Next() % n; }
    template <size_t N>
    const char* Pick(const char* const (&items)[N]) { return items[Below(N)]; }
};

inline constexpr const char* Places[] = {"KITCHEN", "OFFICE", "STREET", "WAREHOUSE", "CAR", "HOSPITAL CORRIDOR",
                                         "ROOFTOP", "DINER", "POLICE STATION", "BEACH HOUSE", "SUBWAY PLATFORM"};
inline constexpr const char* Times[] = {"DAY", "NIGHT", "DAWN", "LATER", "CONTINUOUS", "MOMENTS LATER"};
inline constexpr const char* Cast[] = {"ANNA", "BEN", "DR. KOVACS", "MRS. LEE", "OFFICER REYES", "SAM",
                                       "JOHNNY", "JOHN", "MARTA", "VIKTOR", "\x90LODIE", "THE DRIVER"};
inline constexpr const char* Sentences[] = {
    "She crosses to the window and looks down at the street.",
    "Rain hammers the glass.",
    "He waits, counting under his breath.",
    "Mr. Hale steps out of the shadows with a folded newspaper under one arm.",
    "The phone rings twice, then stops.",
    "Nobody moves.",
    "A long beat while the kettle starts to whistle somewhere behind them.",
    "Dr. Kovacs checks her watch again!",
    "Is anyone even listening?",
    "The lights flicker, hum, and come back brighter than before.",
    "Outside, a siren fades into the distance.",
};
inline constexpr const char* Lines[] = {
    "I told you already. I was at the diner until midnight.",
    "You don't get to ask me that. Not tonight.",
    "Fine.",
    "Mrs. Lee said you'd say that. She said you always do.",
    "Where were you when the power went out?",
    "We have maybe ten minutes before they notice. Less if the elevator works.",
    "Don't. Just don't.",
    "I kept the letters. All of them. I read them every year on your birthday, did you know that?",
};
inline constexpr const char* Asides[] = {"(quietly)", "(beat)", "(into the phone)", "(not looking up)", "(smiles)"};
inline constexpr const char* Transitions[] = {"CUT TO:", "DISSOLVE TO:", "SMASH CUT TO:"};

// Appends an element of the given format after the current one and gives it `text`; the text
// stays in the edit buffer until the next element commits it.
inline void AppendElement(const ElementFormat& format, const char* text)
{
    NewElementFormat = format;
    InsertElementAfter();
    TextCopyMax(EditLine, text, EditLineSize - 1);
}

// Gives the element before the current one its real line count, now that its text is committed.
inline void CountLinesOfPrevious()
{
    if (Element* e = CurrentElement->Prev) {
        WrapForPagination(*e);
        SetLineCount(*e);
    }
}

inline void AppendCounted(const ElementFormat& format, const char* text, uint32_t& lines)
{
    AppendElement(format, text);
    CountLinesOfPrevious();
    lines += SpacingTens(CurrentElement->Prev->Format) + CurrentElement->Prev->LineCount;
}

// A paragraph of `count` sentences from `pool`.
template <size_t N>
inline void Paragraph(char* out, size_t size, ScriptRandom& random, const char* const (&pool)[N], uint32_t count)
{
    out[0] = '\0';
    for (uint32_t i = 0; i < count; ++i) {
        if (i)
            std::strncat(out, " ", size - std::strlen(out) - 1);
        std::strncat(out, random.Pick(pool), size - std::strlen(out) - 1);
    }
}

// Builds, over the current script, a script of about `pages` pages of 54 lines. The list is
// started again; ScreenOutput is off while building, as for any bulk operation.
inline void GenerateScript(uint32_t pages, uint32_t seed = 7)
{
    ScriptRandom random{seed};
    bool screenOutput = ScreenOutput;
    ScreenOutput = false;
    NewScriptList();
    TextCopy(EditLine, "FADE IN:");
    const Settings& s = gSettings;
    uint32_t lines = 1, target = pages * 54;
    char text[1200];
    while (lines < target) {
        std::snprintf(text, sizeof text, "%s. %s - %s", random.Below(3) ? "INT" : "EXT", random.Pick(Places),
                      random.Pick(Times));
        AppendCounted(s.SceneHeadingFormat, text, lines);
        for (uint32_t beat = 0, beats = 2 + random.Below(6); beat < beats; ++beat) {
            uint32_t kind = random.Below(10);
            if (kind < 3) {
                Paragraph(text, sizeof text, random, Sentences, 1 + random.Below(5));
                AppendCounted(s.ActionFormat, text, lines);
            } else if (kind < 9) {
                AppendCounted(s.CharacterNameFormat, random.Pick(Cast), lines);
                if (random.Below(4) == 0)
                    AppendCounted(s.ParentheticalFormat, random.Pick(Asides), lines);
                Paragraph(text, sizeof text, random, Lines, 1 + random.Below(3));
                AppendCounted(s.DialogueFormat, text, lines);
                if (random.Below(5) == 0) {
                    AppendCounted(s.ParentheticalFormat, random.Pick(Asides), lines);
                    AppendCounted(s.DialogueFormat, random.Pick(Lines), lines);
                }
            } else {
                std::snprintf(text, sizeof text, "ANGLE ON %s", random.Pick(Cast));
                AppendCounted(ElementFormat{10, 70, 21, 1, Type::Shot}, text, lines);
                Paragraph(text, sizeof text, random, Sentences, 1);
                AppendCounted(s.ActionFormat, text, lines);
            }
        }
        if (random.Below(4) == 0)
            AppendCounted(s.TransitionFormat, random.Pick(Transitions), lines);
    }
    ScreenOutput = screenOutput;
}

// The program started afresh on a generated script of about `pages` pages, paginated, with the
// cursor on its first element.
inline void PaginatedScript(uint32_t pages)
{
    ResetAllState();
    GenerateScript(pages);
    CommitEditLine();
    CurrentElement = FirstElement;
    LoadEditLine();
    RepaginateNow(false);
}

// The cursor in the middle of the Action nearest after the script's middle element, where an
// edit costs what it costs in a long script.
inline void PutCursorMidScript()
{
    long count = 0;
    for (Element* e = FirstElement; e; e = e->Next)
        ++count;
    Element* target = FirstElement;
    for (long i = 0; i < count / 2 || target->Format.Type != Type::Action; ++i)
        target = target->Next;
    CommitEditLine();
    CurrentElement = target;
    LoadEditLine();
    CursorPos = static_cast<uint16_t>(LengthOfText(EditLine) / 2);
}

} // namespace qm::bench
