// Undo and redo through the whole program: after any run of edits and as many undos, the script
// is the original again (in the file and in the element listing), and redoing gives the edited
// script back; typing is grouped into steps as a writer expects.
#include <gtest/gtest.h>

#include <string>

#include "display/repagination.h"
#include "edit_commands/undo_history.h"
#include "editing/editing_fixture.h"
#include "model/settings.h"
#include "pagination/layout_groups.h"
#include "pagination/pagination.h"
#include "script_generator.h"
#include "support/undo_round_trip.h"

namespace qm::test {
namespace {

// Every key sequence in the short cases counts on this order and these texts: two Downs from the
// heading reach the name, and four Backspaces there remove exactly MARY. Changing an element here
// means retracing those cases. The list is a namespace-scope object, so its elements live as long
// as it does and each test can pass it to StartWith.
const std::initializer_list<ScriptPara> Screenplay = {
    {Type::SceneHeading, "INT. KITCHEN - NIGHT"},
    {Type::Action, "Rain hits the window. A kettle whistles."},
    {Type::CharacterName, "MARY"},
    {Type::Dialogue, "You came back."},
    {Type::Parenthetical, "(beat)"},
    {Type::Dialogue, "Why now?"},
    {Type::Action, "John shrugs."},
    {Type::Action, "He waits."},
    {Type::Transition, "CUT TO:"},
};

struct Case {
    const char* name;
    const char* edits;  // from the start of the script
};

// The 80 is an upper bound on the steps a case makes, not a count: undos beyond the first step
// leave the script as it is. A failed ASSERT leaves only this helper, so the caller goes on with
// its next case.
void ExpectRoundTrip(Scenario& world, const Case& c)
{
    SCOPED_TRACE(c.name);
    UndoRoundTrip r = PlayUndoRoundTrip(world, c.edits, 80);
    ASSERT_TRUE(r.SameScript);
    // Without this check a case whose keys did nothing would pass the comparisons below, since the
    // undone, redone and original scripts would all be equal.
    EXPECT_TRUE(r.Edited.File != r.Original.File) << "the edits changed the script";
    EXPECT_EQ(r.Undone.File, r.Original.File);
    EXPECT_EQ(r.Undone.Listing, r.Original.Listing);
    EXPECT_EQ(r.Redone.File, r.Edited.File);
    EXPECT_EQ(r.Redone.Listing, r.Edited.Listing);
    EXPECT_EQ(ModelCheck(), "");
}

const Case ScreenplayCases[] = {
    {"typing inside an action", "<Down><C-Right><C-Right>slowly, <End> It stops."},
    {"Enter splitting an action", "<Down><C-Right><C-Right><C-Right><C-Right><Enter>"},
    {"Backspace joining two elements", "<C-PgDn><Up><Home><BS>"},
    {"Delete joining at the end of an element", "<C-PgDn><Up><Up><End><Del><Del>"},
    {"deleting a whole speech line by line", "<Down><Down><Down><End><S-Up><S-Up><Del>"},
    {"a new scene at the end", "<C-PgDn><End><Enter>EXT. STREET - DAY<Enter>Cars pass.<Tab>ben<Enter>Hey.<Enter>"},
    {"an action between two speeches resumes the speech",
     "<Down><Down><Down><End><C-Enter>She turns away."},
    {"a page break put in", "<Down><C-Right><C-Right><S-Enter>"},
    {"a block across a speech deleted", "<Down><Down><C-Right><S-Down><S-Down><S-Right><Del>"},
    {"style switches typed", "<Down><F9>quietly<F9> <F6>loud<F6>"},
    {"typing with pauses between the words", "<Down>One<Pause:2> two<Pause:2> three.<Pause:2><Enter>Four."},
    {"Ctrl-Backspace and Ctrl-End", "<Down><C-Right><C-BS><C-BS><End><C-Left><C-End>"},
    {"the character name changed", "<Down><Down><End><BS><BS><BS><BS>john"},
    {"a new act kept by a shot after a block deleted", "<C-PgDn>E<Enter>NEWACT<Up>ANGLE ON <Enter><BS><S-Down><BS><Down><Left>x"},
    {"a new act's text deleted whole", "<C-PgDn><End><Enter>NEWACT<Home><C-End><Left>x"},
};

// Each case plays in a Scenario of its own on a freshly built script, so its undos have only its
// own edits to take back.
TEST(Undo, AfterEditsAndTheirUndosTheScriptIsTheOriginalAndRedoGivesTheEditedOne)
{
    for (const Case& c : ScreenplayCases) {
        Scenario world;
        StartWith(Screenplay);
        ExpectRoundTrip(world, c);
    }
}

// A paginated script of some pages: edits near the breaks move them, and undoing them moves them
// back. The cursor is placed by PgDn, which stops at page starts; a page may start with a name,
// so names are typed without the list.
TEST(Undo, EditsAcrossPageBreaksOfALongScriptUndoToTheOriginal)
{
    const Case cases[] = {
        {"typing at the top of a page", "<PgDn><PgDn>A new opening. "},
        {"Backspace at the top of a page", "<PgDn><PgDn><Home><BS><BS>x"},
        {"Backspace at the end of a page", "<PgDn><PgDn><Up><End><BS><BS><BS><BS>"},
        {"Enter at the top of a page and text", "<PgDn><Enter><Up>An added line.<Enter>"},
        {"a block across a page break deleted", "<PgDn><PgDn><Up><Up><S-Down><S-Down><S-Down><S-Down><Del>"},
        {"typing at the end of a page's last speech", "<PgDn><PgDn><PgDn><Left><Left> and more words to push it"},
    };
    for (const Case& c : cases) {
        Scenario world;
        gSettings.NameCompletion = false;
        bench::GenerateScript(6);
        // GenerateScript takes the place of StartWith here, so the test prepares the script by
        // hand. The pages have to be laid out before the keys play because PgDn stops at page
        // starts, and the cursor is put at the start of the first element because the cases count
        // their PgDns from there.
        CommitEditLine();
        RebuildGroups();
        RepaginateNow(false);
        GoTo(FirstElement);
        CursorPos = 0;
        ExpectRoundTrip(world, c);
    }
}

// The number of Alt+Z it takes to come back to the original script.
int UndosToOriginal(const char* edits)
{
    // Replays the edits from scratch with 0, 1, 2 and more undos and stops at the first match, so
    // the result is the smallest number that works. Edits of two steps fail to match at 0 and 1
    // and return 2. Edits that change nothing return 0.
    for (int undos = 0; undos < 20; ++undos) {
        Scenario world;
        StartWith(Screenplay);
        UndoRoundTrip r = PlayUndoRoundTrip(world, edits, undos);
        if (r.Undone.File == r.Original.File)
            return undos;
    }
    // No count up to 19 was enough; -1 equals none of the expected step counts, so the caller's
    // comparison fails.
    return -1;
}

TEST(Undo, TypingIsOneStepUntilAPauseAtAWordEndACursorMoveOrAnotherCommand)
{
    // The steps are counted from what separates them. Enter is a step of its own, so text, Enter,
    // text makes 3. Left and Right bring the cursor back to the same place and still end the step.
    // After the pause inside "then", the letters "en" still belong to the first step and " it
    // stops." is the second.
    const struct {
        const char* name;
        const char* edits;
        int steps;
    } cases[] = {
        {"a run of typing", "<Down><End> And then it stops.", 1},
        {"a pause between words", "<Down><End> And then<Pause:2> it stops.", 2},
        {"a pause inside a word ends the step at the word's end", "<Down><End> And th<Pause:2>en it stops.", 2},
        {"a cursor move", "<Down><End> And then<Left><Right> it stops.", 2},
        {"Enter between", "<Down><End> And then<Enter>it stops.", 3},
        {"a run of Backspace", "<Down><End><BS><BS><BS><BS>", 1},
        {"typing after Backspace", "<Down><End><BS><BS>ed", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UndosToOriginal(c.edits), c.steps);
    }
}

TEST(Undo, UndoWithNothingToUndoBeepsAndLeavesTheScript)
{
    Scenario world;
    StartWith(Screenplay);
    UndoRoundTrip r = PlayUndoRoundTrip(world, "", 1);
    EXPECT_EQ(r.Undone, r.Original);
    // One Alt+Z and one Alt+Y are played, hence two beeps; the check is a lower bound and lets
    // further beeps pass.
    EXPECT_GE(world.ErrorBeeps(), 2) << "Alt+Z and Alt+Y with no step each beep";
}

TEST(Undo, TheOldestStepsGoWhenTheMemorySettingIsReached)
{
    Scenario world;
    gSettings.UndoMemory = 64 * 1024;
    StartWith(Screenplay);
    std::string edits = "<Down><End>";
    // By the grouping tested above, each Enter and the line after it are two steps, so 200 rounds
    // make about 400. The 500 undos played below exceed that, so if the original does not come
    // back it is because steps were dropped, not because too few undos were played. The typed
    // lines come to only 9800 characters, so reaching the limit of 65536 depends on what a step
    // keeps besides its text.
    for (int i = 0; i < 200; ++i)
        edits += "<Enter>A line of its own that takes some memory to keep.";
    UndoRoundTrip r = PlayUndoRoundTrip(world, edits, 500);
    EXPECT_NE(r.Undone.File, r.Original.File) << "the first steps were forgotten";
    EXPECT_LE(UndoMemoryUsed(), gSettings.UndoMemory);
    // Dropping the oldest steps must not harm the newer ones: those still undone can all be
    // redone, up to the edited script.
    EXPECT_EQ(r.Redone.File, r.Edited.File);
}

// The window below the top row, the status row included.
std::string WindowRows(const Scenario& s)
{
    std::string rows;
    for (int row = 2; row <= 25; ++row)
        rows += s.Row(row) + "\n";
    return rows;
}

TEST(Undo, TheWindowKeepsTheTextAboveTheChangeWhereItWas)
{
    const std::string scene = "<C-s>int. diner - night<Enter>Rain falls.<Enter><Tab>maya<Enter>Hi.<Enter>She sits.";
    Scenario typed;
    typed.Play(scene);
    // Counted from the end, the steps are "She sits.", Enter, "Hi." and Enter, so even four undos
    // leave the heading and the action untouched. The heading must therefore stay on row 2, the
    // first below the top row.
    for (int steps : {1, 2, 4}) {
        SCOPED_TRACE(steps);
        std::string undos, redos;
        for (int i = 0; i < steps; ++i) {
            undos += "<A-z>";
            redos += "<A-y>";
        }
        Scenario undone;
        undone.Play(scene + undos);
        EXPECT_EQ(undone.Row(2), "         INT. DINER - NIGHT") << undone.Screen();
        // Undo and redo are played in a separate run, and the whole window is compared with the
        // one that was only typed, so a scroll left behind by the undos would show.
        Scenario redone;
        redone.Play(scene + undos + redos);
        EXPECT_EQ(WindowRows(redone), WindowRows(typed));
    }
}

TEST(Undo, CtrlZUndoesOnlyWhenTheSettingSaysSo)
{
    for (bool undoes : {false, true}) {
        SCOPED_TRACE(undoes ? "Ctrl-Z undoes" : "Ctrl-Z is the terminal's");
        Scenario world;
        gSettings.CtrlZUndoes = undoes;
        StartWith(Screenplay);
        // The Ctrl-Z is part of the edits and no Alt+Z is played, so Edited is the script after
        // it. " Later." is a single step, which one Ctrl-Z takes back when the setting is on; when
        // it is off, the text stays and the files differ.
        UndoRoundTrip r = PlayUndoRoundTrip(world, "<Down><End> Later.<C-z>", 0);
        EXPECT_EQ(r.Edited.File == r.Original.File, undoes);
    }
}

} // namespace
} // namespace qm::test
