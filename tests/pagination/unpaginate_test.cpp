// Taking the automatic breaks out: how parts are joined, what the writer changed since is left
// alone, and which of the writer's breaks stay.
#include "model/text_strings.h"
#include "pagination_fixture.h"

namespace qm::test {
namespace {

constexpr ElementType A = Type::Action, H = Type::SceneHeading, N = Type::CharacterName, D = Type::Dialogue,
                      Brk = Type::PageBreak, F = Type::ForcedPageBreak;

// A break that records no split of its own (made elsewhere than by this pass) joins the parts
// with two spaces after a sentence end and one after anything else; the cursor in the second part
// keeps its character.
TEST_F(PaginationTest, JoinWithoutRecordFollowsTheSentenceRule)
{
    struct Case {
        const char* first;
        const char* second;
        const char* joined;
    };
    const Case cases[] = {
        {"Why?", "No.", "Why?  No."},
        {"Stop!", "Now.", "Stop!  Now."},
        {"He said.", "Then.", "He said.  Then."},
        {"and then", "the rest", "and then the rest"},
    };
    for (const Case& c : cases) {
        Build({{A, "FADE IN:"}, {A, c.first}, {Brk, " ", BreakCode::TextSplit}, {A, c.second}});
        CursorPos = 1;  // on the second character of the second part
        char atCursor = EditLine[1];
        Unpaginate();
        EXPECT_EQ(Layout(), (std::vector<std::string>{"A1", "A1"})) << c.first;
        EXPECT_STREQ(EditLine, c.joined);
        EXPECT_EQ(EditLine[CursorPos], atCursor) << c.first;
        ExpectSound("Unpaginate");
    }
}

TEST_F(PaginationTest, EditedRepeatedNameStaysAndItsSpeechIsNotJoined)
{
    Build({{A, LinesOfText(3)}, {N, "ANNA"}, {D, LinesOfText(6, {3})}, {A, LinesOfText(1)}});
    Paginate();
    ASSERT_EQ(Layout(), (std::vector<std::string>{"A3", "N1", "D3", "=19 p2", "N1(20)", "D3", "A1"}));
    Element* repeated = FirstElement->Next->Next->Next->Next;
    GoTo(repeated);
    TextCopy(EditLine, "BEN");
    Unpaginate();
    // No longer the same speaker, the name has lost its MORE mark too.
    EXPECT_EQ(Layout(), (std::vector<std::string>{"A3", "N1", "D3", "N1", "D3", "A1"}));
    ExpectSound("Unpaginate");
}

TEST_F(PaginationTest, WritersBreaksStayExceptOneThatEndsTheScript)
{
    Build({{A, "One."}, {F, " "}, {A, "Two."}, {F, " "}});
    GoTo(FirstElement);
    Unpaginate();
    std::vector<ElementType> types;
    for (const Element* e = FirstElement; e; e = e->Next)
        types.push_back(e->Format.Type);
    EXPECT_EQ(types, (std::vector<ElementType>{A, F, A}));
    ExpectSound("Unpaginate");
}

// Headings given one blank line at the top of a page get their format's blank lines back, the
// script's first heading as well, so that the writer's script is what it was before.
TEST_F(PaginationTest, HeadingsGetTheirBlankLinesBack)
{
    gSettings.ActionSplitMode = 0;
    Build({{H, "INT. ONE"}, {A, LinesOfText(4)}, {A, LinesOfText(1)}, {H, "INT. TWO"}, {A, LinesOfText(6)},
           {H, "INT. THREE"}, {A, LinesOfText(6)}});
    Paginate();
    EXPECT_EQ(Layout(), (std::vector<std::string>{"H1b1", "A4", "A1", "=18 p2", "H1b1", "A6", "=18 p3", "H1b1",
                                                  "A6"}));
    Unpaginate();
    EXPECT_EQ(Layout(), (std::vector<std::string>{"H1b2", "A4", "A1", "H1b2", "A6", "H1b2", "A6"}));
}

} // namespace
} // namespace qm::test
