// Screen, keyboard and timing services: attributes, the cursor shape, direct cells, saved areas,
// beeps and pauses.
#include <gtest/gtest.h>

#include "console/screen_services.h"
#include "model/settings.h"
#include "platform/heap.h"
#include "platform/keyboard.h"
#include "platform/text_console.h"
#include "platform/video.h"
#include "support/scenario.h"

namespace qm {
namespace {

using test::Scenario;

// An attribute byte holds the background in its high four bits and the foreground in the low ones,
// so 14 on 1 is 0x1E. Either the monochrome video mode or the writer's setting is enough to
// replace the colours asked for with the fixed monochrome ones.
TEST(ScreenServices, AttributesFallBackToMonochrome)
{
    struct Case {
        uint8_t mode;
        bool monochromeSetting;
        uint8_t normal, highlight, reverse;
    } cases[] = {
        {ColourTextMode, false, 0x1E, 0x1C, 0x1A},
        {MonochromeTextMode, false, 0x07, 0x0F, 0x70},
        {ColourTextMode, true, 0x07, 0x0F, 0x70},
    };
    for (const Case& c : cases) {
        Scenario world;
        SelectTextMode(c.mode);
        gSettings.Monochrome = c.monochromeSetting;
        SetNormal(14, 1);
        EXPECT_EQ(TextAttr, c.normal) << int(c.mode);
        SetHighlight(12, 1);
        EXPECT_EQ(TextAttr, c.highlight) << int(c.mode);
        SetReverse(10, 1);
        EXPECT_EQ(TextAttr, c.reverse) << int(c.mode);
        PutCell(1, 1, 'a', 14, 1);
        // PutCell takes its own colours rather than TextAttr, so it needs the fallback as well:
        // under either cause 14 on 1 is stored as 0x70.
        EXPECT_EQ(VideoMemory[0][0].Attr, c.monochromeSetting || c.mode == MonochromeTextMode ? 0x70 : 0x1E);
    }
}

TEST(ScreenServices, TheCursorShapeSeenFirstIsTheOneShownAgain)
{
    Scenario world;
    // The shape has to stand before the first ShowTextCursor call, so that there is a known one to
    // remember; the 0x0001 written while the cursor is hidden must not replace it.
    WriteCursorShape(0x0B0C);
    ShowTextCursor(false);
    EXPECT_EQ(ReadCursorShape(), 0xF807);
    EXPECT_TRUE(CursorHidden());
    WriteCursorShape(0x0001);  // whatever the BIOS holds later, the first shape is remembered
    ShowTextCursor(true);
    EXPECT_EQ(ReadCursorShape(), 0x0B0C);
}

TEST(ScreenServices, PutCellWritesWithoutMovingTheCursor)
{
    Scenario world;
    GotoXY(3, 4);
    // Screen positions count from 1 and VideoMemory from 0, so column 80 of row 1 is cell [0][79].
    PutCell(80, 1, 30, 7, 1);
    EXPECT_EQ(VideoMemory[0][79].Char, 30);
    EXPECT_EQ(VideoMemory[0][79].Attr, 0x17);
    EXPECT_EQ(WhereX(), 3);
    EXPECT_EQ(WhereY(), 4);
    PutText(78, 2, "abcdef", 7, 0);  // cut at the screen's right edge
    EXPECT_EQ(VideoMemory[1][77].Char, 'a');
    EXPECT_EQ(VideoMemory[1][79].Char, 'c');
    // The cell behind column 80 in memory is column 1 of the next row; a blank there shows that
    // "def" did not run on.
    EXPECT_EQ(VideoMemory[2][0].Char, ' ');
}

TEST(ScreenServices, FillAttributesAndCharUnderCursor)
{
    Scenario world;
    GotoXY(79, 3);
    // Four cells from column 79 of row 3 are columns 79 and 80 there and columns 1 and 2 of row 4.
    // Cell [3][2] is the first one past the run and keeps 0x07.
    FillAttributes(4, 0x08);  // runs on into the next row, as video memory does
    EXPECT_EQ(VideoMemory[2][78].Attr, 0x08);
    EXPECT_EQ(VideoMemory[2][79].Attr, 0x08);
    EXPECT_EQ(VideoMemory[3][1].Attr, 0x08);
    EXPECT_EQ(VideoMemory[3][2].Attr, 0x07);
    SelectTextMode(MonochromeTextMode);
    FillAttributes(2, 0x08);
    EXPECT_EQ(VideoMemory[0][0].Attr, 0x07) << "skipped in mode 7";
    VideoMemory[5][9].Char = 'Q';
    GotoXY(10, 5);  // the script window starts one row lower than the cursor reports
    EXPECT_EQ(CharUnderCursor(), 'Q');
}

TEST(ScreenServices, ASavedAreaComesBackAndItsMemoryIsReleased)
{
    Scenario world;
    for (int c = 0; c < ScreenColumns; ++c)
        VideoMemory[9][c] = {static_cast<uint8_t>('A' + c % 26), 0x1F};
    uint32_t freeBefore = MemAvail();
    GotoXY(40, 20);
    // The area covers columns 10 to 39, cells 9 to 38 of a row, so cells 8 and 39 are the
    // neighbours that must keep the later '-'. Its 90 cells of two bytes make 180, rounded up to
    // 23 units of 8.
    SaveScreenArea(10, 9, 30, 3);
    EXPECT_EQ(WhereX(), 40);
    EXPECT_EQ(WhereY(), 20);
    EXPECT_EQ(freeBefore - MemAvail(), 184u) << "180 bytes, in the heap's 8-byte units";
    for (int c = 0; c < ScreenColumns; ++c)
        VideoMemory[9][c] = {'-', 0x70};
    RestoreScreenArea(10, 9, 30, 3);
    EXPECT_EQ(MemAvail(), freeBefore);
    EXPECT_EQ(VideoMemory[9][9].Char, 'A' + 9);
    EXPECT_EQ(VideoMemory[9][38].Char, 'A' + 38 % 26);
    EXPECT_EQ(VideoMemory[9][39].Char, '-') << "outside the rectangle";
    EXPECT_EQ(VideoMemory[9][8].Char, '-');
    // '#' is neither the saved letter nor the '-' written over it, so a second restore from
    // released memory would show.
    VideoMemory[9][9].Char = '#';
    RestoreScreenArea(10, 9, 30, 3);  // nothing saved: the screen is not touched
    EXPECT_EQ(VideoMemory[9][9].Char, '#');
}

TEST(ScreenServices, ErrorBeepIsTwoTones)
{
    Scenario world;
    world.Run("", [] { ErrorBeep(); });
    ASSERT_EQ(world.Tones().size(), 2u);
    EXPECT_EQ(world.Tones()[0].Hz, 1000);
    EXPECT_EQ(world.Tones()[0].Ms, 50u);
    EXPECT_EQ(world.Tones()[1].Hz, 500);
    EXPECT_EQ(world.Tones()[1].Ms, 50u);
}

// The times show the length of a unit: 30 ms for Pause and PauseWithCursor, 90 ms for LongPause.
// The results run opposite ways: Pause answers true when a key ended it, PauseWithCursor when its
// time ran out. Pause also consumes the key, while PauseWithCursor leaves it waiting.
TEST(ScreenServices, PausesLastTheirUnitsUnlessAKeyEndsThem)
{
    enum Kind { Plain, Long, WithCursor };
    struct Case {
        Kind kind;
        uint16_t units;
        const char* keys;
        bool result;
        uint64_t minMs, maxMs;
        int keysLeft;
    } cases[] = {
        {Plain, 0, "", false, 0, 1, 0},
        {Plain, 10, "", false, 300, 305, 0},
        {Plain, 10, "<Pace:100><F1>", true, 100, 101, 0},  // the extended key is read whole
        {Long, 3, "", false, 270, 275, 0},
        {Long, 32769, "", false, 90, 92, 0},               // taken modulo 32768
        {WithCursor, 5, "", true, 150, 152, 0},
        {WithCursor, 5, "<Pace:60>k", false, 60, 61, 1},   // the key stays to be read
    };
    for (const Case& c : cases) {
        Scenario world;
        // Starting from the opposite answer makes a case fail if the pause never returns one.
        bool result = !c.result;
        uint64_t took = 0;
        world.Run(c.keys, [&] {
            // The clock is read inside the run, around the call alone, so nothing else the run
            // does counts towards the limits.
            uint64_t start = world.Host().Elapsed();
            result = c.kind == Plain ? Pause(c.units) : c.kind == Long ? LongPause(c.units) : PauseWithCursor(c.units);
            took = world.Host().Elapsed() - start;
        });
        EXPECT_EQ(result, c.result) << c.kind << " " << c.units << " " << c.keys;
        EXPECT_GE(took, c.minMs) << c.kind << " " << c.units << " " << c.keys;
        EXPECT_LE(took, c.maxMs) << c.kind << " " << c.units << " " << c.keys;
        EXPECT_EQ(KeysWaiting(), c.keysLeft) << c.kind << " " << c.units << " " << c.keys;
        if (c.kind == WithCursor) {
            EXPECT_TRUE(CursorHidden());
        }
    }
}

TEST(ScreenServices, PauseZeroConsumesAWaitingKey)
{
    Scenario world;
    // The key is waiting before the pause begins. With none waiting, a pause of 0 units answers
    // false, as the first case of the table above shows.
    PushKey({0x1E, 'a', 0});
    world.Run("", [] { EXPECT_TRUE(Pause(0)); });
    EXPECT_EQ(KeysWaiting(), 0);
}

} // namespace
} // namespace qm
