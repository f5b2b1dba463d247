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
    bool SmartFlow = true;               // Enter and recognition choose the next element for the writer
    bool NameCompletion = true;          // the first letter of a Character Name opens the "Char Names" list
    bool PlainParensInDialogue = true;   // '(' in Dialogue starts a Parenthetical element
    bool DialogueAfterDialogue = false;  // Enter at the end of a speech continues it in a new Dialogue
    bool KeepNameCase = false;           // a name inserted from the "Names" list keeps its capitals
    bool AutoPaginate = true;            // repaginate and number as the writer pauses
    // What recognition reads, compared with the text in capitals; empty entries never match.
    PString<20> SceneOpeners[10] = {"INT.", "EXT.", "INT./EXT.", "EXT./INT.", "I/E.", "E/I.", "EST.", "INT ", "EXT ", ""};
    PString<20> ShotOpeners[6] = {"ANGLE ON", "CLOSE ON", "CLOSE UP", "POV", "INSERT", "WIDE ON"};
    PString<20> TransitionWords[8] = {"FADE OUT.", "FADE TO BLACK.", "CUT TO BLACK.", "SMASH CUT:",
                                      "MATCH CUT:", "JUMP CUT:", "INTERCUT", "THE END"};
    // Act keywords 1..7: 1 opens a new act, 2 act information, 3..7 prologue-like openings.
    PString<20> ActKeywords[7] = {"NEWACT", "ACTINFO", "TEASER", "COLD OPEN", "", "", ""};
    PString<21> PrologueWord = "PROLOGUE";  // keyword 8, and the text of a prologue
    PString<20> EndOfActWord = "END OF ACT";  // keyword 9
    uint8_t PrologueNumber = 0;             // the act number that stands for the prologue
    // The times of day a scene heading may end with, offered when the heading has none.
    PString<20> TimesOfDay[8] = {"DAY", "NIGHT", "MORNING", "EVENING", "CONTINUOUS", "LATER", "MOMENTS LATER", "DUSK"};
    // The transitions offered by Ctrl-T, in the order a writer reaches for them.
    PString<20> TransitionChoices[8] = {"CUT TO:", "DISSOLVE TO:", "FADE OUT.", "FADE TO:", "SMASH CUT TO:",
                                        "MATCH CUT TO:", "FADE TO BLACK.", "INTERCUT WITH:"};
    bool EmptySceneInfoSpaced = false;      // a Scene Info made from "NEWSCENE" reads "SCENE"
    // Pause units (about 30 ms each) the writer must hesitate before an empty heading or an
    // unfinished one offers its choices; keys typed sooner go on into the text.
    uint16_t OfferDelay = 50;

    // ---- display ----

    // ---- pagination ----

    // ---- files, timers and start-up ----

    // ---- input and terminal ----
};

// The settings in force.
extern Settings gSettings;

} // namespace qm
