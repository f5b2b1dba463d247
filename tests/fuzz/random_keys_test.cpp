// Random key strings through the real command cycle, as a writer might press them: ordinary
// typing, the words that recognition acts on, the element keys, the lists and questions they open
// with their answers, pauses that let the hesitation offers appear, the cursor keys, the deleting
// keys, block marking, and undo and redo. The script model is checked after every command and at
// the end; undoing every step of a run must give the script back as it was before the run. At the
// end of a run the pages the editor shows must be those a fresh pagination gives, and the script
// saved and opened again must be paginated the same.
// 60 strings of 80 pieces (20 of 200 for the pages) run with the tests; QM_FUZZ_RUNS=N runs N,
// QM_FUZZ_LENGTH=L makes them L pieces long, QM_FUZZ_SEED=S starts from seed S, and
// QM_FUZZ_KEYS=K plays the key string K in place of the drawn one (to narrow a failure down).
// A failure names the seed, the options and the key string, which replays as `quillmark --play`.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "display/repagination.h"
#include "editing/dispatcher.h"
#include "editing/editing_fixture.h"
#include "files/script_file.h"
#include "model/element.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "pagination/group_numbers.h"
#include "pagination/layout_groups.h"
#include "support/undo_round_trip.h"

namespace qm {
namespace {

using test::Scenario;

struct Piece {
    const char* keys;
    int weight;
};

// Weighted towards typing and the keys that change the shape of the script.
const Piece Pieces[] = {
    // typing
    {"a", 6}, {"b", 3}, {"K", 2}, {" ", 6}, {".", 2}, {"'", 1}, {"?", 1}, {"(", 3}, {")", 3}, {"*", 2},
    {"quietly", 1}, {"mary", 2}, {"john", 1}, {"O'Brien", 1},
    // words that recognition turns into elements
    {"INT. ", 2}, {"EXT. ", 1}, {" - NIGHT", 1}, {"ANGLE ON ", 1}, {"fade in:", 1}, {"FADE OUT", 1},
    {"CUT TO:", 1}, {"DISSOLVE TO:", 1}, {"NEWACT", 1}, {"ACTINFO", 1}, {"end of act", 1},
    {"NEWSCENE", 1}, {"prologue", 1}, {"TEASER", 1},
    // the element keys
    {"<Enter>", 8}, {"<Tab>", 4}, {"<C-Enter>", 2}, {"<S-Enter>", 1}, {"<C-s>", 2}, {"<C-t>", 2},
    {"<C-c>", 2}, {"<C-o>", 1},
    // answers to the lists and questions they open, and time for the offers to appear
    {"y", 1}, {"n", 1}, {"<Esc>", 2}, {"<Down>", 3}, {"<PgDn>", 1}, {"v", 1}, {"<Pause:2>", 2},
    // the cursor keys
    {"<Left>", 3}, {"<Right>", 3}, {"<Up>", 3}, {"<Home>", 1}, {"<End>", 1}, {"<C-Left>", 1},
    {"<C-Right>", 1}, {"<PgUp>", 1}, {"<C-Home>", 1}, {"<C-PgDn>", 1},
    // the deleting keys
    {"<BS>", 6}, {"<Del>", 3}, {"<C-BS>", 1}, {"<C-End>", 1},
    // blocks, typeover and the page and format keys
    {"<S-Right>", 1}, {"<S-Down>", 1}, {"<Ins>", 1}, {"<F9>", 1}, {"<F6>", 1}, {"<C-_>", 1},
    // undo and redo
    {"<A-z>", 3}, {"<A-y>", 1},
};

const std::initializer_list<test::ScriptPara> Screenplay = {
    {Type::SceneHeading, "INT. KITCHEN - NIGHT"},
    {Type::Action, "Rain hits the window. A kettle whistles."},
    {Type::CharacterName, "MARY"},
    {Type::Dialogue, "You came back."},
    {Type::Parenthetical, "beat"},
    {Type::Dialogue, "Why now?"},
    {Type::PageBreak, " "},
    {Type::Transition, "CUT TO:"},
};

const std::initializer_list<test::ScriptPara> EmptyScript = {{Type::Action, ""}};

// The options that change what the element keys and typing do, drawn from the seed.
struct Options {
    bool smartFlow, nameCompletion, plainParens, dialogueAfterDialogue, continuedAfterName;
};

Options DrawOptions(std::mt19937& random)
{
    std::bernoulli_distribution mostly(0.75), half(0.5);
    return {mostly(random), mostly(random), mostly(random), half(random), half(random)};
}

void Apply(const Options& o)
{
    gSettings.SmartFlow = o.smartFlow;
    gSettings.NameCompletion = o.nameCompletion;
    gSettings.PlainParensInDialogue = o.plainParens;
    gSettings.DialogueAfterDialogue = o.dialogueAfterDialogue;
    gSettings.ContinuedAfterName = o.continuedAfterName;
}

std::string Describe(const Options& o)
{
    auto flag = [](const char* name, bool on) { return std::string(name) + (on ? "=on " : "=off "); };
    return flag("SmartFlow", o.smartFlow) + flag("NameCompletion", o.nameCompletion) +
           flag("PlainParensInDialogue", o.plainParens) + flag("DialogueAfterDialogue", o.dialogueAfterDialogue) +
           flag("ContinuedAfterName", o.continuedAfterName);
}

// The keys may reach the menus and save scripts under random names: the runs work in a directory
// of their own, removed afterwards.
class PrivateWorkingDirectory {
public:
    PrivateWorkingDirectory() : home(std::filesystem::current_path())
    {
        char pattern[] = "/tmp/qm-fuzz-XXXXXX";
        dir = mkdtemp(pattern);
        std::filesystem::current_path(dir);
    }
    ~PrivateWorkingDirectory()
    {
        std::filesystem::current_path(home);
        std::filesystem::remove_all(dir);
    }

private:
    std::filesystem::path home, dir;
};

unsigned long EnvNumber(const char* name, unsigned long fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtoul(value, nullptr, 10) : fallback;
}

// The keys that open a menu, a list or a question, which takes the keys after it until it is
// closed or answered.
bool OpensAList(const Piece& p)
{
    for (const char* keys : {"<Esc>", "<C-c>", "<C-t>", "<C-s>", "<C-o>", "<C-Home>", "fade in:"})
        if (std::string(p.keys) == keys)
            return true;
    return false;
}

std::string RandomKeys(std::mt19937& random, int count, bool withLists = true)
{
    std::vector<int> weights;
    for (const Piece& p : Pieces)
        weights.push_back(withLists || !OpensAList(p) ? p.weight : 0);
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    std::string keys;
    for (int i = 0; i < count; ++i)
        keys += Pieces[pick(random)].keys;
    return keys;
}

// One run drawn from its seed: the options, the script it starts from and its keys.
struct DrawnRun {
    Options options;
    bool fromEmpty;
    std::string keys;

