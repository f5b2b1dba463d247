// The cursor keys and the deleting keys, played as key scripts through the real command cycle.
// Each case ends by typing '|', so the listing shows where the cursor came to rest.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "editing/editing_fixture.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "pagination/invariants.h"

namespace qm {
namespace {

using test::Listing;
using test::Scenario;

// Plays key strings against a small script and compares the resulting element list and, for table
// rows, the beep count and model check with the expected values. A table row goes through RunCase,
// which builds a new Scenario, loads the row's elements, plays the keys and then reads the
// results. Tests that need a placed cursor, a setting or a marked element take the same steps by
// hand and make those changes between StartWith and Play. The steps share the editor's globals,
// such as gSettings and FirstElement, so their order matters.
struct KeyCase {
    const char* Name;
    // The list only refers to its elements; they live as long as the table the row was written in.
    // A KeyCase copied out of its table and used later would point at a dead array.
    std::initializer_list<test::ScriptPara> Script;
    const char* Keys;
    const char* Expected;  // "Type:text / Type:text ..." after the keys
    // Rows that leave this out demand zero beeps, so an unexpected beep fails them too.
    int Beeps = 0;
};

// The checks are EXPECTs, so a wrong listing still lets the beep and model checks run, and the
// row's name tells which case failed.
void RunCase(const KeyCase& c)
{
    Scenario world;
    test::StartWith(c.Script);
    world.Play(c.Keys);
    EXPECT_EQ(Listing(world), c.Expected) << c.Name;
    EXPECT_EQ(world.ErrorBeeps(), c.Beeps) << c.Name;
    EXPECT_EQ(test::ModelCheck(), "") << c.Name;
}

const ElementType A = Type::Action, N = Type::CharacterName, D = Type::Dialogue, P = Type::Parenthetical;
const ElementType PB = Type::PageBreak, SH = Type::SceneHeading;

TEST(CursorKeys, MoveThroughTheScriptAsTheWriterExpects)
{
    // "End stops after the first of several trailing blanks" works like this: the first End adds
    // one blank to "Go" but rests before it, two more are typed, and after Home the second End
    // stops at position 3, giving "Go |" and two blanks. The row for Right on an empty element
    // types no '|', because a typed character would replace the blank it looks for. In the last
    // row the literal is split after \xF2, since a following 'b' would be read as another hex
    // digit.
    const KeyCase cases[] = {
        {"Right after a word adds a blank", {{A, "Hi"}, {A, "Yo"}}, "<Right><Right><Right>|", "Action:Hi | / Action:Yo"},
        {"a second Right goes on into the next element", {{A, "Hi"}, {A, "Yo"}},
         "<Right><Right><Right><Right>|", "Action:Hi / Action:|Yo"},
        {"Right on an empty element makes it one blank", {{A, ""}}, "<Right>", "Action: "},
        // The blank of an empty element is no text: what is typed after it takes its place.
        {"a word typed after that blank starts the text", {{A, ""}}, "<Right>Go|", "Action:Go|"},
        {"Right at the end of the script stays there", {{A, "Hi"}}, "<Right><Right><Right><Right>|", "Action:Hi |"},
        {"Right skips a page break", {{A, "A"}, {PB, ""}, {A, "B"}}, "<Right><Right><Right>|",
         "Action:A / Page Break:  / Action:|B"},
        {"Left from beyond a page break lands before it", {{A, "A"}, {PB, ""}, {A, "B"}},
         "<Right><Right><Right><Left>|", "Action:A| / Page Break:  / Action:B"},
        {"Left at the start of the script has no effect", {{A, "Hi"}}, "<Left>|", "Action:|Hi"},
        {"Down passes over a page break", {{A, "A"}, {PB, ""}, {A, "B"}}, "<Down>|",
         "Action:A / Page Break:  / Action:|B"},
        {"Up passes over a page break", {{A, "A"}, {PB, ""}, {A, "B"}}, "<Down><Up>|",
         "Action:|A / Page Break:  / Action:B"},
        {"Down keeps the column but stops at a shorter line's end", {{A, "Hello world"}, {A, "Hi"}},
         "<Right><Right><Right><Right><Right><Down>|", "Action:Hello world / Action:Hi|"},
        {"Down at the end of the script stays", {{A, "Hi"}}, "<Right><Down>|", "Action:H|i"},
        {"typed-ahead Down keys move one element", {{A, "A"}, {A, "B"}, {A, "C"}, {A, "D"}},
         "<Pace:0><Down><Down><Down><Pace:100><Pause>|", "Action:A / Action:|B / Action:C / Action:D"},
        {"End adds a blank after a word", {{A, "Go"}}, "<End>|", "Action:Go| "},
        {"End stops after the first of several trailing blanks", {{A, "Go"}}, "<End>  <Home><End>|",
         "Action:Go |  "},
        {"Home goes to the line's start", {{A, "Hello"}}, "<Right><Right><Home>|", "Action:|Hello"},
        {"Ctrl-Right goes to the next word", {{A, "one two"}}, "<C-Right>|", "Action:one |two"},
        {"Ctrl-Right goes on into the next element", {{A, "one"}, {A, "two"}}, "<C-Right>|",
         "Action:one / Action:|two"},
        {"Ctrl-Left goes to the word's start", {{A, "one two"}}, "<End><C-Left>|", "Action:one |two "},
        {"Right steps over a hidden code", {{A, "a\xF2" "b"}}, "<Right>|", "Action:a\xE2\x89\xA5|b"},
    };
    for (const KeyCase& c : cases)
        RunCase(c);
}

TEST(DeletingKeys, JoinAndRemoveElementsKeepingTheSpeeches)
{
    // Backspace at an element's start joins it to a previous one of the same type, with two blanks
    // after "Hi." but one after "One" or "INT."; when the types differ, only the cursor moves. In
    // the revision mark row, Right passes both 'a' and the hidden '*', so Backspace has to reach
    // back over the mark to delete the 'a'.
    const KeyCase cases[] = {
        {"Backspace at the start of the script beeps", {{A, "Hi"}}, "<BS>|", "Action:|Hi", 1},
        {"a lone name at the start becomes an Action", {{N, "BOB"}}, "<BS>|", "Action:|BOB"},
        {"a name heading a speech at the start beeps", {{N, "BOB"}, {D, "Hi."}}, "<BS>",
         "Character Name:BOB / Dialogue:Hi.", 1},
        {"Backspace inside a text deletes the character before", {{A, "abc"}}, "<Right><Right><BS>|",
         "Action:a|c"},
        {"an empty Action between Dialogues goes and they join", {{N, "BOB"}, {D, "Hi."}, {A, ""}, {D, "Bye."}},
         "<Down><Down><BS>|", "Character Name:BOB / Dialogue:Hi.  |Bye."},
        {"an empty name between Dialogues goes and they join", {{N, "BOB"}, {D, "Hi."}, {N, ""}, {D, "Bye."}},
         "<Down><Down><BS>|", "Character Name:BOB / Dialogue:Hi.  |Bye."},
        {"Backspace joins a text to the previous one", {{A, "One"}, {A, "Two"}}, "<Down><BS>|", "Action:One |Two"},
        {"Backspace removes the page break between", {{A, "One"}, {PB, ""}, {A, "Two"}}, "<Down><BS>|",
         "Action:One |Two"},
        {"Backspace at the start of a different type goes to the previous end", {{A, "One"}, {D, "Two"}}, "<Down><BS>|",
         "Action:One| / Dialogue:Two"},
        {"Delete at the end joins the next element", {{A, "One"}, {A, "Two"}}, "<End><Right><Del>|",
         "Action:One |Two"},
        {"Delete emptying a name that heads a speech keeps the name", {{N, "B"}, {D, "Hi"}}, "<Del>|",
         "Character Name:| / Dialogue:Hi"},
        {"Delete emptying an Action removes it", {{A, "B"}, {A, "Hi"}}, "<Del>|", "Action:|Hi"},
        {"Ctrl-Backspace on a parenthesis deletes only it", {{A, "(word) x"}}, "<C-BS>|", "Action:|word) x"},
        {"Ctrl-Backspace on a word deletes it and its blank", {{A, "word here"}}, "<C-BS>|", "Action:|here"},
        {"Ctrl-End deletes to the line's end", {{A, "keep this"}}, "<Right><Right><Right><Right><C-End>|",
         "Action:keep|"},
        {"joining after INT. puts one blank", {{SH, "INT."}, {SH, "HOUSE"}}, "<Down><BS>|",
         "Scene Heading:INT. |HOUSE"},
        {"Backspace after a revision mark deletes the character before it", {{A, "a*b"}}, "<Right><BS>|",
         "Action:*|b"},
    };
    for (const KeyCase& c : cases)
        RunCase(c);
}

TEST(DeletingKeys, AJoinPastTheLengthLimitIsRefusedAndChangesNothing)
{
    // The two texts come to 2500 characters together, more than one element may hold. No '|' is
    // typed afterwards, so the listing must match both texts exactly.
    std::string first = test::Words(1300, 'a'), second = test::Words(1200, 'b');
    Scenario world;
    test::StartWith({{A, first.c_str()}, {A, second.c_str()}});
    test::PlaceCursor(1, 0);
    world.Play("<BS>");
    EXPECT_EQ(Listing(world), "Action:" + first + " / Action:" + second);
    bool shown = false;
    // The test does not depend on the row the message appears in: it searches all 25, counted from
    // 1.
    for (int row = 1; row <= 25; ++row)
        shown = shown || world.Row(row).find("too long") != std::string::npos;
    EXPECT_TRUE(shown) << "the writer is told why";
}

TEST(DeletingKeys, ALockedSceneHeadingIsEmptiedInsteadOfRemoved)
{
    Scenario world;
    test::StartWith({{A, "x"}, {Type::LockedScene, ""}, {A, "y"}});
    gSettings.ScenesLocked = true;
    world.Play("<Down><BS>|");
    // The heading keeps its place in the list and shows the placeholder from the settings, while
    // the cursor rests after "x". Reading the placeholder from gSettings keeps the test
    // independent of its wording.
    EXPECT_EQ(Listing(world), "Action:x| / Locked Scene:" + std::string(gSettings.EmptySceneText.View()) +
                                  " / Action:y");
}

TEST(DeletingKeys, AContinuationParentheticalHoldingOnlyItsTextGoesWithTheRemovedElement)
{
    Scenario world;
    std::string contd(gSettings.ContdText.View());
    test::StartWith({{N, "BOB"}, {D, "Hi."}, {A, ""}, {P, contd.c_str()}, {D, "More."}});
    gSettings.ContinuedAfterName = false;
    // Three steps from the first element lead to the parenthetical at index 3, so this line
    // depends on the order of the script above. Backspace on the empty Action at index 2 must take
    // this element along, or the two Dialogues could not join.
    Element* paren = FirstElement->Next->Next->Next;
    SetContinuedMark(true, *paren);
    world.Play("<Down><Down><BS>|");
    EXPECT_EQ(Listing(world), "Character Name:BOB / Dialogue:Hi.  |More.");
}

} // namespace
} // namespace qm
