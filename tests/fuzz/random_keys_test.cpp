// Random key strings through the real command cycle: typing, Enter and Tab, the cursor keys and
// the deleting keys over a small screenplay, with the model checked after every command. 150
// strings run with the tests; QM_FUZZ_RUNS=N runs N, QM_FUZZ_SEED=S starts from seed S.
// A failure names the seed and the key string, which replays it as `quillmark --play`.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "editing/dispatcher.h"
#include "editing/editing_fixture.h"
#include "model/element.h"

namespace qm {
namespace {

using test::Scenario;

// The keys a writer presses while writing and revising, weighted towards the ones that change
// the shape of the script.
const char* const Keys[] = {
    "a", "b", "x", "M", " ", " ", ".", "(", ")", "?", "*",
    "<Enter>", "<Enter>", "<Tab>", "<Tab>", "<C-Enter>", "<S-Enter>",
    "<BS>", "<BS>", "<BS>", "<Del>", "<Del>", "<C-BS>", "<C-End>",
    "<Left>", "<Right>", "<Up>", "<Down>", "<Home>", "<End>", "<C-Left>", "<C-Right>",
    "<Ins>", "<F9>", "<F6>", "<C-_>", "<Pause>",
};

const std::initializer_list<test::ScriptPara> StartingScript = {
    {Type::SceneHeading, "INT. KITCHEN - NIGHT"},
    {Type::Action, "Rain hits the window. A kettle whistles."},
    {Type::CharacterName, "MARY"},
    {Type::Dialogue, "You came back."},
    {Type::Parenthetical, "(beat)"},
    {Type::Dialogue, "Why now?"},
    {Type::PageBreak, ""},
    {Type::Transition, "CUT TO:"},
};

unsigned long EnvNumber(const char* name, unsigned long fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtoul(value, nullptr, 10) : fallback;
}

std::string RandomKeys(std::mt19937& random, int count)
{
    std::uniform_int_distribution<size_t> pick(0, std::size(Keys) - 1);
    std::string keys;
    for (int i = 0; i < count; ++i)
        keys += Keys[pick(random)];
    return keys;
}

std::string FirstBreak;  // the first broken invariant seen in the current run

long Commands = 0;  // commands checked in the current run

void CheckAfterCommand()
{
    ++Commands;
    if (!FirstBreak.empty())
        return;
    std::string broken = test::ModelCheck();
    if (!broken.empty())
        FirstBreak = broken;
}

TEST(RandomKeys, NoKeyStringBreaksTheScriptModel)
{
    const unsigned long runs = EnvNumber("QM_FUZZ_RUNS", 150);
    const unsigned long seed = EnvNumber("QM_FUZZ_SEED", 20261221);
    long commands = 0;
    for (unsigned long run = 0; run < runs; ++run) {
        std::mt19937 random(static_cast<std::mt19937::result_type>(seed + run));
        std::string keys = RandomKeys(random, 60);
        Scenario world;
        test::StartWith(StartingScript);
        FirstBreak.clear();
        Commands = 0;
        AfterEachCommand = CheckAfterCommand;
        world.Play(keys);
        AfterEachCommand = nullptr;
        commands += Commands;
        ASSERT_EQ(FirstBreak, "") << "seed " << seed + run << ", keys " << keys;
    }
    EXPECT_GT(commands, static_cast<long>(runs) * 30) << "the keys reached the command cycle";
}

} // namespace
} // namespace qm
