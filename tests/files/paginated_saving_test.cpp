// Saving a paginated script writes exactly the writer's script: the same bytes as saving it with
// the automatic breaks taken out, and loading the file and paginating it gives the same pages.
#include <gtest/gtest.h>

#include "display/repagination.h"
#include "script_generator.h"
#include "files/script_file.h"
#include "pagination/pagination_fixture.h"
#include "model/format_codes.h"
#include "model/text_strings.h"
#include "pagination/page_breaking.h"
#include "pagination/unpaginate.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

// Every element of the list with its format, suffix and text, automatic breaks included.
static std::vector<std::string> WholeList() { return test::PaginationTest::WritersScript(); }

static size_t CountOfBreakCode(uint8_t code)
{
    size_t n = 0;
    for (const Element* e = FirstElement; e; e = e->Next)
        n += e->Format.Type == Type::PageBreak && e->NameSuffix == code;
    return n;
}

struct GeneratedCase {
    uint32_t pages, seed;
    uint8_t speechSplitMode;
};

class PaginatedSaving : public ::testing::TestWithParam<GeneratedCase> {
protected:
    void SetUp() override { ResetAllState(); }
};

TEST_P(PaginatedSaving, WritesTheWritersScriptAndLoadsBackToTheSamePages)
{
    const GeneratedCase c = GetParam();
    gSettings.SpeechSplitMode = c.speechSplitMode;
    bench::GenerateScript(c.pages, c.seed);
    RepaginateNow(false);
    // The script exercises every kind of division the pages can end with.
    ASSERT_GT(CountOfBreakCode(18) + CountOfBreakCode(19) + CountOfBreakCode(16) + CountOfBreakCode(20), c.pages / 2);
    std::vector<std::string> paginated = WholeList();
    std::string saved = WriteScriptText();

    Unpaginate();
    EXPECT_EQ(WriteScriptText(), saved);

    ScriptFault fault;
    ASSERT_TRUE(ReadScriptText(saved, fault)) << fault.Line << ": " << fault.What;
    RepaginateNow(false);
    EXPECT_EQ(WholeList(), paginated);
}

INSTANTIATE_TEST_SUITE_P(Scripts, PaginatedSaving,
                         ::testing::Values(GeneratedCase{40, 7, 2}, GeneratedCase{40, 11, 1},
                                           GeneratedCase{25, 3, 3}, GeneratedCase{25, 5, 0}),
                         [](const auto& info) {
                             return "Pages" + std::to_string(info.param.pages) + "Seed" +
                                    std::to_string(info.param.seed) + "Mode" +
                                    std::to_string(info.param.speechSplitMode);
                         });

// Each script generated with speeches split between their elements has breaks of code 16,
// whose repeated names were once written as the writer's own.
TEST(PaginatedSavingCodes, GeneratedScriptsDivideSpeechesBetweenElements)
{
    ResetAllState();
    bench::GenerateScript(40, 7);
    RepaginateNow(false);
    EXPECT_GT(CountOfBreakCode(16), 0u);
    EXPECT_GT(CountOfBreakCode(19), 0u);
}

// Halves that the writer lengthened after the split may no longer fit one element together:
// they stay apart, in the file and in the script, and no character is lost.
TEST(PaginatedSavingLongHalves, HalvesTooLongToJoinStayApart)
{
    std::string words;
    while (words.size() < 1500)
        words += "Rain hammers the glass. ";
    const std::string filler = words.substr(0, 1000);
    struct Case {
        std::vector<test::Piece> pieces;
        ElementType divided;
    } cases[] = {
        {{{Type::Action, filler}, {Type::Action, words}}, Type::Action},
        {{{Type::Action, filler.substr(0, 600)}, {Type::CharacterName, "ANN"}, {Type::Dialogue, words.substr(0, 1100)},
          {Type::Action, "Silence."}},
         Type::Dialogue},
    };
    for (const auto& [pieces, divided] : cases) {
        ResetAllState();
        gSettings.LinesPerPage = 40;
        test::PaginationTest::Build(pieces);
        Paginate();
        // The writer types a long passage into every part of the divided paragraph.
        CommitEditLine();
        std::vector<std::string> parts;
        for (Element* e = FirstElement->Next; e; e = e->Next) {
            if (e->Format.Type != divided)
                continue;
            std::string longer = e->Text + std::string(1300, 'x');
            DisposeStr(e->Text);
            e->Text = AllocStr(longer.c_str());
            parts.push_back(longer);
        }
        LoadEditLine();
        ASSERT_GT(parts.size(), 1u) << "the paragraph was divided";
        std::string saved = WriteScriptText();

        Unpaginate();
        EXPECT_EQ(WriteScriptText(), saved);
        std::vector<std::string> kept;
        CommitEditLine();
        for (const Element* e = FirstElement->Next; e; e = e->Next) {
            EXPECT_NE(e->Format.Type, Type::PageBreak);
            if (e->Format.Type == divided)
                kept.push_back(e->Text);
        }
        LoadEditLine();
        EXPECT_EQ(kept, parts);

        ScriptFault fault;
        ASSERT_TRUE(ReadScriptText(saved, fault)) << fault.Line << ": " << fault.What;
        EXPECT_EQ(WriteScriptText(), saved);
    }
}

} // namespace
} // namespace qm
