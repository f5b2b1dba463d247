// The CONT'D and MORE marks of character cues, kept up to date as the cues are drawn.
#include "display_fixture.h"

namespace qm::test {
namespace {

// Checks that drawing a character cue sets the CONT'D or MORE mark which the paragraphs before it
// call for. Most tests build a script, put a starting code into the NameSuffix of the current cue,
// draw it and read the code back. The codes have to be set after Build, which makes the elements
// afresh. One test renames an earlier speaker instead and expects CommitEditLine alone to correct
// the later cue.
class CueContinuation : public DisplayTest {};

Paragraph Heading(const char* text = "INT. ROOM - DAY") { return {gSettings.SceneHeadingFormat, text}; }
Paragraph Name(const char* text, bool newGroup = true) { return {gSettings.CharacterNameFormat, text, newGroup}; }
// A speech joins the group of the paragraph before it, so a cue and its speech share one.
// Heading(), Name(), Speech(), Act() gives three groups: the heading, the cue with its speech, and
// the action.
Paragraph Speech(const char* text = "Words.") { return {gSettings.DialogueFormat, text, false}; }
Paragraph Act(const char* text = "He sits.", bool newGroup = true) { return {gSettings.ActionFormat, text, newGroup}; }
Paragraph AutoBreak(uint8_t breakCode) { return {Fmt(1, 76, 11, 0, Type::PageBreak), " ", true}; (void)breakCode; }

TEST_F(CueContinuation, MarksFollowTheSpeakersOfTheScene)
{
    // Code 18 is a bare name, 19 adds CONT'D and 20 adds MORE. A change from 0 to 1 adds CONT'D to
    // a name that carries an extension.
    struct Case {
        const char* what;
        std::vector<Paragraph> script;  // the last element is the cue drawn
        uint8_t codeBefore;
        uint8_t codeAfter;
        bool sameExtensionOnly = false;
    } cases[] = {
        {"same speaker after an action", {Heading(), Act("Door.", false), Name("JOHN"), Speech(), Act(), Name("JOHN")}, 18, 19},
        {"a scene heading between", {Name("JOHN"), Speech(), Heading(), Act("x", false), Name("JOHN")}, 19, 18},
        {"the cue right after the heading counts", {Heading(), Name("JOHN", false), Speech(), Act(), Name("JOHN")}, 18, 19},
        {"the cue right after the heading is never marked", {Name("JOHN"), Speech(), Heading(), Name("JOHN")}, 19, 18},
        {"letter case does not matter", {Name("JOHN"), Speech(), Act(), Name("john")}, 18, 19},
        {"a longer name is another speaker", {Name("JOHN"), Speech(), Act(), Name("JOHNNY")}, 18, 18},
        {"another speaker between", {Name("JOHN"), Speech(), Name("MARY"), Speech(), Name("JOHN")}, 19, 18},
        {"MORE without its page break becomes CONT'D", {Name("JOHN"), Speech(), Act(), Name("JOHN")}, 20, 19},
        {"CONT'D after a break that split the speech becomes MORE", {Name("JOHN"), Speech(), AutoBreak(19), Name("JOHN")}, 18, 20},
        {"a marked extension keeps its extension", {Name("JOHN"), Speech(), Act(), Name("JOHN")}, 0, 1},
        {"other extensions continue unless asked not to", {Name("JOHN"), Speech(), Act(), Name("JOHN")}, 0, 1},
        {"other extensions do not continue when asked", {Name("JOHN"), Speech(), Act(), Name("JOHN")}, 0, 0, true},
    };
    for (const Case& c : cases) {
        gSettings.ContdSameExtension = c.sameExtensionOnly;
        Build(c.script, c.script.size() - 1);
        Element* breakElement = CurrentElement->Prev;
        // The code on the break tells that it split a speech. Without it the cue after the break
        // would have no reason to turn from 18 to 20.
        if (IsPageBreak(breakElement->Format.Type))
            breakElement->NameSuffix = 19;
        CurrentElement->NameSuffix = c.codeBefore;
        // The argument must be true: a layout without drawing leaves NameSuffix as it was.
        DrawElement(true);
        EXPECT_EQ(CurrentElement->NameSuffix, c.codeAfter) << c.what;
    }
}

TEST_F(CueContinuation, SecondCueOfAGroupLosesItsMark)
{
    // The cue at index 5 opens no group and so shares the one begun by the cue at index 3. Its 19
    // must go although JOHN spoke last.
    Build({Name("JOHN"), Speech(), Act(), Name("JOHN"), Speech(), Name("JOHN", false)}, 5);
    CurrentElement->NameSuffix = 19;
    DrawElement(true);
    EXPECT_EQ(CurrentElement->NameSuffix, 18);
}

// Committing a speaker renamed by the writer brings the CONT'D mark of the next speaker's cue
// along at once.
TEST_F(CueContinuation, CommittingARenamedSpeakerRefreshesTheNextCue)
{
    struct Case {
        const char* what;
        std::vector<Paragraph> script;  // the first element is renamed, the last is the cue marked
        const char* renamed;
        uint8_t codeAfter;
    } cases[] = {
        {"another speaker now", {Name("JOHN"), Speech(), Act(), Name("JOHN")}, "MARY", 18},
        {"the same speaker now", {Name("MARY"), Speech(), Act(), Name("JOHN")}, "JOHN", 19},
    };
    gSettings.ContinuedAfterName = false;  // the cues are kept up to date as names are committed
    for (const Case& c : cases) {
        Build(c.script, 0);
        // The cue starts with the opposite of the expected code, so a commit that leaves it alone
        // fails both cases.
        elements.back()->NameSuffix = c.codeAfter == 18 ? 19 : 18;
        ClearEditLine();
        TextCopy(EditLine, c.renamed);
        // Nothing is drawn between this commit and the check, so the new code can only come from
        // the commit.
        CommitEditLine();
        EXPECT_EQ(elements.back()->NameSuffix, c.codeAfter) << c.what;
    }
}

TEST_F(CueContinuation, OnlyTheDrawnCueChanges)
{
    Build({Name("JOHN"), Speech(), Act(), Name("JOHN")}, 3);
    // The first cue is not current. Its odd code must survive even Redraw, which draws the whole
    // window.
    elements[0]->NameSuffix = 4;
    DrawElement(false);
    EXPECT_EQ(CurrentElement->NameSuffix, 18) << "laying out without drawing leaves the mark";
    Redraw();
    EXPECT_EQ(CurrentElement->NameSuffix, 19);
    EXPECT_EQ(elements[0]->NameSuffix, 4);
    EXPECT_EQ(WindowRow(ElementTopRow), std::string(gSettings.CharacterNameFormat.LeftMargin - 1, ' ') + "JOHN (CONT'D)");
}

} // namespace
} // namespace qm::test
