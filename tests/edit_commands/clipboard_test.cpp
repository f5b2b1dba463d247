// Cut, copy and paste through the whole program: blocks within an element, across a speech,
// across a page break and of whole scenes, pasted where they split the element as Enter would;
// a paste that would pass the length limit is split, never cut short.
#include <gtest/gtest.h>

#include <string>

#include "edit_commands/clipboard.h"
#include "editing/editing_fixture.h"
#include "model/settings.h"
#include "platform/host.h"
#include "support/undo_round_trip.h"

namespace qm::test {
namespace {

const std::initializer_list<ScriptPara> Screenplay = {
    {Type::SceneHeading, "INT. KITCHEN - NIGHT"},
    {Type::Action, "Rain hits the window."},
    {Type::CharacterName, "MARY"},
    {Type::Dialogue, "You came back."},
    {Type::SceneHeading, "EXT. STREET - DAY"},
    {Type::Action, "Cars pass."},
};

// The listing with the blanks left out that the element being edited has at its end (the
// script never keeps them).
std::string TrimmedListing(const Scenario& world)
{
    std::string listing = Listing(world), out;
    for (size_t i = 0; i < listing.size(); ++i) {
        bool blankBeforeEnd = listing[i] == ' ' && listing.find_first_not_of(' ', i) != std::string::npos &&
                              listing.compare(listing.find_first_not_of(' ', i), 2, "/ ") == 0;
        bool blankAtEnd = listing[i] == ' ' && listing.find_first_not_of(' ', i) == std::string::npos;
        if (!blankBeforeEnd && !blankAtEnd)
            out += listing[i];
        else if (blankBeforeEnd && listing[i + 1] == '/')
            out += ' ';
    }
    return out;
}

struct Case {
    const char* name;
    const char* keys;      // from the start of the script
    const char* listing;   // the script afterwards
};

TEST(Clipboard, CutAndPasteMoveTheBlockAndSplitTheElementWhereItLands)
{
    const Case cases[] = {
        {"a word within an element, Ctrl-X Enter cuts",
         "<Down><C-Right><S-C-Right><C-x><Enter><End> <C-v>",
         "Scene Heading:INT. KITCHEN - NIGHT / Action:Rain the window. hits / Character Name:MARY / "
         "Dialogue:You came back. / Scene Heading:EXT. STREET - DAY / Action:Cars pass."},
        {"a whole paragraph copied and pasted after a speech keeps its type",
         "<Down><S-End><F7><Down><Enter><Down><Down><End><C-v>",
         "Scene Heading:INT. KITCHEN - NIGHT / Action:Rain hits the window. / Character Name:MARY / "
         "Dialogue:You came back. / Action:Rain hits the window. / Scene Heading:EXT. STREET - DAY / "
         "Action:Cars pass."},
        {"a whole speech cut and pasted at the start of an element goes before it",
         "<Down><Down><Home><S-Down><S-Down><S-Home><C-x><Enter><C-PgDn><Home><C-v>",
         "Scene Heading:INT. KITCHEN - NIGHT / Action:Rain hits the window. / Scene Heading:EXT. STREET - DAY / "
         "Character Name:MARY / Dialogue:You came back. / Action:Cars pass."},
        {"a block from inside an action across a speech, pasted inside another action",
         "<Down><C-Right><C-Right><S-Down><S-Down><S-Down><S-Home><C-x><Enter><C-PgDn><End><Left><Left><Left><C-v>",
         "Scene Heading:INT. KITCHEN - NIGHT / Action:Rain hits / Scene Heading:EXT. STREET - DAY / "
         "Action:Cars pathe window. / Character Name:MARY / Dialogue:You came back. / Action:ss."},
        {"the ends of a cut block of one type join",
         "<Down><C-Right><C-Right><S-Down><S-Down><S-Down><S-Down><S-Home><S-C-Right><C-x><Enter>",
         "Scene Heading:INT. KITCHEN - NIGHT / Action:Rain hits pass."},
        {"Ctrl-X without a block cuts the element, Ctrl-V puts it back elsewhere",
         "<Down><C-x><C-PgDn><Home><C-v>",
         "Scene Heading:INT. KITCHEN - NIGHT / Character Name:MARY / Dialogue:You came back. / "
         "Scene Heading:EXT. STREET - DAY / Action:Rain hits the window. / Action:Cars pass."},
        {"a whole scene moved to the end",
         "<Home><S-Down><S-Down><S-Down><S-Down><S-Home><C-x><Enter><C-PgDn><End><Enter><C-v>",
         "Scene Heading:EXT. STREET - DAY / Action:Cars pass. / Scene Heading:INT. KITCHEN - NIGHT / "
         "Action:Rain hits the window. / Character Name:MARY / Dialogue:You came back."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario world;
        gSettings.NameCompletion = false;
        StartWith(Screenplay);
        world.Play(c.keys);
        EXPECT_EQ(TrimmedListing(world), c.listing);
    }
}

// End leaves a blank after the text in the edit buffer; the part a paste splits off takes the
// text as committed, without it.
TEST(Clipboard, ThePartAPasteSplitsOffHoldsItsTextWithoutTrailingBlanks)
{
    Scenario world;
    gSettings.NameCompletion = false;
    StartWith(Screenplay);
    world.Play("<Down><C-Right><C-Right><S-Down><S-Down><S-Down><S-Home><C-x><Enter><C-PgDn><End><Left><Left><Left><C-v>");
    ASSERT_FALSE(world.Elements().empty());
    EXPECT_EQ(world.Elements().back(), "Action\t18\tss.");
}

TEST(Clipboard, CopyOffersThePlainTextToTheTerminalsClipboard)
{
    Scenario world;
    StartWith(Screenplay);
    world.Play("<Down><Down><Home><S-Down><S-Down><S-Home><F7><Down><Enter>");
    EXPECT_EQ(world.Host().OfferedText, "MARY\nYou came back.\n");
}

TEST(Clipboard, PasteAndCutAreUndoneAsOneStepEach)
{
    const Case cases[] = {
        {"cut a speech", "<Down><Down><Home><S-Down><S-Down><S-Home><C-x><Enter>", ""},
        {"paste it at the end", "<Down><Down><Home><S-Down><S-Down><S-Home><C-x><Enter><C-PgDn><End><Enter><C-v>", ""},
        {"cut across a speech from inside an action",
         "<Down><C-Right><C-Right><S-Down><S-Down><S-Down><S-Down><S-Home><S-C-Right><C-x><Enter>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario world;
        StartWith(Screenplay);
        UndoRoundTrip r = PlayUndoRoundTrip(world, c.keys, 6);
        ASSERT_TRUE(r.SameScript);
        EXPECT_NE(r.Edited.File, r.Original.File);
        EXPECT_EQ(r.Undone.File, r.Original.File);
        EXPECT_EQ(r.Redone.File, r.Edited.File);
    }
}

// A paste that makes a text longer than an element holds: the text goes on in another element of
// the same type, and every character is kept.
TEST(Clipboard, APasteNearTheLengthLimitIsSplitAndLosesNothing)
{
    Scenario world;
    std::string longText = Words(2390, 'a');
    StartWith({{Type::Action, longText.c_str()}, {Type::Action, "Twenty more letters b"}});
    // "Twenty more letters " copied, then pasted at the end of the long text.
    world.Play("<C-PgDn><Home><S-C-Right><S-C-Right><S-C-Right><F7><Down><Enter><Home><Left><C-v>");
    std::vector<std::string> elements = world.Elements();
    ASSERT_EQ(elements.size(), 3u) << Listing(world);
    auto textOf = [&](size_t i) {
        std::string text = elements[i].substr(elements[i].rfind('\t') + 1);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    };
    EXPECT_LE(textOf(0).size(), MaxElementText);
    EXPECT_LE(textOf(1).size(), MaxElementText);
    EXPECT_EQ(textOf(0) + " " + textOf(1), longText + "Twenty more letters");
    EXPECT_EQ(textOf(2), "Twenty more letters b");
}

} // namespace
} // namespace qm::test
