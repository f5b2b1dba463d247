// Every setting of the program in one record, with its default. The setup loads the writer's
// settings file over these defaults; per-script settings are kept with the script.
//
// Margins are screen columns (the status line's "Pos:" is the paper column: Courier at 10
// characters per inch, screen column = tenths of an inch from the page's left edge - 5).
// Spacing: tens digit = blank lines before the element, units digit = line spacing.
#pragma once
#include <cstdint>

#include "model/element.h"
#include "model/pstring.h"

namespace qm {

struct Settings {
    // ---- script model and continuation texts ----
    PString<13> ContdText = "CONT'D";
    PString<13> MoreText = "MORE";
    PString<15> EmptySceneText = "OMITTED";
    char ContdCloser = ')';
    PString<20> NameExtensions[6] = {"V.O.", "O.S.", "O.C.", "CONT'D", "FILTERED", "PRE-LAP"};
    bool ContinuedAfterName = true;
    bool RevisionMarking = false;
    bool ScenesLocked = false;
    bool ScenesLockedTwice = false;
    PString<40> SupportPhone = "the Quillmark project (see README)";
    uint32_t HeapBudget = 64u * 1024 * 1024;

    // ---- default formats: left, right, spacing, style, type ----
    ElementFormat ActionFormat = {10, 70, 11, 0, Type::Action};
    ElementFormat SceneHeadingFormat = {10, 70, 21, 1, Type::SceneHeading};
    ElementFormat CharacterNameFormat = {30, 67, 11, 1, Type::CharacterName};
    ElementFormat DialogueFormat = {20, 55, 1, 0, Type::Dialogue};
    ElementFormat DialogueFollowFormat = {20, 55, 11, 0, Type::Dialogue};
    ElementFormat ParentheticalFormat = {25, 50, 1, 0, Type::Parenthetical};
    ElementFormat TransitionFormat = {50, 66, 11, 1, Type::Transition};
    ElementFormat SceneInfoFormat = {10, 70, 21, 1, Type::SceneInfo};
    ElementFormat ActInfoFormat = {10, 70, 21, 1, Type::ActInfo};
    ElementFormat FadeInFormat = {10, 70, 11, 1, Type::Action};
    ElementFormat ForcedPageBreakFormat = {1, 76, 1, 0, Type::ForcedPageBreak};

    // ---- editing options ----
    bool KeepSingleEmptyAction = true;  // Enter on an empty Action asking for an Action re-types it
    bool AutoPaginate = true;           // repaginate when the writer pauses
    bool PaginateAtOnce = false;        // with AutoPaginate, repaginate without waiting for the pause
    bool EmptySceneInfoSpaced = false;  // an empty Scene Info keeps its place like any other element
    bool NameCompletion = true;         // the first letter of a Character Name opens the name list

    // ---- display ----

    // ---- pagination ----

    // ---- files, timers and start-up ----

    // ---- input and terminal ----
};

// The settings in force.
extern Settings gSettings;

} // namespace qm
