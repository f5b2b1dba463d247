// FDX: the script written as FDX reads back as the same script; FDX files of other programs
// read into the elements their paragraphs give; bad files are refused with the line.
#include <gtest/gtest.h>

#include "interchange/exchange_fixture.h"
#include "interchange/fdx.h"
#include "model/title_page.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

using test::ElementFields;
using test::ScriptElements;

// The open script, gTitlePage, gSettings and SceneNumberBase are globals that every test in the
// process shares, so each test begins from a reset state and not from what the test before it
// installed.
class Fdx : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
};

// The checks are EXPECT and not ASSERT because gtest's ASSERT macros return without a value, which
// a function returning a script cannot do. After a failed import the function therefore still goes
// on to the install. The returned script is for the counts a test reads afterwards, such as
// OtherParts.
ImportedScript Import(const std::string& text)
{
    ImportedScript script;
    ImportFault fault;
    EXPECT_TRUE(ImportFdx(text, script, fault)) << fault.Line << ": " << fault.What;
    std::string what;
    EXPECT_TRUE(InstallImportedScript(script, what)) << what;
    return script;
}

std::string Document(const std::string& paragraphs, const std::string& rest = "")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
           "<FinalDraft DocumentType=\"Script\" Template=\"No\" Version=\"5\">\n<Content>\n" +
           paragraphs + "</Content>\n" + rest + "</FinalDraft>\n";
}

// The text goes in as it is, so a caller writes & and < as entities. Attributes must begin with a
// blank, since they follow the closing quote of Type directly.
std::string Para(const std::string& type, const std::string& text, const std::string& attributes = "")
{
    return "<Paragraph Type=\"" + type + "\"" + attributes + "><Text>" + text + "</Text></Paragraph>\n";
}

TEST_F(Fdx, AScriptWrittenAsFdxReadsBackTheSame)
{
    test::BuildEveryElementScript();
    // Elements, dual marks and title page are taken as values here, because the reset further down
    // clears the globals they come from.
    std::vector<ElementFields> before = ScriptElements();
    std::vector<bool> dual = test::DualMarks();
    TitlePage page = gTitlePage;
    std::string fdx = ExportFdx();
    const std::string skeleton = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
                                 "<FinalDraft DocumentType=\"Script\" Template=\"No\" Version=\"5\">\n";
    EXPECT_EQ(fdx.substr(0, skeleton.size()), skeleton);

    // Without this reset the comparisons below could pass on what is left of the built script,
    // even if the import had read nothing.
    ResetAllState();
    ImportedScript imported = Import(fdx);
    EXPECT_EQ(ScriptElements(), before) << fdx;
    EXPECT_EQ(test::DualMarks(), dual);
    EXPECT_EQ(gTitlePage, page);
    EXPECT_TRUE(gSettings.ScenesLocked);
    EXPECT_EQ(SceneNumberBase, 100);
    EXPECT_EQ(imported.OtherParts, 0u) << "the element settings are the program's own";
    // A second export compares everything the writer puts in the file, so it also catches a loss
    // that the fields compared above do not show.
    EXPECT_EQ(ExportFdx(), fdx);
}

