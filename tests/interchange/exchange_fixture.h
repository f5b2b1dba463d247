// A script for the exchange formats' round trips: every element type in its default format,
// every style, extensions with and without the CONT'D mark, the continuation parenthetical,
// action lines that follow one another, a speech with an empty line, dual dialogue, revision
// marks, locked scenes with a number base and a title page with entries of other programs.
#pragma once
#include <vector>

#include "files/script_file.h"
#include "interchange/element_mapping.h"
#include "model/format_codes.h"
#include "model/settings.h"
#include "model/title_page.h"
#include "support/script_builder.h"

namespace qm::test {

// An element of type t in its type's default format, with another blank-line count where given.
inline ElementFields Default(ElementType t, const char* text, uint8_t suffix = PlainNameSuffix, int spacingTens = -1)
{
    ElementFormat f = DefaultFormatOf(t);
    if (spacingTens >= 0)
        SetSpacingTens(f, static_cast<uint8_t>(spacingTens));
    return {t, f.LeftMargin, f.RightMargin, f.Spacing, f.StyleCode, suffix, text};
}

inline std::vector<ElementFields> EveryElementScript()
{
    return {
        Default(Type::Title, "THE LONG NIGHT"),
        Default(Type::Prologue, "PROLOGUE"),
        Default(Type::NewAct, "ACT"),
        Default(Type::ActInfo, "ACT INFO"),
        Default(Type::SceneInfo, "THE ARRIVAL"),
        Default(Type::LockedSceneInfo, "ADDED LATER"),
        Default(Type::SceneHeading, "INT. CAF\x90 - NIGHT"),
        Default(Type::Action, "Ren\x82" "e waits. A \xF3" "bold\xF2, an \xF4underlined\xF5 and an \xF7italic\xF0 word."),
        Default(Type::Action, "A second line of the same paragraph, with a*revision mark and a snake_case name.", 18, 0),
        Default(Type::Action, "   Indented, two blank lines above.", 18, 2),
        Default(Type::CharacterName, "REN\x90" "E", 0),
        Default(Type::Parenthetical, "softly"),
        Default(Type::Dialogue, "I \xF3\xF7waited\xF0\xF2 for hours."),
        Default(Type::Dialogue, "A second line of the speech."),
        {Type::Dialogue, gSettings.DialogueFollowFormat.LeftMargin, gSettings.DialogueFollowFormat.RightMargin,
         gSettings.DialogueFollowFormat.Spacing, gSettings.DialogueFollowFormat.StyleCode, PlainNameSuffix,
         "After an empty line."},
        Default(Type::CharacterName, "MAX", 4),
        Default(Type::Dialogue, "Over the phone."),
        Default(Type::CharacterName, "MAX", 19),
        Default(Type::Parenthetical, "CONT'D", 19),
        Default(Type::Dialogue, "Still me."),
        Default(Type::CharacterName, "ANNA", 7),
        Default(Type::Dialogue, "Together"),
        Default(Type::CharacterName, "BEN", 13),
        Default(Type::Dialogue, "we speak."),
        Default(Type::CharacterName, "CLERK", 15),
        Default(Type::Dialogue, "Next!"),
        Default(Type::Shot, "CLOSE ON THE DOOR"),
        Default(Type::Transition, "CUT TO:"),
        Default(Type::Transition, "FADE OUT."),
        Default(Type::ForcedPageBreak, " "),
        Default(Type::LockedScene, "EXT. STREET - NIGHT"),
        Default(Type::Action, "BANG! A shot rings out."),
        Default(Type::Action, "UPPER CASE ACTION ALONE"),
        Default(Type::LockedScene2, "EXT. ROOF - NIGHT"),
        Default(Type::LockedPageBreak, " "),
        Default(Type::SceneHeading, "A HEADING WITHOUT AN OPENER"),
        Default(Type::LockedPageBreak2, " "),
        Default(Type::EndOfAct, "END OF ACT"),
    };
}

// Builds the script above with its settings; the dual-dialogue mark on BEN.
inline void BuildEveryElementScript()
{
    BuildScript(EveryElementScript());
    for (Element* e = FirstElement; e; e = e->Next)
        if (e->Format.Type == Type::CharacterName && e->Text && std::string(e->Text) == "BEN")
            e->DualDialogue = true;
    gTitlePage.Title = {"THE \xF3LONG\xF2 NIGHT", "Part Two"};
    gTitlePage.Credit = {"Written by"};
    gTitlePage.Authors = {"Ren\x82" "e Dupont", "Max Brandt"};
    gTitlePage.DraftDate = {"Second Draft"};
    gTitlePage.Contact = {"12 Rue Haute", "Paris"};
    gTitlePage.Other = {{"Copyright", {"(c) 2026"}}, {"Revision color", {"Blue"}}};
    gSettings.ScenesLocked = true;
    SceneNumberBase = 100;
}

// The marks of dual dialogue, element by element.
inline std::vector<bool> DualMarks()
{
    std::vector<bool> marks;
    for (const Element* e = FirstElement; e; e = e->Next)
        marks.push_back(e->DualDialogue);
    return marks;
}

} // namespace qm::test
