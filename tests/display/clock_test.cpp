// The clock on the status line, the timed save and the idle routine.
#include "display_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "model/editor_state.h"
#include "platform/host.h"
#include "support/private_dir.h"

namespace qm::test {
namespace {

// A host whose time of day the test sets.
class ClockHost : public Host {
public:
    // Milliseconds since midnight. Poll and Delay do not advance it, so time stands still between
    // calls of Set and a tick can be checked to the second.
    uint32_t Now = 0;
    void Poll(uint32_t) override {}
    uint32_t MillisecondsOfDay() override { return Now; }
    void Delay(uint32_t) override {}
    void SoundOn(uint16_t) override {}
    void SoundOff() override {}
    void Restore() override {}
    void Set(int hour, int minute, int second = 0) { Now = ((hour * 60u + minute) * 60u + second) * 1000u; }
};

class Clock : public DisplayTest {
protected:
    void SetUp() override
    {
        // The base class sets up first, so that the host chosen here is the one in force when the
        // test starts.
        DisplayTest::SetUp();
        CurrentHost = &host;
        DocumentState = 0;
        // A timed save of an unnamed script lands in the work directory: keep it out of the way.
        workDirectory = scratch.Path();
        WorkDirectory = std::string_view(workDirectory.native());
    }
    void TearDown() override
    {
        // The host is a member of the fixture and goes with it, so the global pointer must not
        // keep its address.
        CurrentHost = nullptr;
    }
    test::PrivateDir scratch{"qm-clock"};
    std::filesystem::path workDirectory;
    static std::string Cells(int column, int row, int count)
    {
        std::string s;
        for (int c = column; c < column + count; ++c)
            s += static_cast<char>(VideoMemory[row - 1][c - 1].Char);
        return s;
    }
    static void Fill(int row)
    {
        // A row of '#' in attribute 7 shows afterwards whether the clock was drawn over it.
        for (int c = 0; c < ScreenColumns; ++c)
            VideoMemory[row - 1][c] = {'#', 7};
    }
    ClockHost host;
};

// Hours 0 and 12 both read 12, and a one-digit hour gets a leading blank. The text is thus 10
// characters at every hour and covers whatever time stood there before.
TEST_F(Clock, TextOnTheTwelveHourDial)
{
    struct Case {
        uint16_t hour, minute;
        const char* text;
    } cases[] = {{13, 7, " 1:07 pm  "}, {22, 30, "10:30 pm  "}, {12, 0, "12:00 pm  "}, {0, 0, "12:00 am  "},
                 {9, 15, " 9:15 am  "}, {0, 5, "12:05 am  "}, {11, 59, "11:59 am  "}, {23, 59, "11:59 pm  "}};
    for (const Case& c : cases) {
        PString<10> text = ClockText(c.hour, c.minute);
        EXPECT_EQ(text, c.text) << c.hour << ":" << c.minute;
        EXPECT_EQ(text.Len, 10);
    }
}

TEST_F(Clock, DrawnOnTheTopRowOrTheBottomRowDuringSpellCheck)
{
    struct Case {
        bool shown, spell;
        int column, row;
    } cases[] = {{true, false, 43, 1}, {true, true, 28, 24}, {false, false, 43, 1}, {false, true, 28, 24}};
    for (const Case& c : cases) {
        gSettings.ClockShown = c.shown;
        SpellCheckMode = c.spell;
        LastClockTime = 0;
        host.Set(13, 7);
        Fill(c.row);
        // A day ends at second 86399, so a deadline of 90000 keeps the timed save and the idle
        // routine out of this tick.
        SaveDue = IdleDue = 90000;
        ClockTick();
        EXPECT_EQ(Cells(c.column, c.row, 10), c.shown ? " 1:07 pm  " : "##########");
        EXPECT_EQ(AttrAt(c.column, c.row), c.shown ? (ScreenColours.FrameBg << 4 | ScreenColours.TitleFg) : 7);
    }
}

TEST_F(Clock, RedrawnOncePerMinuteWhenNotAsked)
{
    ClockRedraw = false;
    SaveDue = IdleDue = 90000;
    host.Set(10, 0, 5);
    ClockTick();
    // The first tick has drawn 10:00, so wiping the row shows whether the later ticks draw again.
    // The next two come 54 seconds later, within the same minute, and at the turn to 10:01.
    Fill(1);
    host.Set(10, 0, 59);
    ClockTick();
    EXPECT_EQ(Cells(43, 1, 10), "##########") << "same minute";
    host.Set(10, 1, 0);
    ClockTick();
    EXPECT_EQ(Cells(43, 1, 10), "10:01 am  ");
    Fill(1);
    ClockRedraw = true;
    ClockTick();
    EXPECT_EQ(Cells(43, 1, 10), "10:01 am  ") << "drawn at every tick when asked";
}

// SecondsNow moves the deadlines itself, as a side effect of being asked the time. Within the hour
// after midnight those above 80000 are taken as yesterday's and lose 86399: 86000 becomes -399,
// which has already passed at 0:30, while 80000 stays.
TEST_F(Clock, DeadlinesCarryOverMidnight)
{
    struct Case {
        int32_t due, after;
    } cases[] = {{86000, 86000 - 86399}, {80001, 80001 - 86399}, {80000, 80000}, {100, 100}};
    for (const Case& c : cases) {
        IdleDue = SaveDue = c.due;
        host.Set(0, 30);
        EXPECT_EQ(SecondsNow(), 1800u);
        EXPECT_EQ(IdleDue, c.after) << c.due;
        EXPECT_EQ(SaveDue, c.after) << c.due;
    }
    IdleDue = 86000;
    host.Set(1, 0);
    SecondsNow();
    EXPECT_EQ(IdleDue, 86000) << "only within the hour after midnight";
}

TEST_F(Clock, TimedSaveOnlyOfAScriptWithText)
{
    gSettings.SaveInterval = 300;
    struct Case {
        const char* text;
        uint8_t documentState;
        bool saved;
    } cases[] = {{"Some action.", 0, true}, {"", 0, false}, {"Some action.", 3, false}};
    for (const Case& c : cases) {
        Build({{gSettings.ActionFormat, c.text}});
        ClearEditLine();
        // The text goes into EditLine and TextLength as well as the script, so that both agree on
        // whether there is anything to save.
        TextCopy(EditLine, c.text);
        TextLength = static_cast<uint16_t>(std::strlen(c.text));
        DocumentState = c.documentState;
        host.Set(10, 0);
        RestartTimers();
        // The timers started at 10:00:00 with 300 seconds, so the save is due at second 36300 and
        // this is 36301. A save moves the deadline to 36601; a refused one leaves it at 36300, one
        // second before now.
        host.Set(10, 5, 1);
        ClockTick();
        int32_t now = 10 * 3600 + 5 * 60 + 1;
        EXPECT_EQ(SaveDue, c.saved ? now + 300 : now - 1) << '"' << c.text << "\" state " << int(c.documentState);
        EXPECT_FALSE(TimedSaveRunning);
    }
}

TEST_F(Clock, IdleRoutineRunsOnceForEachQuietInterval)
{
    gSettings.IdleInterval = 60;
    SaveDue = 90000;
    host.Set(9, 0);
    RestartIdleTimer();
    // Exactly 60 seconds after the restart is still too early; the deadline must have been passed,
    // which happens a second later.
    host.Set(9, 1);
    EXPECT_FALSE(ClockTick()) << "not before the interval has passed";
    host.Set(9, 1, 1);
    EXPECT_TRUE(ClockTick());
    EXPECT_TRUE(ClockRedraw);
    EXPECT_FALSE(ClockTick()) << "once";
    // The run at 9:01:01 put the next deadline at 9:02:01, so this is the first second past it.
    host.Set(9, 2, 2);
    EXPECT_TRUE(ClockTick()) << "again an interval after the last run";
    host.Set(9, 2, 30);
    RestartIdleTimer();  // a key
    // Without the restart the routine would have been due at 9:03:02 and would run here; the key
    // at 9:02:30 moved it to 9:03:30.
    host.Set(9, 3, 20);
    EXPECT_FALSE(ClockTick());
    host.Set(9, 3, 31);
    EXPECT_TRUE(ClockTick());
}

TEST_F(Clock, SuspendedOperationStopsClockAndSaveButNotTheIdleRoutine)
{
    ResumeMode = 'S';
    Build({{gSettings.ActionFormat, "text"}});
    Fill(1);
    host.Set(10, 0);
    // At 10:00, second 36000, both deadlines are long past. The true answer shows that the idle
    // routine ran, and the unchanged SaveDue that no save did, since a save would have set a new
    // one.
    SaveDue = 100;
    IdleDue = 100;
    EXPECT_TRUE(ClockTick());
    EXPECT_EQ(Cells(43, 1, 10), "##########");
    EXPECT_EQ(SaveDue, 100);
}

} // namespace
} // namespace qm::test
