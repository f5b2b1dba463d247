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

    // ---- display ----

    // ---- pagination ----
    // A page holds LinesPerPage lines; the first two carry the page number ("2." at the top
    // right, none on page 1) and the blank line under it, leaving 54 lines of script.
    uint8_t LinesPerPage = 56;
    bool ShortenPages = false;       // every page holds two lines fewer
    uint8_t OpeningPageLines = 0;    // extra lines at the top of page 1 and after a Forced Page Break
    bool NumberFirstPage = false;    // print formatting puts no number on page 1
    PString<3> PageNumberSuffix = "."; // printed after the page number
    bool AutoPaginate = true;        // repaginate whenever the writer pauses
    uint8_t ActionSplitMode = 2;     // 0 never, 1 sentence end, 2 sentence end near the bottom else line end, 3 line end
    uint8_t ActionMinLines = 2;      // lines of an Action on each side of a split
    bool RelaxSentenceSplit = false; // a sentence-end split may leave fewer than the minimum lines before it
    bool TransitionMayStartPage = false;
    uint8_t SpeechSplitMode = 2;     // 0 never; otherwise as for Action
    uint8_t SpeechMinLines = 2;      // lines of a Dialogue on each side of a split
    bool SplitTwoLineSpeeches = false;
    bool PagesLocked = false;        // new pages after a locked page get letters (12A, 12B)
    bool PagesLockedTwice = false;   // second lock level, lettered from SecondLockLetter
    // The formats pagination gives: the automatic page break it places, and the blank lines a
    // Shot gets back at the top of a page.
    ElementFormat PageBreakFormat = {1, 76, 1, 0, Type::PageBreak};
    ElementFormat ShotFormat = {10, 70, 21, 1, Type::Shot};

    // ---- files, timers and start-up ----

    // ---- input and terminal ----
};

// The settings in force.
extern Settings gSettings;

} // namespace qm
