// The element: one paragraph of the script with its own layout (format) and type.
#pragma once
#include <cstdint>

namespace qm {

struct LayoutGroup;

using ElementType = uint8_t;

// The element types, by the codes the script and the status line use.
namespace Type {
constexpr ElementType Action = 0;
constexpr ElementType SceneHeading = 1;
constexpr ElementType Shot = 2;
constexpr ElementType CharacterName = 3;
constexpr ElementType Dialogue = 4;
constexpr ElementType Parenthetical = 5;
constexpr ElementType Transition = 6;
constexpr ElementType Title = 7;
constexpr ElementType PageBreak = 8;
constexpr ElementType LockedScene = 9;
constexpr ElementType ActInfo = 10;
constexpr ElementType SceneInfo = 11;
constexpr ElementType ForcedPageBreak = 12;
constexpr ElementType NewAct = 13;
constexpr ElementType Prologue = 14;
constexpr ElementType EndOfAct = 15;
constexpr ElementType LockedScene2 = 16;
constexpr ElementType LockedPageBreak = 17;
constexpr ElementType LockedPageBreak2 = 18;
constexpr ElementType LockedSceneInfo = 19;
constexpr ElementType Last = LockedSceneInfo;  // the highest type; any above it is invalid
} // namespace Type

// Scene Heading, Shot, Locked Scene, Locked Scene2: they open a layout group and count as headings.
bool IsSceneLike(ElementType t);
// Types whose creation, removal or re-typing means scenes and acts must be numbered again.
bool IsStructural(ElementType t);
// Act and scene information (New Act, Act Info, Prologue, End of Act, Scene Info, Locked Scene
// Info): centred on the screen with the number their group shows.
bool IsStructureInfo(ElementType t);
// The four kinds of page break; their text is " " and they show as a rule line.
bool IsPageBreak(ElementType t);
// Character Name, Dialogue, Parenthetical.
bool IsSpeech(ElementType t);

// The name under which the status line shows a type ("Scene Heading"); "Invalid" above Type::Last.
const char* ElementTypeName(ElementType t);

// An element's layout: five bytes, compared and copied as a whole; the last is the type.
struct ElementFormat {
    uint8_t LeftMargin;
    uint8_t RightMargin;
    uint8_t Spacing;    // tens: blank lines before; units: line spacing
    uint8_t StyleCode;  // 0..15, a combination of Caps, StyleB, StyleU, StyleY
    ElementType Type;
};

struct Element {
    Element* Next;
    Element* Prev;
    char* Text;             // heap text; null while the element is current (its text is in EditLine)
    ElementFormat Format;
    uint8_t PageLine;       // 1-based page line of the element's first text line
    LayoutGroup* Group;
    uint8_t NameSuffix;     // NameSuffixCode: 3 x extension + mark
    uint8_t LineCount;      // rows the text occupies, at least 1
    // On a Character Name: its speech stands beside the speech before it (dual dialogue). The
    // screen shows each in its column, one below the other; printing sets them side by side.
    bool DualDialogue;
};

inline ElementType TypeOf(const Element* e) { return e->Format.Type; }

// The longest text an element may reach by typing or joining.
constexpr uint16_t MaxElementText = 2400;

} // namespace qm