// An element as the import cases compare it. The default Suffix of 18 is that of a name without
// extension or mark, so the tables give one only where it differs: 0 for "ANN (V.O.)", 19 for "BOB
// (CONT'D)" and for the parenthetical under it.
struct Para2 {
    ElementType Type;
    std::string Text;
    uint8_t Suffix = 18;
    bool operator==(const Para2&) const = default;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Para2.
// Suffix is cast to int because a uint8_t would be printed as a character.
void PrintTo(const Para2& p, std::ostream* os) { *os << ElementTypeName(p.Type) << " " << int(p.Suffix) << " \"" << p.Text << "\""; }

std::vector<Para2> Paras()
{
    std::vector<Para2> out;
    for (const ElementFields& e : ScriptElements())
        out.push_back({e.Type, e.Text, e.Suffix});
    return out;
}

// The paragraph types and attributes of Final Draft's files, in fixtures of our own.
TEST_F(Fdx, ImportReadsEachParagraphAsItsElement)
{
    // The stored text can differ from the file's: "(softly)" loses its brackets, "ACT TWO" of a
    // New Act is kept as "ACT" while an End of Act keeps its words, an empty paragraph becomes one
    // blank, and StartsNewPage puts a ForcedPageBreak element before its paragraph.
    const struct {
        const char* name;
        std::string paragraphs;
        // In the runs case \xF3 and \xF2 enclose bold, \xF7 and \xF0 italic, \xF4 and \xF5
        // underline; AllCaps leaves "under" as it is, and two revised runs in a row give a single
        // "*". The literals are split after a code such as \xF3 because the b of "bold" would be
        // read as another hex digit.
        std::vector<Para2> expected;
    } cases[] = {
        {"the screenplay types",
         Para("Scene Heading", "INT. HOUSE - DAY") + Para("Action", "He waits.") + Para("Character", "ANN (V.O.)") +
             Para("Parenthetical", "(softly)") + Para("Dialogue", "Hi.") + Para("Transition", "CUT TO:") +
             Para("Shot", "ANGLE ON ANN") + Para("New Act", "ACT TWO") + Para("End of Act", "END OF ACT TWO"),
         {{Type::SceneHeading, "INT. HOUSE - DAY"}, {Type::Action, "He waits."}, {Type::CharacterName, "ANN", 0},
          {Type::Parenthetical, "softly"}, {Type::Dialogue, "Hi."}, {Type::Transition, "CUT TO:"},
          {Type::Shot, "ANGLE ON ANN"}, {Type::NewAct, "ACT"}, {Type::EndOfAct, "END OF ACT TWO"}}},
        {"the other types come to the nearest",
         Para("General", "Some text.") + Para("Cast List", "ANN, a writer") + Para("Lyrics", "La la.") +
             Para("Action", "THE END", " Alignment=\"Center\""),
         {{Type::Action, "Some text."}, {Type::Action, "ANN, a writer"}, {Type::Dialogue, "La la."}, {Type::Title, "THE END"}}},
        {"styles and revisions of the runs",
         "<Paragraph Type=\"Action\"><Text>A </Text><Text Style=\"Bold\">bold</Text><Text> and </Text>"
         "<Text Style=\"Bold+Italic\">both</Text><Text Style=\"Underline+AllCaps\">under</Text>"
         "<Text RevisionID=\"1\"> new</Text><Text RevisionID=\"1\" Style=\"Italic\"> words</Text></Paragraph>\n",
         {{Type::Action, "A \xF3" "bold\xF2" " and \xF3\xF7" "both\xF0\xF2\xF4" "under\xF5" "* new\xF7 words\xF0"}}},
        {"a new page and an empty paragraph",
         Para("Action", "One.") + Para("Action", "Two.", " StartsNewPage=\"Yes\"") +
             "<Paragraph Type=\"Action\"></Paragraph>\n",
         {{Type::Action, "One."}, {Type::ForcedPageBreak, " "}, {Type::Action, "Two."}, {Type::Action, " "}}},
        {"the continuation mark and parenthetical",
         Para("Character", "BOB (CONT'D)") + Para("Parenthetical", "(CONT'D)") + Para("Dialogue", "Again."),
         {{Type::CharacterName, "BOB", 19}, {Type::Parenthetical, "CONT'D", 19}, {Type::Dialogue, "Again."}}},
        {"entities, tabs and curly quotes",
         Para("Action", "Tom &amp; Jerry\t\xE2\x80\x9Cwait\xE2\x80\x9D &lt;here&gt;"),
         {{Type::Action, "Tom & Jerry \"wait\" <here>"}}},
    };
    for (const auto& c : cases) {
        // SetUp runs once for the whole table, so each case needs its own reset.
        ResetAllState();
        Import(Document(c.paragraphs));
        EXPECT_EQ(Paras(), c.expected) << c.name;
    }
}

TEST_F(Fdx, DualDialogueMarksTheSecondNameAndSceneNumbersLock)
{
    Import(Document(Para("Scene Heading", "INT. A - DAY", " Number=\"4\"") +
                    "<Paragraph><DualDialogue>" + Para("Character", "ANN") + Para("Dialogue", "Left.") +
                    Para("Character", "BEN") + Para("Dialogue", "Right.") + "</DualDialogue></Paragraph>\n" +
                    Para("Scene Heading", "INT. B - DAY", " Number=\"4A\"")));
    std::vector<bool> dual = test::DualMarks();
    // The six elements are heading, ANN, her line, BEN, his line, heading. Only BEN, at index 3,
    // has the mark, and the paragraph around <DualDialogue> gives no element of its own.
    EXPECT_EQ(dual, (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_EQ(ScriptElements()[5].Type, Type::LockedScene);
    EXPECT_TRUE(gSettings.ScenesLocked);
    // The base is one less than the number of the first scene, so Number="4" gives 3. The lettered
    // 4A is a LockedScene and takes no number of its own.
    EXPECT_EQ(SceneNumberBase, 3);
}

TEST_F(Fdx, ATitlePageOfAnotherProgramFillsTheFieldsByPlaceAndAlignment)
{
    // These paragraphs have no Type, so the alignment and the order of the lines are what sorts
    // them. The empty ones separate the groups and reach no field: Contact gets two lines out of
    // three.
    auto line = [](const char* align, const char* text) {
        return std::string("<Paragraph Alignment=\"") + align + "\"><Text>" + text + "</Text></Paragraph>\n";
    };
    std::string page = "<TitlePage><Content>" + line("Center", "BIG FISH") + line("Center", "") +
                       line("Center", "Written by") + line("Center", "") + line("Center", "John August") +
                       line("Center", "") + line("Center", "Based on the novel by Daniel Wallace") +
                       line("Left", "") + line("Left", "Agency") + line("Left", "Los Angeles") +
                       line("Right", "Final Draft") + "</Content></TitlePage>\n";
    Import(Document(Para("Action", "x"), page));
    EXPECT_EQ(gTitlePage.Title, TitleLines{"BIG FISH"});
    EXPECT_EQ(gTitlePage.Credit, TitleLines{"Written by"});
    EXPECT_EQ(gTitlePage.Authors, TitleLines{"John August"});
    EXPECT_EQ(gTitlePage.Source, TitleLines{"Based on the novel by Daniel Wallace"});
    EXPECT_EQ(gTitlePage.Contact, (TitleLines{"Agency", "Los Angeles"}));
    // The right-hand line goes to DraftDate although its text is no date.
    EXPECT_EQ(gTitlePage.DraftDate, TitleLines{"Final Draft"});
}

TEST_F(Fdx, BadFilesAreRefusedWithTheLine)
{
    const struct {
        const char* name;
        std::string file;
        uint32_t line;
        const char* fault;
    } cases[] = {
        {"not XML", "<?xml version=\"1.0\"?>\n<FinalDraft>\n<Content>\n<Paragraph Type=\"Action\">\n</Content>\n", 5,
         "not well-formed XML"},
        {"not Final Draft", "<?xml version=\"1.0\"?>\n\n<html><body/></html>\n", 3, "not a Final Draft file"},
        {"no content", "<FinalDraft DocumentType=\"Script\">\n<TitlePage/>\n</FinalDraft>\n", 1, "no <Content>"},
        {"not text", Document(Para("Action", "a \x81 b")), 4, "neither UTF-8 nor Windows-1252"},
        {"empty", "", 1, "not well-formed XML"},
    };
    for (const auto& c : cases) {
        // A new script and fault for each case keep the line of an earlier refusal from passing as
        // this one's. Nothing is installed, so the state needs no reset.
        ImportedScript script;
        ImportFault fault;
        EXPECT_FALSE(ImportFdx(c.file, script, fault)) << c.name;
        EXPECT_EQ(fault.Line, c.line) << c.name << ": " << fault.What;
        EXPECT_NE(fault.What.find(c.fault), std::string::npos) << c.name << ": " << fault.What;
    }
}

} // namespace
} // namespace qm
