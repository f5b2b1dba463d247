// Mutated Fountain and FDX files through the importers: every file is either refused with a
// fault or becomes a script whose model holds together and that writes out in every format.
// 200 mutants of each kind run with the tests, within a few seconds; QM_FUZZ_RUNS=N runs N and
// QM_FUZZ_SEED=S starts from seed S. A failure names the seed and the mutant's bytes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

#include "interchange/exchange_fixture.h"
#include "interchange/fdx.h"
#include "interchange/fountain.h"
#include "pagination/invariants.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

// Pieces of both formats' syntax, so that mutants reach the readers' decisions and not only
// their refusals.
const std::string Tokens[] = {
    "\n", "\n\n", "  \n", "\t", "[[", "]]", "[[Quillmark: Shot]]", "[[Quillmark: Nonsense]]", "/*", "*/", "*", "**",
    "***", "_", "\\*", "^", "@", "!", ".", ">", "<", "~", "#", "## ", "= ", "===", "INT. ", "EXT ", "CUT TO:", "(",
    ")", "(CONT'D)", "(V.O.)", "Title: ", "Draft date: ", "    ", "#12A#", "#", "\r\n", "\xE2\x80\x9C", "\xE2\x80",
    "\xFF", "\x81", "\xC3", std::string(2500, 'x'), "<Paragraph Type=\"Character\">", "</Paragraph>",
    "<Text Style=\"Bold+Italic\">", "<Text RevisionID=\"2\">", "</Text>", "<DualDialogue>", "</DualDialogue>",
    " StartsNewPage=\"Yes\"", " Number=\"7B\"", " SpaceBefore=\"999\"", " QuillmarkType=\"Locked Page Break2\"",
    " QuillmarkField=\"contact\"", " QuillmarkEntry=\"x\"", "&amp;", "&#0;", "&#x1F;", "<![CDATA[", "]]>", "<!--",
};

std::string Mutant(std::string text, std::mt19937& rng)
{
    int mutations = 1 + int(rng() % 6);
    for (int m = 0; m < mutations; ++m) {
        size_t at = text.empty() ? 0 : rng() % (text.size() + 1);
        switch (rng() % 5) {
        case 0:  // a byte changed
            if (!text.empty())
                text[at % text.size()] = static_cast<char>(rng() % 256);
            break;
        case 1:  // a piece of syntax put in
            text.insert(at, Tokens[rng() % (sizeof Tokens / sizeof Tokens[0])]);
            break;
        case 2: {  // a stretch taken out
            size_t n = rng() % 64;
            text.erase(at, n);
            break;
        }
        case 3: {  // a stretch repeated
            size_t n = rng() % 200;
            std::string copy = text.substr(at, n);
            text.insert(at, copy);
            break;
        }
        default:  // cut short
            text.resize(at);
            break;
        }
    }
    return text;
}

std::string Printable(const std::string& bytes)
{
    std::string out;
    for (unsigned char c : bytes) {
        if (c == '\n' || (c >= 0x20 && c < 0x7F)) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

unsigned FromEnvironment(const char* name, unsigned otherwise)
{
    const char* value = std::getenv(name);
    return value ? unsigned(std::strtoul(value, nullptr, 10)) : otherwise;
}

using Importer = bool (*)(std::string_view, ImportedScript&, ImportFault&);

void Fuzz(Importer import, const std::string& seedText, const char* kind)
{
    unsigned runs = FromEnvironment("QM_FUZZ_RUNS", 200);
    unsigned seed = FromEnvironment("QM_FUZZ_SEED", 1);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(FromEnvironment("QM_FUZZ_SECONDS", 4));
    std::mt19937 rng(seed);
    unsigned imported = 0;
    for (unsigned run = 0; run < runs && std::chrono::steady_clock::now() < deadline; ++run) {
        std::string mutant = Mutant(seedText, rng);
        ImportedScript script;
        ImportFault fault;
        if (!import(mutant, script, fault)) {
            ASSERT_FALSE(fault.What.empty()) << kind << " mutant " << run << " refused without a reason";
            continue;
        }
        std::string what;
        ASSERT_TRUE(InstallImportedScript(script, what)) << what;
        PString<255> broken = CheckScriptInvariants();
        ASSERT_TRUE(broken.Empty()) << kind << " seed " << seed << " mutant " << run << ": " << broken.View() << "\n"
                                    << Printable(mutant);
        std::string fountain = ExportFountain();
        ExportFdx();
        ImportedScript again;
        ASSERT_TRUE(ImportFountain(fountain, again, fault)) << "the program's own Fountain is refused: " << fault.What;
        ++imported;
    }
    EXPECT_GT(imported, 0u) << "no mutant was imported: the seed does not reach the reader";
}

class ImportFuzz : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        test::BuildEveryElementScript();
    }
};

TEST_F(ImportFuzz, MutatedFountainNeverBreaksTheModel) { Fuzz(ImportFountain, ExportFountain(), "Fountain"); }

TEST_F(ImportFuzz, MutatedFdxNeverBreaksTheModel) { Fuzz(ImportFdx, ExportFdx(), "FDX"); }

} // namespace
} // namespace qm
