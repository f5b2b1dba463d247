// The script file: lossless save and load, automatic pagination left out, malformed files refused.
#include <gtest/gtest.h>

#include <random>

#include "display/repagination.h"
#include "model/page_rules.h"
#include "files/document.h"
#include "files/script_file.h"
#include "files/script_settings.h"
#include "support/script_builder.h"
#include "platform/heap.h"
#include "model/format_codes.h"
#include "model/settings.h"
#include "model/title_page.h"
#include "shell/reset_state.h"
#include "support/scenario.h"
#include "model/ignored_words.h"

namespace qm {
namespace {

using test::BuildScript;
using test::ElementFields;
using test::ScriptElements;

// A script that uses every element type a file can hold, every style switch, revision marks,
// soft hyphens, locked scenes and pages, name extensions with and without continuation marks,
// the continuation parenthetical, accented letters and the format's own escape characters.
static void BuildEverythingScript()
{
    // The five numbers stand in the order of a file line: left margin, right margin, spacing,
    // style code, name suffix. The texts hold the program's one-byte letters, and the file holds
    // them as UTF-8: \x82 goes out as the two bytes C3 A9. Literals such as "REN\x90" "E" are cut
    // in two because a hex escape takes in every hex digit after it, so an E written straight on
    // would become part of the number.
    BuildScript({
        {Type::Title, 10, 70, 11, 1, 18, "THE \xF3LONG\xF2 NIGHT"},
        {Type::NewAct, 10, 70, 21, 1, 18, "ACT ONE"},
        {Type::Prologue, 10, 70, 21, 1, 18, "PROLOGUE"},
        {Type::ActInfo, 10, 70, 21, 1, 18, "ACT INFO"},
        {Type::SceneInfo, 10, 70, 21, 1, 18, "SCENE INFO"},
        {Type::LockedSceneInfo, 10, 70, 21, 1, 18, "LOCKED SCENE INFO"},
        {Type::SceneHeading, 10, 70, 21, 1, 18, "INT. CAF\x90 - NIGHT"},
        {Type::Action, 10, 70, 11, 0, 18, "Ren\x82" "e waits.  A back\\slash, a {brace} and a*revised word."},
        {Type::CharacterName, 30, 67, 11, 1, 0, "REN\x90" "E"},
        {Type::Parenthetical, 25, 50, 1, 0, 18, "(softly)"},
        {Type::Dialogue, 20, 55, 1, 0, 18, "I \xF4waited\xF5 for \xF7hours\xF0, in~deed."},
        {Type::CharacterName, 30, 67, 11, 1, 4, "MAX"},
        {Type::Parenthetical, 25, 50, 1, 0, 19, "CONT'D"},
        {Type::Dialogue, 20, 55, 1, 0, 18, "So did I."},
        {Type::CharacterName, 30, 67, 11, 1, 11, "VOICE"},
        {Type::Dialogue, 20, 55, 12, 0, 18, "Double spaced."},
        {Type::Shot, 10, 70, 21, 1, 18, "CLOSE ON THE DOOR"},
        {Type::ForcedPageBreak, 1, 76, 1, 0, 18, " "},
        {Type::LockedScene, 10, 70, 21, 1, 18, "EXT. STREET - NIGHT"},
        {Type::LockedScene2, 10, 70, 21, 1, 18, "EXT. ROOF - NIGHT"},
        {Type::LockedPageBreak, 1, 76, 1, 0, 18, " "},
        {Type::Transition, 50, 66, 11, 1, 18, "CUT TO:"},
        {Type::LockedPageBreak2, 1, 76, 1, 0, 18, " "},
        {Type::EndOfAct, 10, 70, 21, 1, 18, "END OF ACT ONE"},
        {Type::Action, 10, 70, 11, 0, 18, "\xB0\xB1\xB2 \x7F \xFF \xE1 \x01\x1F ends"},
    });
    // What follows lives outside the element list, so the script also fills the parts of the file
    // that come before its elements. ScenesLockedTwice is left off on purpose of contrast: the
    // round trip checks that it does not come on along with ScenesLocked.
    gTitlePage.Title = {"The Long Night"};
    gSettings.RevisionMarking = true;
    gSettings.ScenesLocked = true;
    gSettings.PagesLocked = true;
    ActNumberBase = 1;
    SceneNumberBase = 100;
    // The set is indexed by the letter's own character code, which is how the round trip looks up
    // 'I', 'O' and the letter 'A' that was never put in.
    ExcludedLetters.set('I');
    ExcludedLetters.set('O');
}

// The open script, its title page and its settings are globals, so each test starts from a reset.
// Tests that load what they saved reset or start a new script in between, or leftovers could pass
// for loaded values.
class ScriptFile : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
};

// Equal bytes alone would not prove a lossless save: a field that the writer left out would be
// missing from both saves and they would still agree. So the loaded elements and settings are
// compared with the built ones as well.
TEST_F(ScriptFile, SaveLoadSaveGivesTheSameBytesAndTheSameScript)
{
    BuildEverythingScript();
    // Taken before the reset below, which lets go of the elements it describes.
    std::vector<ElementFields> before = ScriptElements();
    std::string first = WriteScriptText();

    ResetAllState();
    ScriptFault fault;
    ASSERT_TRUE(ReadScriptText(first, fault)) << fault.Line << ": " << fault.What;
    EXPECT_EQ(ScriptElements(), before);
    EXPECT_EQ(gTitlePage.Title, TitleLines{"The Long Night"});
    EXPECT_TRUE(gSettings.RevisionMarking);
    EXPECT_TRUE(gSettings.ScenesLocked);
    EXPECT_FALSE(gSettings.ScenesLockedTwice);
    EXPECT_TRUE(gSettings.PagesLocked);
    EXPECT_EQ(SceneNumberBase, 100);
    EXPECT_TRUE(ExcludedLetters['I'] && ExcludedLetters['O'] && !ExcludedLetters['A']);
    // This also covers what has no check of its own above, such as ActNumberBase, as far as the
    // file holds it.
    EXPECT_EQ(WriteScriptText(), first);
}

TEST_F(ScriptFile, TheDualDialogueMarkIsKeptOnTheSecondName)
{
    BuildScript({{Type::CharacterName, 30, 67, 11, 1, 18, "ANN"},
                 {Type::Dialogue, 20, 55, 1, 0, 18, "Left."},
                 {Type::CharacterName, 30, 67, 11, 1, 0, "BEN"},
                 {Type::Dialogue, 20, 55, 1, 0, 18, "Right."}});
    // The element fields have no place for the mark, so it is set on the list itself. The last
    // element is BEN's speech, and the one before it is BEN's name.
    LastElement->Prev->DualDialogue = true;
    std::string text = WriteScriptText();
    EXPECT_NE(text.find("character 30 67 11 1 0 dual | BEN\n"), std::string::npos) << text;
    // A name without the mark has nothing between its suffix and the separator, so files without
    // dual dialogue look the same as if the mark did not exist.
    EXPECT_NE(text.find("character 30 67 11 1 18 | ANN\n"), std::string::npos);

    ResetAllState();
    ScriptFault fault;
    ASSERT_TRUE(ReadScriptText(text, fault)) << fault.What;
    EXPECT_FALSE(FirstElement->DualDialogue);
    EXPECT_TRUE(LastElement->Prev->DualDialogue);
    EXPECT_EQ(WriteScriptText(), text);
}

// Every field of the title page, lines with accents, styles and a blank line inside a block,
// and entries of other programs (one with a blank in its key) keep their lines and order.
TEST_F(ScriptFile, TheTitlePageIsKeptWithEveryLineAndTheEntriesOfOtherPrograms)
{
    // One element is needed, because the loader refuses a file that has none.
    BuildScript({{Type::Action, 10, 70, 11, 0, 18, "Fine."}});
    gTitlePage.Title = {"THE \xF3LONG\xF2 NIGHT", "Part Two"};
    gTitlePage.Credit = {"Written by"};
    gTitlePage.Authors = {"Ren\x82" "e Dupont", "Max Brandt"};
    // Braces open style tags and the backslash opens escapes in the file, so a text that contains
    // them as plain characters must come back unchanged.
    gTitlePage.Source = {"Based on a story by {someone}\\"};
    gTitlePage.DraftDate = {"Second Draft", "21 December 2026"};
    // An empty line between two others, and a line with blanks at both ends, are the values that a
    // loader which trims or skips lines would lose.
    gTitlePage.Contact = {"12 Rue Haute", "", "  Paris "};
    gTitlePage.Notes = {"Not for sale."};
    gTitlePage.Other = {{"copyright", {"(c) 2026"}}, {"revision color", {"Blue", ""}}, {"copyright", {"again"}}};
    const TitlePage page = gTitlePage;
    const std::string first = WriteScriptText();

    ResetAllState();
    ScriptFault fault;
    ASSERT_TRUE(ReadScriptText(first, fault)) << fault.Line << ": " << fault.What << "\n" << first;
    TitlePage expected = page;
    // The blank in the key became a hyphen when the file was written, so the loaded page differs
    // from the built one in this one place. The second save then has nothing left to change and
    // gives the same bytes.
    expected.Other[1].Key = "revision-color";  // a key is one word in the file
    EXPECT_EQ(gTitlePage, expected);
    EXPECT_EQ(WriteScriptText(), first);
    EXPECT_NE(first.find("title-page\ntitle = THE {b}LONG{/b} NIGHT\ntitle = Part Two\n"), std::string::npos) << first;
    // One blank after '=' belongs to the format and the rest to the text: "  Paris " gives three
    // blanks before the word, one of the format and two of its own, and its last blank is written
    // as \s. An empty line ends at the '='.
    EXPECT_NE(first.find("contact = 12 Rue Haute\ncontact =\ncontact =   Paris\\s\n"), std::string::npos) << first;

    // A script without a title page writes no section.
    ResetAllState();
    EXPECT_EQ(WriteScriptText().find("title-page"), std::string::npos);
}

TEST_F(ScriptFile, FilesWithTheTitleAmongTheSettingsStillOpen)
{
    ScriptFault fault;
    ASSERT_TRUE(ReadScriptText("Quillmark script 1\ntitle = The Long Night\nrevision-marking = on\nelements\n"
                               "action 10 70 11 0 18 | x\nend\n",
                               fault))
        << fault.What;
    EXPECT_EQ(gTitlePage.Title, TitleLines{"The Long Night"});
    EXPECT_TRUE(gSettings.RevisionMarking);
    // The title is read from its place among the settings but saved in the title page section.
    // That "elements" follows the title directly shows that the revision setting was not written
    // into that section.
    EXPECT_NE(WriteScriptText().find("title-page\ntitle = The Long Night\nelements\n"), std::string::npos);
}

TEST_F(ScriptFile, TheCurrentElementIsSavedAsItWouldBeCommitted)
{
    // BOB is built in capitals and without trailing blanks, which is the form the save of the
    // half-typed name has to match.
    BuildScript({{Type::Action, 10, 70, 11, 0, 18, "First."}, {Type::CharacterName, 30, 67, 11, 1, 18, "BOB"}});
    std::string committed = WriteScriptText();
    // The name is being typed: small letters and trailing blanks stay in the edit buffer.
    CommitEditLine();
    // The edit buffer belongs to the current element, so the order matters: the old element's text
    // is committed before the current element changes, and the new one's text is loaded after it.
    CurrentElement = LastElement;
    LoadEditLine();
    TextCopy(EditLine, "bob   ");
    EXPECT_EQ(WriteScriptText(), committed);
    // Saving must tidy a copy: the writer is still typing here, and a save that changed the buffer
    // would alter the text under the cursor.
    EXPECT_STREQ(EditLine, "bob   ");
}

// Each case is a script as pagination left it and the same script as the writer made it.
struct PaginationCase {
    const char* name;
    // Built by hand rather than by the paginator, so a case tests the writing of the file alone
    // and can hold states that the writer's later changes produce.
    std::vector<ElementFields> paginated;
    std::vector<ElementFields> written;
};


TEST_F(ScriptFile, AutomaticPaginationIsNeverWritten)
{
    // The breaks differ only in the suffix, which tells how the page was divided and so what
    // saving must undo. In the cases below 18 is a plain break, 19 stands where a paragraph was
    // split or a speech was cut before a parenthetical, and 20 and 16 stand between two elements
    // of a speech, with and without a blank line to give back.
    const ElementFields brk18 = {Type::PageBreak, 1, 76, 1, 0, 18, " "};
    const ElementFields brk19 = {Type::PageBreak, 1, 76, 1, 0, 19, " "};
    const ElementFields brk20 = {Type::PageBreak, 1, 76, 1, 0, 20, " "};
    const ElementFields brk16 = {Type::PageBreak, 1, 76, 1, 0, 16, " "};
    auto action = [](const char* t) { return ElementFields{Type::Action, 10, 70, 11, 0, 18, t}; };
    // Suffix 20 marks a name repeated at the top of a page. It is dropped only while its text
    // still agrees with the speaker's: ANN after ANN goes, but ANNIE after ANN is the writer's own
    // change and stays.
    auto name = [](const char* t, uint8_t suffix) { return ElementFields{Type::CharacterName, 30, 67, 11, 1, suffix, t}; };
    // Spacing is a parameter because a division can change it: after a break of code 20 the second
    // speech has 1 and must be saved with 11, while after code 16 it keeps its 1.
    auto line = [](const char* t, uint8_t spacing) { return ElementFields{Type::Dialogue, 20, 55, spacing, 0, 18, t}; };
    auto paren = [](const char* t) { return ElementFields{Type::Parenthetical, 25, 50, 1, 0, 18, t}; };
    auto heading = [](const char* t, uint8_t spacing) { return ElementFields{Type::SceneHeading, 10, 70, spacing, 1, 18, t}; };
    // Halves are joined with two blanks after a period and one after a word, so "One." and "Two."
    // give "One.  Two." but "One" and "two." give "One two.". A break of code 19 does not join
    // halves of different types: the speech before "(sighs)" stays an element of its own.
    const PaginationCase cases[] = {
        {"plain break", {action("One."), brk18, action("Two.")}, {action("One."), action("Two.")}},
        {"split action after a period", {action("One."), brk19, action("Two.")}, {action("One.  Two.")}},
        {"split action after a word", {action("One"), brk19, action("two.")}, {action("One two.")}},
        {"split speech", {name("ANN", 18), line("Hi there.", 1), brk19, name("ANN", 20), line("Bye.", 1)},
         {name("ANN", 18), line("Hi there.  Bye.", 1)}},
        {"speech divided between elements gives the blank line back",
         {name("ANN", 18), line("Hi.", 1), brk20, name("ANN", 20), line("Bye.", 1)},
         {name("ANN", 18), line("Hi.", 1), line("Bye.", 11)}},
        {"speech divided between elements keeps both elements",
         {name("ANN", 18), line("Hi.", 1), brk16, name("ANN", 20), line("Bye.", 1)},
         {name("ANN", 18), line("Hi.", 1), line("Bye.", 1)}},
        {"divided before a parenthetical",
         {name("ANN", 18), line("Hi.", 1), brk19, name("ANN", 20), paren("(sighs)"), line("Bye.", 1)},
         {name("ANN", 18), line("Hi.", 1), paren("(sighs)"), line("Bye.", 1)}},
        {"a repeated name the writer changed stays",
         {name("ANN", 18), line("Hi.", 1), brk19, name("ANNIE", 20), line("Bye.", 1)},
         {name("ANN", 18), line("Hi.", 1), name("ANNIE", 20), line("Bye.", 1)}},
        {"a heading at the top of a page gets its blank lines back",
         {action("One."), brk18, heading("INT. HALL - DAY", 11)}, {action("One."), heading("INT. HALL - DAY", 21)}},
        {"so does a shot",
         {action("One."), brk18, {Type::Shot, 10, 70, 11, 1, 18, "ON THE DOOR"}},
         {action("One."), {Type::Shot, 10, 70, 21, 1, 18, "ON THE DOOR"}}},
        {"a writer's break at the end goes",
         {action("One."), {Type::ForcedPageBreak, 1, 76, 1, 0, 18, " "}}, {action("One.")}},
    };
    for (const PaginationCase& c : cases) {
        ResetAllState();
        BuildScript(c.written);
        // The expected bytes come from saving the script as written, so the cases need no change
        // when the file format does. They do rest on the writer leaving an unpaginated script
        // alone.
        std::string expected = WriteScriptText();
        ResetAllState();
        BuildScript(c.paginated);
        EXPECT_EQ(WriteScriptText(), expected) << c.name;
    }
}

struct RefusalCase {
    const char* name;
    std::string file;
    uint32_t line;
    const char* fault;  // a part of the message
};

static std::string Script(const std::string& elements)
{
    return "Quillmark script 1\ntitle = T\nelements\n" + elements + "end\n";
}

TEST_F(ScriptFile, MalformedFilesAreRefusedWithLineAndFaultAndChangeNothing)
{
    // A sound element line, put before or after a fault so that the loader has something valid to
    // read and the refusal can come only from the fault.
    const std::string good = "action 10 70 11 0 18 | Fine.\n";
    const RefusalCase cases[] = {
        {"empty", "", 1, "empty"},
        {"foreign", "{\\rtf1 hello}\n", 1, "not a Quillmark script"},
        {"future version", "Quillmark script 2\nelements\nend\n", 1, "version 2"},
        {"bad version", "Quillmark script one\n", 1, "not a number"},
        {"truncated in settings", "Quillmark script 1\ntitle = T\n", 3, "truncated"},
        {"truncated in elements", "Quillmark script 1\nelements\n" + good, 4, "truncated"},
        {"no elements", Script(""), 4, "no elements"},
        {"unknown type", Script(good + "monologue 10 70 11 0 18 | x\n"), 5, "unknown element type 'monologue'"},
        {"automatic break", Script("page-break 1 76 1 0 18 | \\s\n"), 4, "unknown element type"},
        {"missing number", Script("action 10 70 11 0 | x\n"), 4, "must be a number"},
        {"style out of range", Script("action 10 70 11 16 18 | x\n"), 4, "style code"},
        {"suffix out of range", Script("character 30 67 11 1 21 | X\n"), 4, "name suffix"},
        {"margins crossed", Script("action 70 10 11 0 18 | x\n"), 4, "margins"},
        {"no separator", Script("action 10 70 11 0 18 x\n"), 4, "' | '"},
        {"empty text", Script("action 10 70 11 0 18 | \n"), 4, "no text"},
        {"unknown escape", Script("action 10 70 11 0 18 | a\\qb\n"), 4, "unknown escape '\\q'"},
        {"unfinished escape", Script("action 10 70 11 0 18 | ab\\\n"), 4, "unfinished escape"},
        {"unknown tag", Script("action 10 70 11 0 18 | a{i}b\n"), 4, "unknown style tag"},
        {"control byte first", Script("action 10 70 11 0 18 | \\x07b\n"), 4, "begins with a control character"},
        {"zero byte", Script("action 10 70 11 0 18 | a\\x00b\n"), 4, "x00"},
        {"raw tab", Script("action 10 70 11 0 18 | a\tb\n"), 4, "U+0009"},
        {"bad utf-8", Script("action 10 70 11 0 18 | caf\xC3\n"), 4, "not valid UTF-8"},
        {"overlong utf-8", Script("action 10 70 11 0 18 | a\xC0\xAF\n"), 4, "not valid UTF-8"},  // '/' in two bytes
        {"overlong utf-8 of three bytes", Script("action 10 70 11 0 18 | a\xE0\x80\xAF\n"), 4, "not valid UTF-8"},
        {"utf-8 surrogate", Script("action 10 70 11 0 18 | a\xED\xA0\x80\n"), 4, "not valid UTF-8"},
        {"page break with a text", Script("forced-page-break 1 76 1 0 18 | whatever\n"), 4, "a page break's text is '\\s'"},
        {"a margin in hexadecimal", Script("action 0x0a 70 11 0 18 | x\n"), 4, "left margin must be a number"},
        {"a number glued to a letter", Script("action 10 70 11 0 18x | x\n"), 4, "name suffix must be a number"},
        {"not in the character set", Script("action 10 70 11 0 18 | \xE4\xB8\xAD\n"), 4, "U+4E2D"},
        {"too long", Script("action 10 70 11 0 18 | " + std::string(2501, 'x') + "\n"), 4, "longer than 2500"},
        {"text after the end", Script(good) + "action 10 70 11 0 18 | x\n", 6, "after the line 'end'"},
        {"dual dialogue on an action", Script("action 10 70 11 0 18 dual | x\n"), 4, "only a character name"},
        {"an unknown mark", Script("character 30 67 11 1 18 duel | X\n"), 4, "' | '"},
        {"title page line without a key", "Quillmark script 1\ntitle-page\nWritten by\nelements\n" + good + "end\n", 3,
         "expected 'key = text'"},
        {"title page key glued to its text", "Quillmark script 1\ntitle-page\ncredit =Written\nelements\n" + good + "end\n",
         3, "expected 'key = text'"},
        {"title page bad escape", "Quillmark script 1\ntitle-page\ntitle = a\\qb\nelements\n" + good + "end\n", 3,
         "unknown escape"},
        {"setting after the title page", "Quillmark script 1\ntitle-page\nscenes-locked = on\ntitle-page\nelements\n" + good +
         "end\n", 4, "expected 'key = text'"},
        {"options after the title page", "Quillmark script 1\ntitle-page\ntitle = T\noptions\nelements\n" + good + "end\n",
         4, "expected 'key = text'"},
    };
    // The open script is built once and not renewed between cases, so it must outlast each refusal
    // in turn. Having so many kinds of element and setting, it shows a change that a short script
    // would hide.
    BuildEverythingScript();
    const std::string open = WriteScriptText();
    // Free memory is compared after each case, because a load that fails halfway has to give back
    // the elements it had already made.
    const uint32_t memory = MemAvail();
    for (const RefusalCase& c : cases) {
        // A new fault for each case, so that a message left from the case before cannot satisfy
        // the checks.
        ScriptFault fault;
        EXPECT_FALSE(ReadScriptText(c.file, fault)) << c.name;
        EXPECT_EQ(fault.Line, c.line) << c.name;
        EXPECT_NE(fault.What.find(c.fault), std::string::npos) << c.name << ": " << fault.What;
        EXPECT_EQ(WriteScriptText(), open) << c.name;
        EXPECT_EQ(MemAvail(), memory) << c.name << " left memory behind";
    }
}

// A script that the heap holds only without its layout groups and pages is refused before the
// open script is let go, with what it needs; one that fits opens and paginates.
TEST_F(ScriptFile, AScriptTooBigForTheMemoryIsRefusedBeforeTheOpenOneGoes)
{
    const uint32_t freeHeap = 256 * 1024;
    bool refused = false, accepted = false;
    // The sizes grow past the point where the memory runs out. At 4500 elements the texts alone
    // come to about 174,000 characters, less than the 262,144 bytes left free, so it is what the
    // program needs besides the text that decides the refusal.
    for (int n = 500; n <= 4500; n += 250) {
        ResetAllState();
        test::Scenario world;
        BuildScript({{Type::Action, "The open script."}});
        // Done after the open script is built, so that the script does not use up part of the
        // amount meant for loading.
        world.LeaveFreeHeap(freeHeap);
        const std::string open = WriteScriptText();
        std::string file = "Quillmark script 1\nelements\n";
        for (int i = 0; i < n; ++i)
            file += "action 10 70 11 0 18 | Line " + std::to_string(i) + " of the scene goes on a while.\n";
        file += "end\n";
        ScriptFault fault;
        bool opened = false;
        // Loading and paginating run inside the scenario so that a program that gives up for want
        // of memory shows in ExitCode, where -1 means it did not end.
        world.Run("", [&] {
            opened = ReadScriptText(file, fault);
            // Accepting a script promises room for its layout too. Without this step a loader that
            // counted only the elements would pass, and the writer would run out of memory on the
            // first pagination.
            if (opened)
                RepaginateNow(false);
        });
        EXPECT_EQ(world.ExitCode(), -1) << n << " elements ended the program";
        if (opened) {
            accepted = true;
            // Larger scripts need more, so once a size is refused no later one may fit. An
            // acceptance after that would mean that the estimate does not grow with the script.
            EXPECT_FALSE(refused) << n << " elements fit after fewer were refused";
            continue;
        }
        refused = true;
        EXPECT_NE(fault.What.find("not enough memory"), std::string::npos) << n << ": " << fault.What;
        EXPECT_EQ(WriteScriptText(), open) << n;
    }
    // Both outcomes must occur, or one branch above was never tried. If the memory an element
    // takes changes much, the free heap or the range of sizes has to follow.
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(refused);
}

TEST_F(ScriptFile, HandEditedFilesAreAcceptedWhereTheyAreUnambiguous)
{
    ScriptFault fault;
    // The liberties taken here are line ends of two characters, a key with nothing after '=', a
    // name in small letters and a last line without a line end.
    std::string file = "Quillmark script 1\r\ntitle =\r\nelements\r\ncharacter 30 67 11 1 18 | ren\xC3\xA9" "e\r\n"
                       "forced-page-break 1 76 1 0 18 | \\s\r\naction 10 70 11 0 18 | x\r\nend";
    ASSERT_TRUE(ReadScriptText(file, fault)) << fault.Line << ": " << fault.What;
    std::vector<ElementFields> got = ScriptElements();
    // Stops the test when the count is wrong, since the lines below index into the list.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].Text, "REN\x90" "E");  // names are kept in capitals
    EXPECT_EQ(got[1].Text, " ");
    // The "title =" line has no text and must not leave an empty title line behind, which would
    // make the page count as filled.
    EXPECT_TRUE(gTitlePage.Empty());
}

TEST_F(ScriptFile, ANewScriptStartsFromTheWritersDefaultsNotFromTheLastScript)
{
    gSettings.RevisionMarking = true;  // as a settings file might have set it
    // Keeps the settings as they stand now, so the line above has to come first. This is what
    // StartNewScript and a file that is silent about a setting go back to.
    KeepScriptSettingsAsDefaults();
    ScriptFault fault;
    // Both settings are given the opposite of the writer's defaults, so the checks after
    // StartNewScript cannot pass by chance.
    ASSERT_TRUE(ReadScriptText("Quillmark script 1\ntitle = Old\nrevision-marking = off\nscenes-locked = on\n"
                               "elements\naction 10 70 11 0 18 | x\nend\n",
                               fault));
    EXPECT_FALSE(gSettings.RevisionMarking);
    StartNewScript();
    EXPECT_TRUE(gSettings.RevisionMarking);
    EXPECT_FALSE(gSettings.ScenesLocked);
    EXPECT_TRUE(gTitlePage.Empty());
    // A new script is not an empty list: it has one element, which is both first and last.
    EXPECT_EQ(FirstElement, LastElement);
    // A file that leaves a setting out gets the new script's value, not the last script's.
    gSettings.ScenesLocked = true;
    ASSERT_TRUE(ReadScriptText("Quillmark script 1\nelements\naction 10 70 11 0 18 | x\nend\n", fault));
    EXPECT_FALSE(gSettings.ScenesLocked);
    EXPECT_TRUE(gSettings.RevisionMarking);
}

// The formats new elements take and the page length go with the script where they differ from
// the writer's: the file holds only those, and opening another script goes back to the writer's.
TEST_F(ScriptFile, TheScriptsOwnDefaultFormatsAreKeptWhereTheyDifferFromTheWriters)
{
    // Fixes the formats and the page length that the numbers below rest on: a left margin of 20
    // for dialogue and 56 lines to the page.
    UsePageRules(gSettings, PageRules::Classic);
    // From here on the rules just set count as the writer's own, and saving compares the script's
    // formats with them.
    KeepScriptSettingsAsDefaults();
    test::BuildScript({{Type::Action, "Rain."}});
    EXPECT_EQ(WriteScriptText().find("\noptions\n"), std::string::npos) << "the writer's formats are not written";
    // Only the left margin is changed, yet the file gets the whole format, [22, 55, 1, 0]: left
    // margin, right margin, spacing and style. A format is written complete or not at all.
    gSettings.DialogueFormat.LeftMargin = 22;
    gSettings.LinesPerPage = 50;
    const std::string text = WriteScriptText();
    EXPECT_NE(text.find("\noptions\nformats.dialogue = [22, 55, 1, 0]\npagination.lines_per_page = 50\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("formats.action"), std::string::npos) << text;

    // Puts the writer's values back before loading. Otherwise 22 and 50 would still be in the
    // settings and the checks after the load would prove nothing.
    StartNewScript();
    EXPECT_EQ(gSettings.DialogueFormat.LeftMargin, 20);
    ScriptFault fault;
    ASSERT_TRUE(ReadScriptText(text, fault)) << fault.What;
    EXPECT_EQ(gSettings.DialogueFormat.LeftMargin, 22);
    EXPECT_EQ(gSettings.LinesPerPage, 50);
    // This file has no options, so loading it must bring back 20 and 56 and not keep the values of
    // the script that was open.
    ASSERT_TRUE(ReadScriptText("Quillmark script 1\nelements\naction 10 70 11 0 18 | x\nend\n", fault));
    EXPECT_EQ(gSettings.DialogueFormat.LeftMargin, 20);
    EXPECT_EQ(gSettings.LinesPerPage, 56);
}

TEST_F(ScriptFile, IgnoredWordsTravelWithTheScriptAndNewScriptsHaveNone)
{
    BuildScript({{Type::Action, "Zorp met the caf\x82 owner."}});
    EXPECT_EQ(WriteScriptText().find("ignored-word"), std::string::npos) << "a script without them writes no line";
    // Given out of order on purpose: the words come back and are written as Blick, café, zorp, so
    // the same words give the same file whatever order they were added in.
    SetIgnoredWords({"zorp", "caf\x82", "Blick"});
    const std::string saved = WriteScriptText();
    EXPECT_NE(saved.find("ignored-word = Blick\nignored-word = caf\xC3\xA9\nignored-word = zorp\nelements\n"),
              std::string::npos)
        << saved;
    StartNewScript();
    EXPECT_TRUE(IgnoredWords().empty());
    ScriptFault fault;
    ASSERT_TRUE(ReadScriptText(saved, fault)) << fault.Line << ": " << fault.What;
    EXPECT_EQ(IgnoredWords(), (std::vector<std::string>{"Blick", "caf\x82", "zorp"}));
    EXPECT_EQ(WriteScriptText(), saved);
    // A refused file leaves the open script's words as they are.
    EXPECT_FALSE(ReadScriptText("Quillmark script 1\nignored-word = other\nelements\nend\n", fault));
    // The refused file names a word before its fault, the missing elements, is found. Three words
    // here mean that "other" neither joined the open script's words nor replaced them.
    EXPECT_EQ(IgnoredWords().size(), 3u);
}

// Random damage to a sound file: every result is either a refusal that names its fault, or a
// script that saves and loads back to itself. Run under the sanitizers this also finds overruns.
TEST_F(ScriptFile, DamagedFilesNeverCrashTheLoader)
{
    BuildEverythingScript();
    const std::string sound = WriteScriptText();
    // A fixed seed, and a generator whose sequence the C++ standard lays down, so a round that
    // fails does so again on the next run.
    std::mt19937 random(20261221);
    // Nothing is reset between rounds: each file is loaded over whatever the last accepted one
    // left open, so the replacing of an odd script is tried as well.
    for (int round = 0; round < 3000; ++round) {
        std::string file = sound;
        int edits = 1 + static_cast<int>(random() % 4);
        // The check for an empty file is needed because a cut at position 0 leaves nothing, and
        // the remainder by a size of 0 is undefined.
        for (int k = 0; k < edits && !file.empty(); ++k) {
            size_t at = random() % file.size();
            switch (random() % 4) {
            case 0: file[at] = static_cast<char>(random() % 256); break;
            // Takes out 1 to 8 bytes; erase stops by itself at the end of the string when fewer
            // are left.
            case 1: file.erase(at, 1 + random() % 8); break;
            // The literal has nine characters that mean something to the format, and index 9 is
            // its closing zero byte, so a zero byte is inserted now and then too.
            case 2: file.insert(at, 1, "\\{}|\n 0x9"[random() % 10]); break;
            case 3: file.resize(at); break;
            }
        }
        ScriptFault fault;
        if (ReadScriptText(file, fault)) {
            // The result is not compared with the sound script or with the damaged file: a changed
            // letter is valid text, and the loader accepts spellings that the writer does not use.
            // What must hold is that one save settles the form and the next repeats it.
            std::string saved = WriteScriptText();
            ScriptFault again;
            ASSERT_TRUE(ReadScriptText(saved, again)) << again.Line << ": " << again.What;
            EXPECT_EQ(WriteScriptText(), saved);
        } else {
            EXPECT_FALSE(fault.What.empty());
            EXPECT_GE(fault.Line, 1u);
        }
    }
}

} // namespace
} // namespace qm
