// Fountain: the script written as Fountain reads back as the same script; Fountain from other
// programs reads into the elements its syntax gives.
#include <gtest/gtest.h>

#include "interchange/exchange_fixture.h"
#include "interchange/fountain.h"
#include "model/title_page.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

using test::ElementFields;
using test::ScriptElements;
using test::Default;

// Import puts its result in the program's global script, title page and settings, so each test has
// to start from the reset state.
class Fountain : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
};

// Imports text and installs it as the open script.
static ImportedScript Import(const std::string& text)
{
    ImportedScript script;
    ImportFault fault;
    // A failed import is reported with its line and reason, but the function runs on, since an
    // ASSERT cannot be used where a value is returned.
    EXPECT_TRUE(ImportFountain(text, script, fault)) << fault.Line << ": " << fault.What;
    std::string what;
    EXPECT_TRUE(InstallImportedScript(script, what)) << what;
    return script;
}

TEST_F(Fountain, AScriptWrittenAsFountainReadsBackTheSame)
{
    test::BuildEveryElementScript();
    // These copies are what the import is measured against; they must be taken before
    // ResetAllState empties the script and the title page.
    std::vector<ElementFields> before = ScriptElements();
    std::vector<bool> dual = test::DualMarks();
    TitlePage page = gTitlePage;
    std::string fountain = ExportFountain();

    ResetAllState();
    ImportedScript imported = Import(fountain);
    EXPECT_EQ(ScriptElements(), before) << fountain;
    EXPECT_EQ(test::DualMarks(), dual);
    EXPECT_EQ(gTitlePage, page);
    EXPECT_TRUE(gSettings.ScenesLocked);
    EXPECT_EQ(SceneNumberBase, 100);
    EXPECT_EQ(imported.Notes, 0u) << "the notes that name types are not counted as the writer's";
    // Writing the imported script again must give the same text, so whatever the writer draws on
    // has survived, not just the fields compared above.
    EXPECT_EQ(ExportFountain(), fountain);
}

// The elements of the open script as (type, text) pairs.
struct Para {
    // The suffix is not compared here. CuesTakeTheirExtensionsContinuationAndDualMark checks it,
    // together with the dual marks.
    ElementType Type;
    std::string Text;
    bool operator==(const Para&) const = default;
};
// Found by gtest through the namespace of Para; without it a failed comparison would show the
// elements as raw bytes.
static void PrintTo(const Para& p, std::ostream* os) { *os << ElementTypeName(p.Type) << " \"" << p.Text << "\""; }

// Spacing, suffix and the other fields are dropped, so a case in the table fails on type or text
// alone.
static std::vector<Para> Paras()
{
    std::vector<Para> out;
    for (const ElementFields& e : ScriptElements())
        out.push_back({e.Type, e.Text});
    return out;
}

struct ImportCase {
    const char* name;
    // The line breaks decide the type. "EXT. PATIO - DAY" with text on the next line is action,
    // while the same kind of line followed by an empty one is a heading. A name in capitals works
    // the other way round: it is a cue only with a line directly under it, so "THE DOOR SLAMS"
    // before an empty line stays action.
    std::string fountain;
    // The text as stored, not as typed: cues are put in capitals ("@McCLANE" gives "MCCLANE")
    // while headings keep their case, parentheticals lose their brackets, "# ACT ONE" is kept as
    // "ACT", and a leading tab becomes four blanks.
    std::vector<Para> expected;
};

// Italic on and italic off. They are constants of their own because "\xF7" written directly before
// "Birdy" would take the B as a further hex digit.
constexpr char Y1 = '\xF7', Y0 = '\xF0';
// Joins style codes and words that cannot stand in one literal. The views may point into temporary
// strings, as with std::string(1, Y1), because the parts are copied into s before the calling
// expression ends.
static std::string S(std::initializer_list<std::string_view> parts)
{
    std::string s;
    for (std::string_view p : parts)
        s += p;
    return s;
}

