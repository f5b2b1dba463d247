// Every setting of the program in one record, with its default. The setup loads the writer's
// settings file over these defaults; per-script settings are kept with the script.
//
// Margins are screen columns (the status line's "Pos:" is the paper column: Courier at 10
// characters per inch, screen column = tenths of an inch from the page's left edge - 5).
// Spacing: tens digit = blank lines before the element, units digit = line spacing.
#pragma once
#include <cstdint>

#include "model/colour_scheme.h"
#include "model/element.h"
#include "model/pstring.h"

namespace qm {

struct Settings {
    // ---- script model and continuation texts ----
    PString<13> ContdText = "CONT'D";
    // Shown after the repeated name that continues a speech on the next page, as "MARY (CONT'D)".
    PString<13> MoreText = "CONT'D";
    PString<15> EmptySceneText = "OMITTED";
    char ContdCloser = ')';
    PString<20> NameExtensions[6] = {"V.O.", "O.S.", "O.C.", "CONT'D", "FILTERED", "PRE-LAP"};
    bool ContinuedAfterName = true;
    bool RevisionMarking = false;
    bool ScenesLocked = false;
    bool ScenesLockedTwice = false;
    PString<20> SupportPhone = "(555) 010-4477";  // shown when a text fails its release check
    // Names offered in the name list whether or not the script uses them; the first empty one ends it.
    PString<20> StandingNames[15] = {};
    // Columns a long last word may run past the right margin when paginating.
    uint8_t MaxOverhang = 0;
    bool SceneInfoRunsOn = false;  // Scene Info numbers run on across New Acts
    char SecondLockLetter = 'N';   // first letter of the second lock level
    uint32_t HeapBudget = 64u * 1024 * 1024;

    // ---- default formats: left, right, spacing, style, type ----
    ElementFormat ActionFormat = {10, 70, 11, 0, Type::Action};
    ElementFormat SceneHeadingFormat = {10, 70, 21, 1, Type::SceneHeading};
    ElementFormat CharacterNameFormat = {30, 67, 11, 1, Type::CharacterName};
    ElementFormat DialogueFormat = {20, 54, 1, 0, Type::Dialogue};
    ElementFormat DialogueFollowFormat = {20, 54, 11, 0, Type::Dialogue};
    ElementFormat ParentheticalFormat = {25, 51, 1, 0, Type::Parenthetical};
    ElementFormat TransitionFormat = {50, 66, 11, 1, Type::Transition};
    ElementFormat SceneInfoFormat = {10, 70, 21, 1, Type::SceneInfo};
    ElementFormat ActInfoFormat = {10, 70, 21, 1, Type::ActInfo};
    ElementFormat FadeInFormat = {10, 70, 11, 1, Type::Action};
    ElementFormat ForcedPageBreakFormat = {1, 76, 1, 0, Type::ForcedPageBreak};

    // ---- screen, dialogs and printer ----
    bool Monochrome = false;                        // fixed monochrome attributes on a colour screen
    PString<80> PrinterOutputPath = "quillmark.prn"; // where the terminal's printer port writes

    // ---- printing ----
    bool PaperA4 = false;            // A4 paper instead of US Letter
    // The font of a PDF: empty for URW's Nimbus Mono PS (embedded, with its bold and italics),
    // "courier" for the standard PDF Courier (not embedded), or a TrueType (.ttf) or Type 1
    // (.afm, with its .t1 or .pfb beside it) file to embed.
    PString<255> PrintFont;
    PString<60> HeaderText;          // printed at the top left of every numbered page
    PString<60> RevisionText;        // the revision round's name and date, at the top of every revised page
    bool PrintContinued = false;     // "(CONTINUED)" and "CONTINUED:" where a scene runs across pages
    bool PrintTitlePage = true;      // a script with a title page prints it first
    PString<80> PrinterName;         // the CUPS printer; empty for the system's default printer

    // ---- editing options ----
    bool SmartFlow = true;               // Enter and recognition choose the next element for the writer
    bool NameCompletion = true;          // the first letter of a Character Name opens the "Char Names" list
    // '(' in Dialogue starts a Parenthetical element (off: it is written inside the speech, and
    // the display keeps such parentheses out of capitals).
    bool PlainParensInDialogue = true;
    bool DialogueAfterDialogue = false;  // Enter at the end of a speech continues it in a new Dialogue
    bool KeepNameCase = false;           // a name inserted from the "Names" list keeps its capitals
    bool AutoPaginate = true;            // repaginate and number as the writer pauses
    // What recognition reads, compared with the text in capitals; empty entries never match.
    PString<20> SceneOpeners[10] = {"INT.", "EXT.", "INT./EXT.", "EXT./INT.", "I/E.", "E/I.", "EST.", "INT ", "EXT ", ""};
    // The blank after a shot opener keeps words such as "Povertyville" or "Inserting" in Action.
    PString<20> ShotOpeners[6] = {"ANGLE ON ", "CLOSE ON ", "CLOSE UP ", "POV ", "INSERT ", "WIDE ON "};
    PString<20> TransitionWords[8] = {"FADE OUT.", "FADE TO BLACK.", "CUT TO BLACK.", "FADE TO WHITE.",
                                      "SMASH CUT:", "MATCH CUT:", "JUMP CUT:", "INTERCUT WITH:"};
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
    // Pause units (about 30 ms each) the writer must hesitate before an empty heading or an
    // unfinished one offers its choices; keys typed sooner go on into the text.
    uint16_t OfferDelay = 50;
    bool KeepSingleEmptyAction = true;  // Enter on an empty Action asking for an Action re-types it
    bool PaginateAtOnce = false;        // with AutoPaginate, repaginate without waiting for the pause
    uint32_t UndoMemory = 16u * 1024 * 1024;  // bytes the undo steps may take; the oldest go first
    bool CtrlZUndoes = false;                 // Ctrl-Z undoes instead of suspending the program

