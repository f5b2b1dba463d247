// Reading whole files: endless and blocking files are refused before anything is read, and so is
// a file larger than the reader allows.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "platform/file_store.h"
#include "platform/heap.h"
#include "support/private_dir.h"

namespace qm {
namespace {

TEST(FileStore, OnlyARegularFileOfAllowedSizeIsRead)
{
    InitHeap(1024 * 1024);  // the limit of a reader that names none
    test::PrivateDir dir("qm-read");
    std::string fifo = dir / "fifo", small = dir / "small.txt", sub = dir / "sub";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no writer: an open that waits would never return
    ASSERT_EQ(::mkdir(sub.c_str(), 0700), 0);
    std::ofstream(small) << "twelve bytes";
    struct Case {
        std::string path;
        uint64_t limit;
        int error;
    } cases[] = {
        {small, 0, 0},
        {small, 12, 0},
        {small, 11, EFBIG},
        {"/dev/zero", 0, NotRegularFile},
        {"/dev/urandom", 0, NotRegularFile},
        {fifo, 0, NotRegularFile},
        {sub, 0, EISDIR},
        {dir / "missing", 0, ENOENT},
    };
    for (const Case& c : cases) {
        std::string data = "left over";
        EXPECT_EQ(ReadWholeFile(c.path.c_str(), data, c.limit), c.error) << c.path << " " << c.limit;
        EXPECT_EQ(data, c.error == 0 ? "twelve bytes" : "") << c.path;
        EXPECT_FALSE(ErrorText(c.error).empty());
    }
}

} // namespace
} // namespace qm