// The cases of other open-source Fountain readers' syntax tests, in fixtures of our own.
TEST_F(Fountain, ImportReadsEachKindOfParagraphAsItsElement)
{
    // Bold is \xF3 to \xF2, italic \xF7 to \xF0, underline \xF4 to \xF5, and nested styles close
    // in reverse order: "***both***" gives \xF3\xF7, the word, \xF0\xF2. An asterisk without a
    // partner on its line stays as text. A page break needs at least three equals signs and
    // nothing else but blanks, so "==" and "======= blah" leave no element at all and the case
    // expects three breaks.
    const ImportCase cases[] = {
        {"heading, action, forced action", "INT. HOUSE - DAY\n\nJohn waits.\n\n!INT. THIS IS ACTION\n\nMore.",
         {{Type::SceneHeading, "INT. HOUSE - DAY"}, {Type::Action, "John waits."}, {Type::Action, "INT. THIS IS ACTION"},
          {Type::Action, "More."}}},
        {"headings of every opener, in any case",
         "ext. pool - day\n\nINT DOGHOUSE - DAY\n\nEST CITY\n\nINT./EXT CAR\n\nINT/EXT VAN\n\nI/E TRUCK\n",
         {{Type::SceneHeading, "ext. pool - day"}, {Type::SceneHeading, "INT DOGHOUSE - DAY"}, {Type::SceneHeading, "EST CITY"},
          {Type::SceneHeading, "INT./EXT CAR"}, {Type::SceneHeading, "INT/EXT VAN"}, {Type::SceneHeading, "I/E TRUCK"}}},
        {"a word that begins like an opener is action", "Interior decorating is hard.\n",
         {{Type::Action, "Interior decorating is hard."}}},
        {"forced heading", ".BINOCULARS POV\n\nHe looks.", {{Type::SceneHeading, "BINOCULARS POV"}, {Type::Action, "He looks."}}},
        {"a heading needs a blank line after it", "EXT. PATIO - DAY\nSome action.",
         {{Type::Action, "EXT. PATIO - DAY"}, Para{Type::Action, "Some action."}}},
        {"cues with extensions, indenting, forcing and a lower-case bracket",
         "BRICK (O. S.)\nHi!\n\n    BRICK\nAgain.\n\nHANS (on the radio)\nWhat?\n\n@McCLANE\nYes.\n\nR2D2\nBeep.",
         {{Type::CharacterName, "BRICK (O. S.)"}, {Type::Dialogue, "Hi!"}, {Type::CharacterName, "BRICK"},
          {Type::Dialogue, "Again."}, {Type::CharacterName, "HANS (ON THE RADIO)"}, {Type::Dialogue, "What?"},
          {Type::CharacterName, "MCCLANE"}, {Type::Dialogue, "Yes."}, {Type::CharacterName, "R2D2"}, {Type::Dialogue, "Beep."}}},
        {"a name in capitals with nothing under it is action", "THE DOOR SLAMS\n\nQuiet.",
         {{Type::Action, "THE DOOR SLAMS"}, {Type::Action, "Quiet."}}},
        {"parentheticals before and between lines of dialogue",
         "STEEL\n(quietly)\nThey're coming.\n(pause)\nEverybody.",
         {{Type::CharacterName, "STEEL"}, {Type::Parenthetical, "quietly"}, {Type::Dialogue, "They're coming."},
          {Type::Parenthetical, "pause"}, {Type::Dialogue, "Everybody."}}},
        {"page breaks, and what is not one",
         "One.\n\n===\n\n==========\n\n======= \n\n==\n\n======= blah\n\nTwo.",
         {{Type::Action, "One."}, {Type::ForcedPageBreak, " "}, {Type::ForcedPageBreak, " "}, {Type::ForcedPageBreak, " "},
          {Type::Action, "Two."}}},
        {"transitions plain and forced", "Go.\n\nCUT TO:\n\n> Burn to White.\n\nBack.",
         {{Type::Action, "Go."}, {Type::Transition, "CUT TO:"}, {Type::Transition, "Burn to White."}, {Type::Action, "Back."}}},
        {"centred text", ">The End<\n\n> THE END <", {{Type::Title, "The End"}, {Type::Title, "THE END"}}},
        {"lyrics in italics, in action and in a speech", "~Birdy hop, he do.\n\nMARY\n~La la la.",
         {{Type::Action, S({std::string(1, Y1), "Birdy hop, he do.", std::string(1, Y0)})}, {Type::CharacterName, "MARY"},
          {Type::Dialogue, S({std::string(1, Y1), "La la la.", std::string(1, Y0)})}}},
        {"notes inline and alone", "Some text [[a note]] and more.\n\n[[A note alone.]]\n\nEnd.",
         {{Type::Action, "Some text  and more."}, {Type::Action, "End."}}},
        {"boneyard across lines", "Before.\n\n/*\nOld scene.\n\nOLD\nLines.\n*/\n\nAfter.",
         {{Type::Action, "Before."}, {Type::Action, "After."}}},
        {"sections: acts become acts, the rest are left out",
         "# ACT ONE\n\n## The meeting\n\n= They meet.\n\nINT. ROOM - DAY\n\n# END OF ACT ONE",
         {{Type::NewAct, "ACT"}, {Type::SceneHeading, "INT. ROOM - DAY"}, {Type::EndOfAct, "END OF ACT ONE"}}},
        {"emphasis of every kind, nested, escaped and not emphasis",
         "**Bold** *it* ***both*** _under_.\n\n**This is bold *and italic***\n\n_Steel's *Mark 4* scope_.\n\n"
         "The code: **\\*9765\\***\n\nHe dialed *69 and then *23, then hung up.",
         {{Type::Action, S({"\xF3", "Bold", "\xF2", " ", "\xF7", "it", "\xF0", " ", "\xF3\xF7", "both", "\xF0\xF2", " ", "\xF4",
                            "under", "\xF5", "."})},
          {Type::Action, S({"\xF3", "This is bold ", "\xF7", "and italic", "\xF0\xF2"})},
          {Type::Action, S({"\xF4", "Steel's ", "\xF7", "Mark 4", "\xF0", " scope", "\xF5", "."})},
          {Type::Action, S({"The code: ", "\xF3", "*9765*", "\xF2"})},
          {Type::Action, "He dialed *69 and then *23, then hung up."}}},
        {"emphasis does not run across lines", "Brick *shares a look.\nThis is BAD.*",
         {{Type::Action, "Brick *shares a look."}, {Type::Action, "This is BAD.*"}}},
        {"action keeps its line breaks and indenting", "He runs.\n    Faster.\n  \nGone.",
         {{Type::Action, "He runs."}, {Type::Action, "    Faster."}, {Type::Action, " "}, {Type::Action, "Gone."}}},
        {"a speech keeps an empty line of two blanks", "ANN\nOne.\n  \nTwo.",
         {{Type::CharacterName, "ANN"}, {Type::Dialogue, "One."}, {Type::Dialogue, "Two."}}},
        {"tabs and Windows line ends", "\tIndented.\r\n\r\nBOB\r\nHi.\r\n",
         {{Type::Action, "    Indented."}, {Type::CharacterName, "BOB"}, {Type::Dialogue, "Hi."}}},
    };
    for (const ImportCase& c : cases) {
        // The cases share one test and so one SetUp; the title page, scene lock and script of the
        // case before must not reach this one.
        ResetAllState();
        Import(c.fountain);
        EXPECT_EQ(Paras(), c.expected) << c.name;
    }
}