    // Sets the options and the starting script up for a Scenario just made.
    void Start() const
    {
        Apply(options);
        test::StartWith(fromEmpty ? EmptyScript : Screenplay);
    }
    // What a failure says of the run, so that it can be played again.
    std::string Told(unsigned long seed) const
    {
        return "seed " + std::to_string(seed) + (fromEmpty ? ", empty script, " : ", screenplay, ") +
               Describe(options) + "\nkeys " + keys;
    }
};

DrawnRun DrawRun(unsigned long seed, int length, bool withLists = true)
{
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    DrawnRun r;
    r.options = DrawOptions(random);
    r.fromEmpty = random() % 4 == 0;
    r.keys = RandomKeys(random, length, withLists);
    if (const char* given = std::getenv("QM_FUZZ_KEYS"))
        r.keys = given;
    return r;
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
        FirstBreak = broken + " (after command " + std::to_string(Commands) + ")";
}

TEST(RandomKeys, NoKeyStringBreaksTheScriptModel)
{
    const unsigned long runs = EnvNumber("QM_FUZZ_RUNS", 60);
    const unsigned long seed = EnvNumber("QM_FUZZ_SEED", 20261221);
    const int length = static_cast<int>(EnvNumber("QM_FUZZ_LENGTH", 80));
    PrivateWorkingDirectory workHere;
    long commands = 0;
    for (unsigned long run = 0; run < runs; ++run) {
        const DrawnRun r = DrawRun(seed + run, length);
        Scenario world;
        r.Start();
        FirstBreak.clear();
        Commands = 0;
        AfterEachCommand = CheckAfterCommand;
        world.Play(r.keys);
        AfterEachCommand = nullptr;
        if (FirstBreak.empty())
            FirstBreak = test::ModelCheck();
        commands += Commands;
        ASSERT_EQ(FirstBreak, "") << r.Told(seed + run);
    }
    EXPECT_GT(commands, static_cast<long>(runs) * 30) << "the keys reached the command cycle";
}

// The pages of the script in memory: where each automatic break stands (at which element of the
// list, after an element of which type), with its code and page number.
std::string Pages()
{
    std::string pages;
    int index = 0;
    for (const Element* e = FirstElement; e; e = e->Next, ++index)
        if (e->Format.Type == Type::PageBreak && e->Prev)
            pages += "break " + std::to_string(e->NameSuffix) + " p" + std::to_string(GroupNumber(*e->Group)) +
                     " at element " + std::to_string(index) + ", after a " + ElementTypeName(e->Prev->Format.Type) +
                     "\n";
    return pages;
}

TEST(RandomKeys, AScriptOpenedAgainHasThePagesItHadWhenItWasSaved)
{
    const unsigned long runs = EnvNumber("QM_FUZZ_RUNS", 20);
    const unsigned long seed = EnvNumber("QM_FUZZ_SEED", 20261221);
    const int length = static_cast<int>(EnvNumber("QM_FUZZ_LENGTH", 200));
    PrivateWorkingDirectory workHere;
    for (unsigned long run = 0; run < runs; ++run) {
        const DrawnRun r = DrawRun(seed + run, length);
        Scenario world;
        r.Start();
        world.Play(r.keys);
        const std::string told = r.Told(seed + run);
        // The pages as the editor shows them, when it holds them up to date.
        bool upToDate = !PagesStale && !GroupsStale;
        std::string shown = Pages();
        std::string saved = WriteScriptText();
        RepaginateNow(false);
        std::string repaginated = Pages();
        if (upToDate) {
            EXPECT_EQ(shown, repaginated) << "the pages shown were stale\n" << told;
        }
        ScriptFault fault;
        if (!ReadScriptText(saved, fault)) {
            ADD_FAILURE() << "the saved script cannot be opened: line " << fault.Line << ": " << fault.What << "\n"
                          << told;
            continue;
        }
        RepaginateNow(false);
        EXPECT_EQ(Pages(), repaginated) << "the opened script is paginated differently\n" << told;
    }
}

// A script file without what the cycle works out again only for the element the cursor stands
// on, so that it depends on where the cursor has been: the continuation mark (CONT'D, MORE) of
// every character cue, taken out of its name-suffix code, and the left margin of act and scene
// information, which is centred for the number its group has when it is drawn there.
std::string WithoutCursorLayout(const std::string& file)
{
    static const char* const centred[] = {"act-info ", "scene-info ", "new-act ", "prologue ", "end-of-act ",
                                          "locked-scene-info "};
    std::string out;
    for (size_t from = 0; from < file.size();) {
        size_t end = file.find('\n', from);
        end = end == std::string::npos ? file.size() : end + 1;
        std::string line = file.substr(from, end - from);
        from = end;
        unsigned left, right, spacing, style, suffix;
        int text = 0;
        if (line.rfind("character ", 0) == 0 &&
            std::sscanf(line.c_str(), "character %u %u %u %u %u |%n", &left, &right, &spacing, &style, &suffix, &text) == 5 &&
            text > 0)
            line = "character " + std::to_string(left) + " " + std::to_string(right) + " " + std::to_string(spacing) + " " +
                   std::to_string(style) + " " + std::to_string(suffix - SuffixMark(uint8_t(suffix))) + " |" +
                   line.substr(size_t(text));
        for (const char* type : centred) {
            size_t typeLength = std::strlen(type), margin = line.find(' ', typeLength);
            if (line.rfind(type, 0) == 0 && margin != std::string::npos)
                line = std::string(type) + "*" + line.substr(margin);
        }
        out += line;
    }
    return out;
}

// The keys of a run, then as many undos as it takes: the script before the run comes back; then
// as many redos: the script as the run left it comes back, but for the cues' continuation marks
// and the centring of act and scene information, which the cycle works out again only where the
// redos leave the cursor. The runs leave out the keys that open menus and lists (which would take
// the undos as their own keys), names are typed without the list, and pauses bring up no offers.
// Runs that opened or started another script are not counted either: false for them.
bool RoundTripJudged(const DrawnRun& drawn, int undos, const std::string& where)
{
    Scenario world;
    drawn.Start();
    gSettings.NameCompletion = false;
    gSettings.OfferDelay = 60000;  // the offers a pause brings up are lists too
    // A marked block would refuse the undos: a cursor key ends it. The letter typed then
    // ends the run with a change, which leaves nothing undone to be redone past the run.
    test::UndoRoundTrip r = test::PlayUndoRoundTrip(world, drawn.keys + "<Left>x", undos);
    // A list or question some key brought up may still take the keys after it: such a run
    // cannot be judged, and most runs must be.
    if (!r.SameScript)
        return false;
    EXPECT_EQ(r.Undone.File, r.Original.File) << where;
    EXPECT_EQ(WithoutCursorLayout(r.Redone.File), WithoutCursorLayout(r.Edited.File)) << where;
    EXPECT_EQ(test::ModelCheck(), "") << where;
    return true;
}

TEST(RandomKeys, UndoingEveryStepGivesBackTheScriptBeforeTheKeysAndRedoingGivesBackTheRun)
{
    const unsigned long runs = EnvNumber("QM_FUZZ_RUNS", 40);
    const unsigned long seed = EnvNumber("QM_FUZZ_SEED", 20261222);
    const int length = static_cast<int>(EnvNumber("QM_FUZZ_LENGTH", 80));
    PrivateWorkingDirectory workHere;
    unsigned long checked = 0;
    for (unsigned long run = 0; run < runs; ++run) {
        const DrawnRun drawn = DrawRun(seed + run, length, false);
        checked += RoundTripJudged(drawn, 3 * length, drawn.Told(seed + run));
        if (testing::Test::HasFailure())
            return;
    }
    EXPECT_GE(checked, runs * 3 / 4);
}

// Runs that long random runs once found to break the round trip, narrowed down to the keys that
// did it.
TEST(RandomKeys, RunsThatOnceBrokeTheUndoRoundTripKeepIt)
{
    const struct {
        const char* name;
        Options options;
        const char* keys;
    } cases[] = {
        {"the cycle after an undo puts a CONT'D parenthetical in before the step it undid",
         {false, true, true, false, false},
         "<Ins><C-PgDn><Enter>b<Tab>K<Enter>EX<Left><C-Enter>y<C-Enter><Down>E TO:<Enter><C-PgDn><Left>"},
        {"a script left ending with two page breaks, then written on after the first",
         {true, false, true, false, false},
         "<C-PgDn><S-Enter><S-Enter><Del><C-Enter>"},
    };
    PrivateWorkingDirectory workHere;
    for (const auto& c : cases) {
        const DrawnRun drawn{c.options, false, c.keys};
        EXPECT_TRUE(RoundTripJudged(drawn, 60, c.name)) << c.name;
    }
}

} // namespace
} // namespace qm
