// Starting, splitting, joining and deleting elements, called as the keys call them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "editing/editing_fixture.h"
#include "editing/element_operations.h"
#include "model/format_codes.h"
#include "model/settings.h"
#include "pagination/invariants.h"
#include "pagination/layout_groups.h"
#include "support/script_builder.h"

namespace qm {
namespace {

using test::IndexOf;
using test::Listing;
using test::NthElement;
using test::PlaceCursor;
using test::Scenario;

// Calls the element operations directly, without keys, and checks the element list and the cursor
// they leave behind. The operations work on globals: StartWith builds the list, PlaceCursor
// chooses CurrentElement and CursorPos, and StartNewElement also takes the wanted type from
// NewElementFormat, which therefore has to be set before the call. Results are read back from
// Listing, CurrentElement, CursorPos and EditLine. Tables hold the plain cases, while separate
// tests cover resumed speeches and the length limit.
const ElementType A = Type::Action, N = Type::CharacterName, D = Type::Dialogue, P = Type::Parenthetical;
const ElementType SH = Type::SceneHeading;

struct StartCase {
    const char* Name;
    std::initializer_list<test::ScriptPara> Script;
    // Element and CurrentAfter are indexes counted from 0 in the script order, before and after
    // the call.
    int Element;
    uint16_t Pos;
    ElementType Requested;
    const char* Expected;
    int CurrentAfter;
    uint16_t PosAfter;
};

TEST(StartNewElement, PlacesTheNewElementBeforeInsideOrAfterTheText)
{
    // The blanks in Expected matter. "Scene Heading: / " is an element with no text, but
    // "Dialogue:  / " holds one blank, the second space belonging to the separator. A split drops
    // the blank at the cursor, so "Hello world" cut at 5 gives "Hello" and "world". Asking for
    // another type inside a text makes three elements: "BOBBY" cut at 2 becomes BO, the new
    // Dialogue and BBY.
    const StartCase cases[] = {
        {"at the start of the first text", {{A, "Hello"}}, 0, 0, SH, "Scene Heading: / Action:Hello", 0, 0},
        {"at the start of a later text", {{A, "One"}, {A, "Two"}}, 1, 0, N,
         "Action:One / Character Name: / Action:Two", 1, 0},
        {"on the blank between two words", {{A, "Hello world"}}, 0, 5, A, "Action:Hello / Action:world", 1, 0},
        {"inside a name asking for Dialogue", {{N, "BOBBY"}}, 0, 2, D,
         "Character Name:BO / Dialogue:  / Character Name:BBY", 1, 0},
        {"at the end of the text", {{A, "One"}, {A, "Two"}}, 0, 3, D, "Action:One / Dialogue:  / Action:Two", 1, 0},
        {"an empty element is re-typed", {{A, ""}, {A, "Two"}}, 0, 0, D, "Dialogue:  / Action:Two", 0, 0},
        {"an empty Action asked for an Action stays one", {{A, ""}}, 0, 0, A, "Action: ", 0, 0},
    };
    for (const StartCase& c : cases) {
        Scenario world;
        test::StartWith(c.Script);
        PlaceCursor(c.Element, c.Pos);
        Element* firstBefore = FirstElement;
        // Cleared after the setup, so that a set flag below can only come from StartNewElement.
        GroupsStale = 0;
        NewElementFormat = test::FormatOf(c.Requested);
        StartNewElement(true);
        EXPECT_EQ(Listing(world), c.Expected) << c.Name;
        EXPECT_EQ(IndexOf(CurrentElement), c.CurrentAfter) << c.Name;
        EXPECT_EQ(CursorPos, c.PosAfter) << c.Name;
        EXPECT_EQ(CurrentElement->Format.Type, c.Requested) << c.Name;
        // Only a new element placed before a first element that has text must replace
        // FirstElement. An empty first element is re-typed in place, so the rows with "" are left
        // out here.
        if (c.Element == 0 && c.Pos == 0 && c.Script.begin()->text[0] != '\0') {
            EXPECT_NE(FirstElement, firstBefore) << c.Name;
            EXPECT_TRUE(GroupsStale) << c.Name;
        }
        EXPECT_EQ(test::ModelCheck(), "") << c.Name;
    }
}

TEST(StartNewElement, AnInterruptedSpeechResumesUnderTheSpeakersNameAndExtension)
{
    Scenario world;
    test::StartWith({{N, "BOB"}, {D, "Hi."}, {D, "There."}});
    // A suffix is the extension's index times 3 plus a mark from 0 to 2, so the second extension
    // with mark 2 would be 1 * 3 + 2 = 5.
    const uint8_t voiceOver = 0 * 3 + 0;  // first extension, no mark
    FirstElement->NameSuffix = voiceOver;
    PlaceCursor(1, 3);
    NewElementFormat = gSettings.ActionFormat;
    StartNewElement(true);
    EXPECT_EQ(Listing(world), "Character Name:BOB / Dialogue:Hi. / Action:  / Character Name:BOB / Dialogue:There.");
    EXPECT_EQ(IndexOf(CurrentElement), 2);
    Element* name = NthElement(3);
    // Only the extension is compared, because the mark of a resumed name may differ from that of
    // the first one.
    EXPECT_EQ(SuffixKind(name->NameSuffix), SuffixKind(voiceOver)) << "the speaker's extension";
    EXPECT_EQ(SpacingTens(name->Next->Format), SpacingTens(gSettings.DialogueFormat));
    EXPECT_EQ(name->Next->Group, name->Group);
    EXPECT_EQ(test::ModelCheck(), "");
}

TEST(StartNewElement, ASpeechUnderASceneHeadingResumesUnderItsSpeakerAfterAPageBreak)
{
    // The name shares the heading's group, so the speaker is found by the elements before the
    // break, not by the head of a group; and the break's rule line is never split.
    Scenario world;
    // "Not once." has nine characters, so the nine Lefts put the cursor just before its 'N'. The
    // blank in front of it is gone after the split.
    world.Play("INT. HOUSE - DAY<Enter><Tab>JOHN<Enter>I never said that. Not once."
               "<Left><Left><Left><Left><Left><Left><Left><Left><Left><S-Enter>");
    EXPECT_EQ(Listing(world), "Scene Heading:INT. HOUSE - DAY / Character Name:JOHN / Dialogue:I never said that. / "
                              "Forced Page Break:  / Character Name:JOHN / Dialogue:Not once.");
    Element* resumed = NthElement(4);
    // An ASSERT, since the next line dereferences the pointer. Index 4 is the second JOHN, after
    // the heading, the first name, its Dialogue and the break.
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(SuffixMark(resumed->NameSuffix), 1) << "the resumed cue carries the CONT'D mark";
}

TEST(StartNewElement, ASpeechWithNoEarlierSpeakerResumesUnderAQuestionMark)
{
    Scenario world;
    test::StartWith({{A, "Rain."}, {D, "Hi."}});
    // Position 5 is the end of "Rain.", so the new Action comes between it and the Dialogue, which
    // then needs a name of its own.
    PlaceCursor(0, 5);
    NewElementFormat = gSettings.ActionFormat;
    StartNewElement(true);
    EXPECT_EQ(Listing(world), "Action:Rain. / Action:  / Character Name:? / Dialogue:Hi.");
}

struct JoinCase {
    const char* Name;
    std::initializer_list<test::ScriptPara> Script;
    const char* Expected;
    uint16_t PosAfter;
};

TEST(JoinWithNext, PutsTheRightSpacingAtTheSeam)
{
    // PosAfter is where the second text begins: "Stop." is 5 long and gets two blanks, giving 7,
    // while "INT." is 4 long and gets one, giving 5. Where nothing is joined the cursor keeps the
    // 0 it was placed at.
    const JoinCase cases[] = {
        {"after a full stop two blanks", {{A, "Stop."}, {A, "Go"}}, "Action:Stop.  Go", 7},
        {"after a question mark two blanks", {{A, "Why?"}, {A, "So"}}, "Action:Why?  So", 6},
        {"after a word one blank", {{A, "One"}, {A, "Two"}}, "Action:One Two", 4},
        {"after INT. one blank", {{SH, "INT."}, {SH, "HOUSE"}}, "Scene Heading:INT. HOUSE", 5},
        {"after ext. one blank", {{SH, "ext."}, {SH, "SEA"}}, "Scene Heading:ext. SEA", 5},
        {"different types are left alone", {{D, "Hi"}, {P, "(beat)"}}, "Dialogue:Hi / Parenthetical:(beat)", 0},
        {"no next element", {{A, "Alone"}}, "Action:Alone", 0},
    };
    for (const JoinCase& c : cases) {
        Scenario world;
        test::StartWith(c.Script);
        PlaceCursor(0, 0);
        JoinWithNext();
        EXPECT_EQ(Listing(world), c.Expected) << c.Name;
        EXPECT_EQ(CursorPos, c.PosAfter) << c.Name;
        EXPECT_EQ(test::ModelCheck(), "") << c.Name;
    }
}

TEST(JoinWithNext, RefusesToPassTheLengthLimitAndKeepsBothTexts)
{
    // One character under the limit joins; one over is refused.
    for (size_t extra : {0u, 1u}) {
        Scenario world;
        // The second length is worked out from MaxElementText, so the two texts add up to that
        // limit plus extra and the test follows the limit if it changes.
        std::string first = test::Words(1200, 'a'), second = test::Words(MaxElementText - 1200 + extra, 'b');
        test::StartWith({{A, first.c_str()}, {A, second.c_str()}});
        PlaceCursor(0, 0);
        JoinWithNext();
        size_t elements = world.Elements().size();
        EXPECT_EQ(elements, extra == 0 ? 1u : 2u) << "extra " << extra;
        if (extra == 1) {
            EXPECT_EQ(Listing(world), "Action:" + first + " / Action:" + second);
        }
        EXPECT_EQ(test::ModelCheck(), "");
    }
}

TEST(JoinedLength, CountsTheSpeechBeforeAPageBreakWhenTheNameCarriesMore)
{
    struct Case {
        uint8_t NameSuffix;
        size_t Expected;
    } cases[] = {
        {PlainNameSuffix + 2, 1300 + 1000},  // MORE: the speech goes on from before the break
        {PlainNameSuffix, 1000},             // a plain name starts a speech of its own
    };
    for (const Case& c : cases) {
        Scenario world;
        std::string before = test::Words(1300, 'a'), after = test::Words(1000, 'b');
        test::StartWith({{D, before.c_str()}, {Type::PageBreak, ""}, {N, "BOB"}, {D, after.c_str()}});
        // The name stands at index 2, between the break and the Dialogue holding the cursor. With
        // MORE the count is 1300 + 1000 = 2300; with the plain suffix the 1300 before the break
        // are left out.
        NthElement(2)->NameSuffix = c.NameSuffix;
        PlaceCursor(3, 0);
        EXPECT_EQ(JoinedLength(), c.Expected) << int(c.NameSuffix);
    }
}

TEST(DeleteCurrentElement, LeavesTheCursorWhereTheWriterExpects)
{
    struct Case {
        int Count, Deleted, CurrentAfter;
        const char* Text;
    } cases[] = {
        {3, 1, 0, "a"},  // the second of three: back to the first
        {4, 2, 2, "d"},  // a later middle one: on to the one that followed
        {3, 2, 1, "b"},  // the last: back to the one before
        {3, 0, 0, "b"},  // the first: on to the second
    };
    for (const Case& c : cases) {
        Scenario world;
        test::StartWith({{A, "a"}, {A, "b"}, {A, "c"}, {A, "d"}});
        // Trims the four elements from the end: for a Count of 3 it deletes index 3, "d", and for
        // 4 it does nothing. The loop ends only because a delete shortens the list by one.
        while (static_cast<int>(world.Elements().size()) > c.Count) {
            PlaceCursor(c.Count, 0);
            DeleteCurrentElement();
        }
        PlaceCursor(c.Deleted, 0);
        DeleteCurrentElement();
        EXPECT_EQ(static_cast<int>(world.Elements().size()), c.Count - 1);
        EXPECT_EQ(IndexOf(CurrentElement), c.CurrentAfter) << c.Count << "/" << c.Deleted;
        // EditLine holds the text of the current element, so this catches a delete that moves
        // CurrentElement without loading its text.
        EXPECT_STREQ(EditLine, c.Text) << c.Count << "/" << c.Deleted;
        EXPECT_EQ(test::ModelCheck(), "");
    }
}

TEST(DeleteCurrentElement, TheLastElementIsOnlyEmptied)
{
    Scenario world;
    test::StartWith({{A, "only"}});
    PlaceCursor(0, 0);
    DeleteCurrentElement();
    // The list is never left without an element; the remaining one keeps its type and loses its
    // text.
    EXPECT_EQ(Listing(world), "Action:");
    EXPECT_EQ(test::ModelCheck(), "");
}

} // namespace
} // namespace qm