TEST_F(Fountain, CuesTakeTheirExtensionsContinuationAndDualMark)
{
    // The six cues cover an extension alone, an extension with the mark, the mark alone, an
    // extension the program does not know, and the caret with and without a blank before it.
    Import("ANN (V.O.)\nOne.\n\nBOB (O.S.) (CONT'D)\nTwo.\n\nCARL (CONT'D)\n(CONT'D)\nThree.\n\n"
           "DAN (ON TV) (V.O.)\nFour.\n\nEVE ^\nFive.\n\n@McCOY (pre-lap)^\nSix.");
    std::vector<ElementFields> e = ScriptElements();
    std::vector<bool> dual = test::DualMarks();
    // Six cues, six speeches and the parenthetical under CARL make 13. This is an ASSERT because
    // the indexes below run up to 11 and would be out of range in a shorter list.
    ASSERT_EQ(e.size(), 13u);
    EXPECT_EQ(e[0].Text, "ANN");
    EXPECT_EQ(e[0].Suffix, 0);  // V.O., no mark
    EXPECT_EQ(e[2].Text, "BOB");
    EXPECT_EQ(e[2].Suffix, 4);  // O.S. with the CONT'D mark
    // CARL has the mark without an extension. A plain cue has 18, so the mark shows in the suffix
    // and not in the text of the name.
    EXPECT_EQ(e[4].Suffix, 19);
    EXPECT_EQ(e[5].Type, Type::Parenthetical);
    EXPECT_EQ(e[5].Suffix, 19) << "the continuation parenthetical";
    EXPECT_EQ(e[5].Text, "CONT'D");
    EXPECT_EQ(e[7].Text, "DAN (ON TV)") << "an extension of its own stays with the name";
    // Only the last bracket, (V.O.), is taken off as an extension; it gives the same 0 as ANN's.
    EXPECT_EQ(e[7].Suffix, 0);
    EXPECT_TRUE(dual[9]);
    EXPECT_EQ(e[9].Text, "EVE");
    EXPECT_EQ(e[11].Text, "MCCOY");
    // "(pre-lap)" is recognised in small letters and with the caret right behind its bracket;
    // neither stays in the name.
    EXPECT_EQ(e[11].Suffix, 15);
    EXPECT_TRUE(dual[11]);
    // The four cues without a caret, so that a mark set on every cue would be noticed.
    EXPECT_FALSE(dual[0] || dual[2] || dual[4] || dual[7]);
}

