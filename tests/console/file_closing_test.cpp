// Closing files: a failing close is reported by name and answers false; earlier errors and
// files that are not open never make a close fail.
#include <gtest/gtest.h>

#include <cerrno>

#include "console/file_closing.h"
#include "dialogs/dialogs.h"
#include "features/answering_host.h"
#include "model/program_state.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

class FileClosing : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
};

TEST_F(FileClosing, ClosesAndReports)
{
    struct Case {
        const char* name;
        const char* device;  // opened for writing, or null for a file that is not open
        uint16_t pendingBefore;
        bool result;
        const char* report;  // the first message line, "" for none
    } cases[] = {
        {"not open", nullptr, 0, true, ""},
        {"closes cleanly", "/dev/null", 0, true, ""},
        {"an earlier error does not count", "/dev/null", 5, true, ""},
        {"flushing onto a full device fails", "/dev/full", 0, false, "Closing /dev/full!"},
    };
    for (const Case& c : cases) {
        for (bool text : {false, true}) {
            ResetAllState();
            auto host = AnsweringNo();
            FileVar f;
            f.Name = c.device ? c.device : "nothing";
            if (c.device) {
                f.Handle = std::fopen(c.device, "w");
                ASSERT_NE(f.Handle, nullptr);
                std::fputs("some text the buffer holds until the close", f.Handle);
            }
            PendingIO = c.pendingBefore;
            EXPECT_EQ(text ? CloseTextFile(f) : CloseDataFile(f), c.result) << c.name;
            EXPECT_EQ(MessageLines[1], c.report) << c.name;
            EXPECT_EQ(f.Handle, nullptr) << c.name;
            EXPECT_EQ(ControlCode, 0) << c.name;
            EXPECT_EQ(PendingIOResult(false), 0) << c.name;
        }
    }
}

TEST_F(FileClosing, PendingResultIsReadOnce)
{
    PendingIO = 29;
    EXPECT_EQ(PendingIOResult(true), 0);
    EXPECT_EQ(PendingIOResult(false), 29);
    EXPECT_EQ(PendingIOResult(false), 0);
}

} // namespace
} // namespace qm