    // ---- display ----
    // Colours on a colour screen: light grey script text on black, each style in its own bright
    // colour, status lines and the marked block black on light grey. Every colour is given with its
    // background, so the screen reads the same on dark and on light terminals.
    ColourScheme ColourColours = {7, 0, 15, 11, 10, 14, 14, 13, 12, 0, 7, 15, 1, 1, 4, 8, 0, 7, 4};
    // Colours on a monochrome screen (or with Monochrome on): grey, white and black only.
    ColourScheme MonochromeColours = {7, 0, 15, 15, 15, 15, 15, 15, 15, 0, 7, 0, 7, 0, 0, 7, 0, 7, 15};
    bool TransitionsFlushRight = true;     // a transition ends at its right margin
    bool CentredNames = false;             // character names are centred over the dialogue
    uint8_t ActNumberStyle = 0;            // act numbers: 0 words, 1 digits, 2 letters
    uint8_t SceneInfoNumberStyle = 1;      // scene information numbers: 0 words, 1 digits, 2 letters
    bool EmptySceneInfoSpaced = false;     // an empty scene information keeps a blank before its number
    bool ParenthesizedAction = false;      // action is shown in parentheses
    bool ParenthesizedSceneInfo = false;   // scene information is shown in parentheses
    bool ParenthesizedActInfo = false;     // act information is shown in parentheses
    bool HangingParenAction = true;        // an action's opening parenthesis stands left of the margin
    bool HangingParenParenthetical = false;  // a parenthetical's opening parenthesis stands left of it
    bool SceneNumbersLeft = false;         // scene numbers in the left margin
    bool SceneNumbersRight = false;        // scene numbers in the right margin
    bool MoreInCapitals = true;            // the page-end marker is "(MORE)", else "(more)"
    PString<3> RevisionMarkText = "*";     // shown at column 77 of a line with a revision mark
    bool ContdSameExtension = false;       // a repeated cue is continued only with the same extension
    bool CentreOnJump = true;              // a jump to a later page shows the element mid-window
    bool ClockShown = true;                // the clock stands on the top status line
    bool PagesLocked = false;              // page numbers are locked
    bool PagesLockedTwice = false;         // the second lock level is in force
    uint8_t OpeningPageLines = 0;          // lines above the first text line of an opening page

    // ---- pagination ----
    // The profile of page rules the values below were set from (model/page_rules.h): 0 industry,
    // 1 multi-camera, 2 classic. The defaults here are the industry's.
    uint8_t PageRules = 0;
    // A page holds LinesPerPage lines; the first two carry the page number ("2." at the top
    // right, none on page 1) and the blank line under it, leaving 55 lines of script. Automatic
    // repagination, the page locks and the opening lines are set with the options above.
    uint8_t LinesPerPage = 57;
    bool ShortenPages = false;       // every page holds two lines fewer
    bool NumberFirstPage = false;    // print formatting puts no number on page 1
    PString<3> PageNumberSuffix = "."; // printed after the page number
    uint8_t ActionSplitMode = 1;     // 0 never, 1 sentence end, 2 sentence end near the bottom else line end, 3 line end
    uint8_t ActionMinLines = 2;      // lines of an Action on each side of a split
    bool RelaxSentenceSplit = false; // a sentence-end split may leave fewer than the minimum lines before it
    bool TransitionMayStartPage = false;
    uint8_t SpeechSplitMode = 1;     // 0 never; otherwise as for Action
    uint8_t SpeechMinLines = 2;      // lines of a Dialogue on each side of a split
    bool SplitTwoLineSpeeches = false;
    // The formats pagination gives: the automatic page break it places, and the blank lines a
    // Shot gets back at the top of a page.
    ElementFormat PageBreakFormat = {1, 76, 1, 0, Type::PageBreak};
    ElementFormat ShotFormat = {10, 70, 21, 1, Type::Shot};

    // ---- files, timers and start-up ----
    uint16_t SaveInterval = 300;   // seconds between timed saves of a changed script
    uint16_t IdleInterval = 600;   // seconds without a key before the idle routine runs
    uint8_t IdleActionMode = 1;    // what the idle routine does: 0 nothing, 1 save a changed script

    // ---- spelling ----
    PString<40> SpellingDictionary = "en_US";  // the Hunspell dictionary the spelling check uses
    bool LiveSpelling = false;                 // misspelled words are marked in the script window
    uint8_t MisspelledFg = 12;                 // the colour of a marked misspelled word (on the text colour)

    // ---- input and terminal ----
    uint16_t AltPrefixMs = 40;    // an Escape followed by a key within this time is Alt+key
    bool TerminalMouse = true;    // report the terminal's mouse to the program as a mouse driver
    bool KeyboardProtocol = true; // ask the terminal for keys with their modifiers (CSI u, modifyOtherKeys)
};

// The settings in force.
extern Settings gSettings;

// Every setting back to its default.
void ResetSettings();

} // namespace qm