TEST_F(Fountain, TheTitlePageFillsItsFieldsKeepsOtherKeysAndIsNotPartOfTheScript)
{
    // A value may stand on the key's own line or indented on the lines under it, and the first
    // empty line ends the title page. "Revision" has both forms, so its entry holds two lines,
    // with the indenting gone.
    Import("Title:\n    _**BRICK & STEEL**_\nCredit: Written by\nAuthor: Stu\nDraft date: 1/20/2012\n"
           "Revision: Blue\n   Pages 3-4\n\nFADE IN:\n\nEXT. HOUSE - DAY\n");
    // "_**" opens underline and then bold, and the codes close in the opposite order. The literal
    // is split because the B of BRICK is a hex digit.
    EXPECT_EQ(gTitlePage.Title, TitleLines{"\xF4\xF3" "BRICK & STEEL\xF2\xF5"});
    EXPECT_EQ(gTitlePage.Credit, TitleLines{"Written by"});
    EXPECT_EQ(gTitlePage.Authors, TitleLines{"Stu"});
    EXPECT_EQ(gTitlePage.DraftDate, TitleLines{"1/20/2012"});
    ASSERT_EQ(gTitlePage.Other.size(), 1u) << "a key the title page has no field for is kept";
    EXPECT_EQ(gTitlePage.Other[0], (TitlePageEntry{"Revision", {"Blue", "Pages 3-4"}}));
    std::vector<Para> expected = {{Type::Action, "FADE IN:"}, {Type::SceneHeading, "EXT. HOUSE - DAY"}};
    EXPECT_EQ(Paras(), expected);

    ResetAllState();
    // "FADE IN:" has the form of a title page key, but no value follows it. The same two elements
    // are expected as above, which shows that the line was not swallowed.
    Import("FADE IN:\n\nEXT. HOUSE - DAY\n");
    EXPECT_TRUE(gTitlePage.Empty()) << "a script that begins with a colon has no title page";
    EXPECT_EQ(Paras(), expected);
}

TEST_F(Fountain, SceneNumbersLockTheScenesAndLetteredOnesAreLockedScenes)
{
    Import("INT. A - DAY #7#\n\nINT. B - DAY #8#\n\nINT. C - DAY #8A#\n\nINT. D - DAY #9#\n");
    std::vector<Para> expected = {{Type::SceneHeading, "INT. A - DAY"}, {Type::SceneHeading, "INT. B - DAY"},
                                  {Type::LockedScene, "INT. C - DAY"}, {Type::SceneHeading, "INT. D - DAY"}};
    // The lettered heading takes no number from the count: after 7 and 8 comes 8A, and the next
    // scene is 9 as in the file.
    EXPECT_EQ(Paras(), expected);
    EXPECT_TRUE(gSettings.ScenesLocked);
    EXPECT_EQ(SceneNumberBase, 6) << "the numbers go on from the file's first";
    // The export makes the number anew: base 6 and two headings give 8, and the first locked scene
    // after it gets the A.
    EXPECT_NE(ExportFountain().find("INT. C - DAY #8A#"), std::string::npos);

    ResetAllState();
    ImportedScript s = Import("INT. A - DAY #1#\n\nINT. B - DAY\n");
    EXPECT_FALSE(gSettings.ScenesLocked) << "only some headings numbered";
    // The #1# is counted as not kept although its scene is the first, because the numbers are not
    // locked.
    EXPECT_EQ(s.RenumberedScenes, 1u);
    EXPECT_EQ(ImportNotices(s)[0], "1 scene number of the file was not kept; Quillmark numbers the scenes in order.");

    ResetAllState();
    s = Import("INT. A - DAY #3#\n\nINT. B - DAY #5#\n\nINT. C - DAY #5A#\n\nINT. D - DAY #5B#\n");
    // A is not in the count, since the numbering starts from the file's first number and A stays
    // 3.
    EXPECT_EQ(s.RenumberedScenes, 3u) << "B is 4 here, and its locked scenes 4A and 4B";
}

