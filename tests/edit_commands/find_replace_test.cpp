// Find and replace: the matching within a text (case, whole words, style switches and marker
// bytes passed over), the element types searched, the walk round the script, and replacing
// through the whole program with its undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit_commands/text_search.h"
#include "model/settings.h"
#include "names/character_names.h"
#include "editing/editing_fixture.h"
#include "support/undo_round_trip.h"

namespace qm::test {
namespace {

TEST(FindText, MatchesInAText)
{
    const struct {
        const char* name;
        const char* text;
        const char* find;
        bool caseSensitive, wholeWords;
        int from, to;  // -1: no match
    } cases[] = {
        {"any case", "Then JOHN leaves.", "john", false, false, 5, 9},
        {"case sensitive misses", "Then JOHN leaves.", "john", true, false, -1, -1},
        {"case sensitive finds the same case", "john and John", "John", true, false, 9, 13},
        {"part of a word", "Johnson waits.", "john", false, false, 0, 4},
        {"whole words skip a part of a word", "Johnson and John", "john", false, true, 12, 16},
        {"whole word before a full stop", "It is John.", "john", false, true, 6, 10},
        {"a style switch inside the match", "Jo\xF3hn\xF2 waits", "john", false, false, 0, 5},
        {"an underline run round the match", "Say \xF4John\xF5!", "john", false, true, 5, 9},
        {"nothing to find", "Then John leaves.", "Mary", false, false, -1, -1},
        {"accented letters in either case", "Le caf\x82 ferme.", "CAF\x90", false, false, 3, 7},
        {"a marker byte typed in the text to find", "Jo*hn waits", "J*ohn", false, false, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FindOptions o;
        o.Text = c.find;
        o.CaseSensitive = c.caseSensitive;
        o.WholeWords = c.wholeWords;
        TextMatch m;
        bool found = FindInText(c.text, 0, o, m);
        ASSERT_EQ(found, c.from >= 0);
        if (found) {
            EXPECT_EQ(m.From, c.from);
            EXPECT_EQ(m.To, c.to);
        }
    }
}

const std::initializer_list<ScriptPara> Screenplay = {
    {Type::SceneHeading, "INT. JOHN'S KITCHEN - NIGHT"},
    {Type::Action, "John waits."},
    {Type::CharacterName, "MARY"},
    {Type::Dialogue, "John came back."},
    {Type::CharacterName, "JOHN"},
    {Type::Dialogue, "John is here."},
    {Type::Action, "Then John leaves."},
};

TEST(FindText, ElementTypesAndTheWalkRoundTheScript)
{
    const struct {
        const char* name;
        FindScope scope;
        const char* character;
        int startElement;
        uint16_t startPos;
        int foundElement;  // -1: none
        bool wrapped;
    } cases[] = {
        {"all from the start", FindScope::All, "", 0, 0, 0, false},
        {"all after the heading's match", FindScope::All, "", 0, 6, 1, false},
        {"scene headings only", FindScope::SceneHeadings, "", 1, 0, 0, true},
        {"action only", FindScope::Action, "", 2, 0, 6, false},
        {"dialogue of one character", FindScope::Dialogue, "john", 0, 0, 5, false},
        {"dialogue of the other", FindScope::Dialogue, "Mary", 4, 0, 3, true},
        {"wrap round to the start", FindScope::All, "", 6, 8, 0, true},
        {"a character without lines", FindScope::Dialogue, "BEN", 0, 0, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario world;
        StartWith(Screenplay);
        Element* start = FirstElement;
        for (int i = 0; i < c.startElement; ++i)
            start = start->Next;
        FindOptions o;
        o.Text = "john";
        o.Scope = c.scope;
        o.Character = c.character;
        ScriptMatch m;
        bool found = FindInScript(start, c.startPos, o, m);
        ASSERT_EQ(found, c.foundElement >= 0);
        if (found) {
            EXPECT_EQ(IndexOf(m.At), c.foundElement);
            EXPECT_EQ(m.Wrapped, c.wrapped);
        }
    }
}

// F2 without a find before opens the prompt; F2 again goes on to the next match and round.
TEST(FindText, F2FindsAndRepeatsFromTheCursor)
{
    const struct {
        const char* keys;
        int current;
        int beeps;
    } cases[] = {
        {"<F2>john<Enter>", 0, 0},
        {"<F2>john<Enter><F2>", 1, 0},
        {"<F2>john<Enter><F2><F2><F2>", 4, 0},
        {"<F2>john<Enter><F2><F2><F2><F2><F2><F2>", 0, 0},
        {"<F2>John<Tab>y<Tab>y<Tab>action<Enter>", 1, 0},
        {"<F2>john<Tab>y<Enter>", 0, 1},
        {"<F2>ben<Enter>", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Scenario world;
        StartWith(Screenplay);
        world.Play(c.keys);
        EXPECT_EQ(world.CurrentIndex(), c.current);
        EXPECT_EQ(world.ErrorBeeps(), c.beeps);
    }
}

TEST(ReplaceText, ReplaceAllCountsAndUndoesAsOneStep)
{
    Scenario world;
    StartWith(Screenplay);
    // Replace "john" with "Bill", whole words, without asking.
    UndoRoundTrip r = PlayUndoRoundTrip(world, "<A-F2>john<Tab>Bill<Tab><Tab>y<Tab><Tab>n<Enter>", 1);
    ASSERT_TRUE(r.SameScript);
    EXPECT_NE(r.Edited.File, r.Original.File);
    EXPECT_EQ(r.Undone.File, r.Original.File);
    EXPECT_EQ(r.Undone.Listing, r.Original.Listing);
    EXPECT_EQ(r.Redone.File, r.Edited.File);
    EXPECT_NE(r.Edited.Listing.find("Then Bill leaves."), std::string::npos);
    EXPECT_NE(r.Edited.Listing.find("INT. JOHN'S KITCHEN"), std::string::npos) << "JOHN'S is not the whole word";
}

// A Character Name takes the replacement in capitals, as it takes what is typed into it.
TEST(ReplaceText, ANameTakesTheReplacementInCapitals)
{
    Scenario world;
    StartWith(Screenplay);
    world.Play("<A-F2>john<Tab>Bill<Tab><Tab>y<Tab><Tab>n<Enter>");
    std::vector<std::string> elements = world.Elements();
    ASSERT_GT(elements.size(), 4u);
    EXPECT_EQ(elements[4], "Character Name\t18\tBILL");
    EXPECT_EQ(elements[1], "Action\t18\tBill waits.");
}

// Yes, No, Yes, Stop: two replaced, each its own undo step.
TEST(ReplaceText, OneAtATimeEachReplacementIsAStep)
{
    Scenario world;
    StartWith(Screenplay);
    UndoRoundTrip r = PlayUndoRoundTrip(world, "<A-F2>john<Tab>Bill<Tab><Tab>y<Enter>ynys", 1);
    ASSERT_TRUE(r.SameScript);
    EXPECT_NE(r.Edited.Listing.find("Bill waits."), std::string::npos);
    EXPECT_NE(r.Edited.Listing.find("John came back."), std::string::npos);
    EXPECT_EQ(r.Edited.Listing.find("JOHN\n"), std::string::npos);
    EXPECT_NE(r.Undone.Listing.find("Bill waits."), std::string::npos) << "the first replacement stays";
    EXPECT_NE(r.Undone.Listing.find("JOHN\n"), std::string::npos) << "the second is undone";
    EXPECT_EQ(r.Redone.File, r.Edited.File);
}

// The names the list holds, as completion offers them, letter by letter.
std::vector<std::string> NamesInTheList()
{
    std::vector<std::string> names;
    for (const NameNode* head : NameHeads)
        for (const NameNode* n = head; n && n->Text; n = n->Next)
            names.emplace_back(n->Text);
    return names;
}

// After a replace, and after its undo, the list of names holds the names of the script's
// speeches and no other: a name replaced in every cue is no longer offered. With name completion
// off, a J typed into a cue would otherwise complete to the JOHN the script no longer holds.
TEST(ReplaceText, TheNameListFollowsTheReplacedNames)
{
    const std::string all = "<A-F2>john<Tab>Bill<Tab><Tab>y<Tab><Tab>n<Enter>",
                      asking = "<A-F2>john<Tab>Bill<Tab><Tab>y<Enter>";
    const std::vector<std::string> replaced = {"BILL", "MARY"}, kept = {"JOHN", "MARY"};
    const struct {
        const char* name;
        std::string keys;
        std::vector<std::string> names;
    } cases[] = {
        {"one at a time, the cue among them", asking + "nnys", replaced},
        {"one at a time, then all from the cue", asking + "nna<Down>", replaced},
        {"all at once", all, replaced},
        {"one at a time, undone", asking + "nnys<A-z>", kept},
        {"all at once, undone", all + "<A-z>", kept},
        {"one at a time, undone and redone", asking + "nnys<A-z><A-y><Down>", replaced},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario world;
        StartWith(Screenplay);
        gSettings.NameCompletion = false;
        world.Play(c.keys);
        ASSERT_NE(world.CurrentIndex(), 4) << "the cue is committed, as it is once the writer moves on";
        EXPECT_EQ(NamesInTheList(), c.names);
    }
}

// The note at the end of a replace counts what was replaced: all at once, one at a time, and
// inside a marked block (F7 opens the block's Edit menu; R is its Replace...). A block holds
// from where Shift first moved the cursor to where it stands; elsewhere nothing changes.
TEST(ReplaceText, TheNoteCountsTheReplacementsInTheScriptOrTheBlock)
{
    const std::string all = "<Tab>Bill<Tab><Tab>y<Tab><Tab>n<Enter>", asking = "<Tab>Bill<Tab><Tab>y<Enter>";
    const struct {
        const char* name;
        std::string keys;
        const char* note;
        std::vector<std::string> texts;  // elements 1 to 6 afterwards
    } cases[] = {
        {"all in the script", "<A-F2>john" + all, "5 replaced",
         {"Bill waits.", "MARY", "Bill came back.", "BILL", "Bill is here.", "Then Bill leaves."}},
        {"one at a time", "<A-F2>john" + asking + "ynys", "2 replaced",
         {"Bill waits.", "MARY", "John came back.", "BILL", "John is here.", "Then John leaves."}},
        {"all in a block of three elements", "<Down><S-Down><S-Down><S-Down><S-Home><F7>rjohn" + all, "2 replaced",
         {"Bill waits.", "MARY", "Bill came back.", "JOHN", "John is here.", "Then John leaves."}},
        {"one at a time in a block, never past its end",
         "<Down><S-Down><S-Down><S-Down><S-Down><S-End><F7>rjohn" + asking + "ynyy", "3 replaced",
         {"Bill waits.", "MARY", "John came back.", "BILL", "Bill is here.", "Then John leaves."}},
        {"a block inside an element", "<Down><Down><Down><Right><Right><Right><Right><Right><S-End><F7>rjohn" + all, "\"john\" not found in the block.",
         {"John waits.", "MARY", "John came back.", "JOHN", "John is here.", "Then John leaves."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario world;
        StartWith(Screenplay);
        world.IdleMs = 1000;
        world.Play(c.keys);
        EXPECT_NE(world.Screen().find(c.note), std::string::npos) << world.Screen();
        std::vector<std::string> elements = world.Elements(), texts;
        for (size_t i = 1; i < elements.size(); ++i)
            texts.push_back(elements[i].substr(elements[i].rfind('\t') + 1));
        EXPECT_EQ(texts, c.texts);
    }
}

// Find in a block shows the block's first match, not one before it, and the block is no longer
// marked; a block without a match says so.
TEST(FindText, InABlockFindsOnlyInsideIt)
{
    const struct {
        const char* keys;
        int current;
        int beeps;
    } cases[] = {
        {"<Down><Down><Down><Right><Right><Right><Right><Right><S-Down><S-Down><S-End><F7>fjohn<Enter>", 4, 0},
        {"<Down><Down><Down><Right><Right><Right><Right><Right><S-End><F7>fjohn<Enter>", 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Scenario world;
        StartWith(Screenplay);
        world.Play(c.keys);
        EXPECT_EQ(world.CurrentIndex(), c.current);
        EXPECT_EQ(world.ErrorBeeps(), c.beeps);
        EXPECT_EQ(world.Screen().find("Block On"), std::string::npos) << world.Screen();
    }
}

} // namespace
} // namespace qm::test
