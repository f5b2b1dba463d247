// The printer channel: readiness waits, the wait box, the retry question and cancelling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "printing/printer_channel.h"
#include "support/scenario.h"

namespace qm {
namespace {

using test::Scenario;

// Rows are counted from one. The tests call this once Run has returned, so it sees what the screen
// still holds at that point.
bool ScreenShows(const Scenario& world, const char* text)
{
    for (int row = 1; row <= 25; ++row)
        if (world.Row(row).find(text) != std::string::npos)
            return true;
    return false;
}

// Each character costs three status reads while all goes well: the readiness check reads the
// status, the status check reads it again, and printing the character returns one.
constexpr uint8_t R = 0x90;

TEST(PrinterChannel, PrintsAndRecoversAsTheWriterAnswers)
{
    // The statuses are used up in order, and an empty list leaves the printer ready throughout. In
    // the out-of-paper cases three R let A through and two more pass the checks for B, so 0x30
    // answers the printing of B itself, and giving up leaves only A. Off-line, 0x18 already meets
    // the readiness check for B.
    struct Case {
        const char* name;
        std::vector<uint8_t> statuses;
        const char* keys;
        const char* printed;
        bool cancelled;
        int beeps;
        const char* line3;
    } cases[] = {
        {"ready printer", {}, "", "AB", false, 0, ""},
        {"out of paper, retry", {R, R, R, R, R, 0x30, 0x30, 0x30}, "y", "AB", false, 1, "You're out of paper or have had a"},
        {"out of paper, give up", {R, R, R, R, R, 0x30, 0x30, 0x30}, "n", "A", true, 1, "You're out of paper or have had a"},
        {"off-line, retry", {R, R, R, 0x18, 0x18}, "<Enter>", "AB", false, 1, "Check its cables, and make sure"},
        {"keeps timing out", std::vector<uint8_t>(40, 0x01), "n", "", true, 10, "Check its cables, and make sure"},
    };
    for (const Case& c : cases) {
        Scenario world;
        world.PrinterStatuses = c.statuses;
        world.Run(c.keys, [] {
            InitPrinterFile(1);
            PrinterWrite("AB");
            SendPrinterBuffer();
        });
        EXPECT_EQ(world.Printed(), c.printed) << c.name;
        EXPECT_EQ(PrintCancelled, c.cancelled) << c.name;
        EXPECT_EQ(world.ErrorBeeps(), c.beeps) << c.name;
        // Giving up has to empty the buffer just as a finished send does, or the unsent characters
        // would still be waiting at the next send.
        EXPECT_EQ(PrinterFile.Pending, 0) << c.name;
        EXPECT_EQ(MessageLines[3].View(), c.line3) << c.name;
        if (c.beeps == 0) {
            EXPECT_FALSE(ScreenShows(world, "Please Wait")) << "a ready printer shows no box";
        }
    }
}

TEST(PrinterChannel, ACancelledRunSendsNothingMore)
{
    Scenario world;
    // R passes the first readiness check and 0x28 stops the same character at the status check, so
    // nothing is printed. The keys hold a single n: the second write and send must go by without
    // another question.
    world.PrinterStatuses = {R, 0x28};
    world.Run("n", [] {
        InitPrinterFile(1);
        PrinterWrite("first");
        SendPrinterBuffer();
        PrinterWrite("second");
        SendPrinterBuffer();
    });
    EXPECT_TRUE(PrintCancelled);
    EXPECT_EQ(world.Printed(), "");
}

TEST(PrinterChannel, ABusyPrinterIsWaitedForInABoxUnlessSuppressed)
{
    for (bool suppress : {false, true}) {
        Scenario world;
        world.PrinterStatuses = {0xD0, 0xD0, 0x10, 0x10};  // acknowledge or busy: not ready
        // No keys are supplied, so the wait has to end by itself once the four not-ready answers
        // are used up.
        world.Run("", [suppress] {
            InitPrinterFile(1);
            SuppressWaitBox = suppress;
            PrinterWrite("x");
            SendPrinterBuffer();
        });
        EXPECT_EQ(world.Printed(), "x");
        EXPECT_EQ(ScreenShows(world, "Waiting for Printer"), !suppress);
        EXPECT_EQ(world.ErrorBeeps(), 0);
    }
}

TEST(PrinterChannel, AFullBufferIsSentAndPortsAreNumberedFromOne)
{
    Scenario world;
    std::string text(PrinterBufferSize + 2, 'p');
    world.Run("", [&] {
        InitPrinterFile(1);
        EXPECT_EQ(PrinterFile.Port, 0);
        PrinterWrite(text);
        // Filling the buffer sends its PrinterBufferSize characters from inside PrinterWrite, so
        // only the two left over are pending before any explicit send.
        EXPECT_EQ(PrinterFile.Pending, 2);
        SelectPrinterPort(2);
        EXPECT_EQ(PrinterFile.Port, 1);
        SelectPrinterPort(1);
        SendPrinterBuffer();
    });
    EXPECT_EQ(world.Printed(), text);
}

} // namespace
} // namespace qm