// What the import leaves out or changes is counted for the message after it.
TEST_F(Fountain, WhatDoesNotComeOverIsCountedAndTold)
{
    ImportedScript s = Import("[[one]]Text [[two]].\n\n= A synopsis.\n\n## A section\n\n/* gone */\n\n"
                              "\xE2\x80\x9CQuoted\xE2\x80\x9D \xE2\x80\x94 and \xE2\x80\xA6 and \xE4\xB8\xAD.");
    // Both notes stand in one paragraph, which is kept without them; the blank before the second
    // one remains, hence "Text ." below.
    EXPECT_EQ(s.Notes, 2u);
    EXPECT_EQ(s.Synopses, 1u);
    EXPECT_EQ(s.Sections, 1u);
    EXPECT_EQ(s.Boneyards, 1u);
    // Four characters have a plain spelling: the two curly quotes, the dash as "--" and the
    // ellipsis as "...". The last character has none, so it becomes "?" and is counted in
    // Replaced.
    EXPECT_EQ(s.Text.Approximated, 4u);
    EXPECT_EQ(s.Text.Replaced, 1u);
    std::vector<Para> expected = {{Type::Action, "Text ."}, {Type::Action, "\"Quoted\" -- and ... and ?."}};
    EXPECT_EQ(Paras(), expected);
    std::vector<std::string> notices = ImportNotices(s);
    // Six kinds of loss occur in the text and each gives one notice. The ASSERT protects the index
    // 5 below.
    ASSERT_EQ(notices.size(), 6u);
    EXPECT_EQ(notices[0], "2 notes were not imported.");
    EXPECT_EQ(notices[1], "1 synopsis was not imported.");
    EXPECT_NE(notices[5].find("1 character the screen cannot show was replaced"), std::string::npos);
}

TEST_F(Fountain, AFileThatIsNotUtf8IsReadAsWindows1252OrRefusedWithItsLine)
{
    // \xE9 followed by a blank is not valid UTF-8, so the whole file is read as Windows-1252,
    // where it is an accented e and \x93 and \x94 are curly quotes. The script holds the accented
    // letter as \x82 and the quotes as plain ones.
    ImportedScript s = Import("Caf\xE9 \x93noir\x94.\n");
    EXPECT_TRUE(s.Text.Windows1252);
    EXPECT_EQ(Paras(), (std::vector<Para>{{Type::Action, "Caf\x82 \"noir\"."}}));
    EXPECT_EQ(ImportNotices(s)[0], "The file is not UTF-8; it was read as Windows-1252.");

    ImportedScript refused;
    ImportFault fault;
    EXPECT_FALSE(ImportFountain("One.\n\nTwo \x81 and \xE9.\n", refused, fault));
    EXPECT_EQ(fault.Line, 3u);
    EXPECT_NE(fault.What.find("neither UTF-8 nor Windows-1252"), std::string::npos);
}

TEST_F(Fountain, AParagraphTooLongForAnElementIsDividedAtASentenceEnd)
{
    std::string sentence = "The rain keeps falling on the roof. ";  // 36 characters
    std::string paragraph;
    // 84 sentences of 36 characters give 3024, the first length not under 3000. That is more than
    // MaxElementText, so the paragraph has to be divided.
    while (paragraph.size() < 3000)
        paragraph += sentence;
    ImportedScript s = Import("One.\n\n" + paragraph + "\n");
    std::vector<ElementFields> e = ScriptElements();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_LE(e[1].Text.size(), MaxElementText);
    EXPECT_EQ(e[1].Text.back(), '.') << "divided after a sentence";
    // The two missing characters are the blank at the division and the one that ends the last
    // sentence.
    EXPECT_EQ(e[1].Text.size() + 1 + e[2].Text.size() + 1, paragraph.size()) << "nothing lost but the blank between";
    EXPECT_EQ(e[2].Spacing / 10, 0) << "the second part follows the first as one paragraph";
    ASSERT_EQ(s.DividedAt.size(), 1u);
    EXPECT_EQ(s.DividedAt[0], 3u);
    EXPECT_NE(ImportNotices(s).back().find("divided at a sentence end (line 3)"), std::string::npos);
}

} // namespace
} // namespace qm
