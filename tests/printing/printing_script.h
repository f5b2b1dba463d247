// A script of several pages that uses every element type, speeches split across pages, locked
// and forced page breaks, locked scenes, revision marks, the three styles and accented letters,
// with scene numbers in both margins: what the printing tests print and compare.
#pragma once
#include <string>
#include <vector>

#include "model/format_codes.h"
#include "model/settings.h"
#include "support/script_builder.h"

namespace qm::test {

// Starts from the format of the type and replaces it for the types that borrow one from the
// settings. The result takes its type from the format, so each borrowed format that serves several
// types gets the wanted type put back; the comma keeps both assignments under the unbraced if. The
// settings are read at the time of the call, so format changes must come before the script is
// built.
inline ElementFields Printable(ElementType type, std::string text, uint8_t suffix = PlainNameSuffix)
{
    ElementFormat f = FormatOf(type);
    if (type == Type::LockedScene || type == Type::LockedScene2)
        f = gSettings.SceneHeadingFormat, f.Type = type;
    if (type == Type::Shot)
        f = gSettings.ShotFormat;
    if (IsPageBreak(type))
        f = gSettings.ForcedPageBreakFormat, f.Type = type;
    if (type == Type::NewAct || type == Type::Prologue)
        f = gSettings.ActInfoFormat, f.Type = type;
    if (type == Type::EndOfAct || type == Type::LockedSceneInfo)
        f = gSettings.SceneInfoFormat, f.Type = type;
    if (type == Type::Title)
        f = {10, 70, 11, 1, Type::Title};
    return {f.Type, f.LeftMargin, f.RightMargin, f.Spacing, f.StyleCode, suffix, std::move(text)};
}

// Turns the settings the script is printed with on: scene numbers on both sides, revision
// marks, locked pages (pages after a locked break are lettered).
inline void UsePrintingSettings()
{
    // These are global settings and nothing here puts them back, so they hold until the state is
    // reset.
    gSettings.SceneNumbersLeft = gSettings.SceneNumbersRight = true;
    gSettings.RevisionMarking = true;
    gSettings.PagesLocked = true;
}

inline std::vector<ElementFields> PrintingScript()
{
    const std::string speech =
        "I waited for you at the station. The trains came and went, and every one of them was "
        "the wrong one. Then the \xF3last\xF2 train came. I counted the doors as they opened. "
        "Nobody I knew got off. So I walked home in the rain, all the way, past the caf\x82 "
        "where we used to sit, and I did not look in. Not once. You should know that.";
    // The literal is split after \x82 because a hex escape takes every hex digit that follows:
    // joined up, the e of the name would become part of the escape.
    const std::string action =
        "Ren\x82" "e crosses to the window. Rain \xF4hammers the glass\xF5 and the street below is "
        "empty. She waits, counting under her breath. A car* passes, then another, their "
        "lights \xF7sliding\xF0 across the ceiling.";
    std::vector<ElementFields> s = {
        Printable(Type::Title, "THE LONG NIGHT"),
        Printable(Type::Action, "FADE IN:"),
        Printable(Type::NewAct, "ACT"),
        Printable(Type::SceneInfo, "SCENE"),
    };
    const ElementType headings[] = {Type::SceneHeading, Type::SceneHeading, Type::LockedScene, Type::SceneHeading,
                                    Type::LockedScene2};
    for (int scene = 0; scene < 14; ++scene) {
        // The five headings repeat over fourteen scenes, which puts LockedScene at 2, 7 and 12 and
        // LockedScene2 at 4 and 9.
        s.push_back(Printable(headings[scene % 5], "INT. HOUSE " + std::to_string(scene) + " - NIGHT"));
        s.push_back(Printable(Type::Action, action));
        if (scene % 3 == 0)
            s.push_back(Printable(Type::Shot, "CLOSE ON THE DOOR"));
        s.push_back(Printable(Type::CharacterName, scene % 2 ? "MARY" : "JOHN", scene % 4 == 1 ? 0 : PlainNameSuffix));
        s.push_back(Printable(Type::Parenthetical, "quietly"));
        // Scenes 1, 4, 7, 10 and 13 get the speech plus its first 200 bytes, so that speeches of
        // two lengths meet the page ends.
        s.push_back(Printable(Type::Dialogue, scene % 3 == 1 ? speech + " " + speech.substr(0, 200) : speech));
        s.push_back(Printable(Type::Action, "She *turns away."));
        s.push_back(Printable(Type::CharacterName, "MARY"));
        // The cut must fall beyond the marked word: \xF3 is byte 110 of the speech and \xF2 byte
        // 115, so 120 bytes keep the pair together, while a cut between them would leave the first
        // mark without its partner.
        s.push_back(Printable(Type::Dialogue, speech.substr(0, 120)));
        if (scene == 5)
            s.push_back(Printable(Type::LockedSceneInfo, "SCENE"));
        if (scene == 4)
            s.push_back(Printable(Type::ForcedPageBreak, " "));
        if (scene == 7)
            s.push_back(Printable(Type::LockedPageBreak, " "));
        if (scene == 10)
            s.push_back(Printable(Type::LockedPageBreak2, " "));
        s.push_back(Printable(Type::Transition, scene % 2 ? "CUT TO:" : "DISSOLVE TO:"));
    }
    s.push_back(Printable(Type::EndOfAct, "END OF"));
    s.push_back(Printable(Type::Action, "FADE OUT."));
    return s;
}

} // namespace qm::test
