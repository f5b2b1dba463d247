// The options: every switch the editor reads, as rows of a list that Enter turns on or off (or, for
// a choice, on to its next value), each row saying what the option does. The list comes back on
// the same row after each change, and Escape leaves.
#include <string>

#include "dialogs/dialogs.h"
#include "display/display.h"
#include "menus/format_menu.h"
#include "model/settings.h"
#include "pick_list/pick_list.h"

namespace qm {

namespace {

// A row is one of three kinds, told apart by its pointers. Mode is tested first, then Flag; a row
// with neither stands for ShowCodes, which is not part of Settings. The pointers are to members,
// so the table names the settings without holding their values.
struct OptionRow {
    bool Settings::*Flag;     // an on/off option, or
    uint8_t Settings::*Mode;  // a choice among Modes
    const char* Text;         // what the option does
    // The texts for a choice, indexed by the stored value. Changing their order changes what an
    // already stored value is shown as.
    const char* const* Modes = nullptr;
    // Must be the length of Modes on a row that has a Mode, because it is the divisor in RowText
    // and Change; left at 0 there, it would divide by zero.
    uint8_t ModeCount = 0;
};

const char* const SplitModes[] = {"never", "at a sentence end", "at a sentence end near the bottom, else line end",
                                  "at a line end"};
const char* const NumberStyles[] = {"in words (ONE)", "in digits (1)", "in letters (A)"};

const OptionRow OptionRows[] = {
    {&Settings::SmartFlow, nullptr, "Enter chooses the element that naturally follows"},
    {&Settings::DialogueAfterDialogue, nullptr, "Enter at a speech's end starts more Dialogue"},
    {&Settings::NameCompletion, nullptr, "A name's first letter opens the name list"},
    {&Settings::KeepNameCase, nullptr, "A name from the list keeps its capitals"},
    {&Settings::AutoPaginate, nullptr, "Break the pages while the writer pauses"},
    {&Settings::PaginateAtOnce, nullptr, "With the above: without waiting for the pause"},
    {&Settings::PlainParensInDialogue, nullptr, "( in Dialogue starts a Parenthetical"},
    {&Settings::ContinuedAfterName, nullptr, "CONT'D after the name, not in parentheses"},
    {&Settings::ContdSameExtension, nullptr, "CONT'D only with the same extension"},
    {&Settings::KeepSingleEmptyAction, nullptr, "Enter on an empty Action keeps it an Action"},
    {nullptr, nullptr, "Show the style codes in the text"},
    {&Settings::SceneNumbersLeft, nullptr, "Scene numbers in the left margin"},
    {&Settings::SceneNumbersRight, nullptr, "Scene numbers in the right margin"},
    {&Settings::TransitionsFlushRight, nullptr, "Transitions end at their right margin"},
    {&Settings::CentredNames, nullptr, "Character names centred over the speech"},
    {&Settings::MoreInCapitals, nullptr, "The page-end mark is (MORE), not (more)"},
    {&Settings::ParenthesizedAction, nullptr, "Action is shown in parentheses"},
    {&Settings::HangingParenAction, nullptr, "An Action's ( stands left of the margin"},
    {&Settings::HangingParenParenthetical, nullptr, "A Parenthetical's ( stands left of the margin"},
    {&Settings::ParenthesizedSceneInfo, nullptr, "Scene information is shown in parentheses"},
    {&Settings::ParenthesizedActInfo, nullptr, "Act information is shown in parentheses"},
    {&Settings::EmptySceneInfoSpaced, nullptr, "Empty scene information keeps a blank before its number"},
    {nullptr, &Settings::ActNumberStyle, "Act numbers", NumberStyles, 3},
    {nullptr, &Settings::SceneInfoNumberStyle, "Scene information numbers", NumberStyles, 3},
    {&Settings::ClockShown, nullptr, "The clock on the top row"},
    {&Settings::CentreOnJump, nullptr, "A jump shows the element mid-window"},
    {&Settings::ShortenPages, nullptr, "Every page two lines shorter"},
    {&Settings::TransitionMayStartPage, nullptr, "A Transition may open a page"},
    {&Settings::SplitTwoLineSpeeches, nullptr, "A two-line speech may be split"},
    {nullptr, &Settings::ActionSplitMode, "Split an Action", SplitModes, 4},
    {nullptr, &Settings::SpeechSplitMode, "Split a speech", SplitModes, 4},
};
constexpr int OptionCount = static_cast<int>(sizeof OptionRows / sizeof OptionRows[0]);

// The row with no setting behind it is the display's switch for the style codes.
bool IsOn(const OptionRow& o) { return o.Flag ? gSettings.*o.Flag : ShowCodes; }

// A choice is shown with its current text, an on/off option with a box. The remainder keeps the
// index inside Modes even for a stored value out of range: 5 with four modes reads entry 1, "at a
// sentence end".
std::string RowText(const OptionRow& o)
{
    if (o.Mode)
        return std::string(o.Text) + ": " + o.Modes[gSettings.*o.Mode % o.ModeCount];
    return std::string(IsOn(o) ? "[x] " : "[ ] ") + o.Text;
}

// Steps a choice round to its first value after the last: with three modes 0, 1, 2 are followed by
// 0. It writes straight into gSettings, so a change is in force at once and leaving the list does
// not take it back.
void Change(const OptionRow& o)
{
    if (o.Mode)
        gSettings.*o.Mode = static_cast<uint8_t>((gSettings.*o.Mode + 1) % o.ModeCount);
    else if (o.Flag)
        gSettings.*o.Flag = !(gSettings.*o.Flag);
    else
        ShowCodes = !ShowCodes;
}

} // namespace

void EditOptions()
{
    uint8_t initial = 0;
    // Set by any change, even one later reversed. It puts off the costly following of the change
    // until the list is closed, so several changes cause one new layout and a visit without
    // changes causes none.
    bool changed = false;
    for (;;) {
        // The rows are built anew on each round, since the change just made alters the text of its
        // row.
        for (int i = 0; i < OptionCount; ++i)
            MessageLines[1 + i].Assign(RowText(OptionRows[i]));
        // Ends the list after the last option, so that older text in the shared lines is not shown
        // as further rows.
        MessageLines[1 + OptionCount].Clear();
        uint16_t chosen = PickList(&MessageLines[1], 349, 6, 2, "Options (Enter changes)", 15, initial);
        if (chosen < 1 || chosen > OptionCount)
            break;
        // The answer counts from 1, the table and the opening row from 0; answer 5 changes
        // OptionRows[4] and reopens the list there.
        initial = static_cast<uint8_t>(chosen - 1);
        Change(OptionRows[initial]);
        changed = true;
    }
    if (changed)
        FollowFormatChange();
}

} // namespace qm
