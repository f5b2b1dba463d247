// Saving a paginated script writes exactly the writer's script: the same bytes as saving it with
// the automatic breaks taken out, and loading the file and paginating it gives the same pages.
#include <gtest/gtest.h>

#include "script_generator.h"
#include "features/script_file.h"
#include "pagination/pagination_fixture.h"
#include "model/format_codes.h"
#include "pagination/repagination.h"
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

} // namespace
} // namespace qm
