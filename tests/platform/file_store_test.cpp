// Reading whole files: endless and blocking files are refused before anything is read, and so is
// a file larger than the reader allows.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A file kept elsewhere and linked into place (a settings file in a dotfiles folder) is
// replaced where it lies; the link stays a link, with the permissions of the file it points to.
TEST(FileStore, AnAtomicWriteThroughALinkReplacesTheFileItPointsTo)
{
    test::PrivateDir dir("qm-link");
    ASSERT_EQ(::mkdir((dir / "dotfiles").c_str(), 0700), 0);
    std::string target = dir / "dotfiles/settings.toml", link = dir / "settings.toml";
    std::ofstream(target) << "old";
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    ASSERT_EQ(::symlink("dotfiles/settings.toml", link.c_str()), 0);
    ASSERT_EQ(WriteFileAtomically(link.c_str(), "new"), 0);
    struct stat st;
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    std::string data;
    EXPECT_EQ(ReadWholeFile(target.c_str(), data, 100), 0);
    EXPECT_EQ(data, "new");
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// One file under another name is the same file: through a symbolic or a hard link, or by a
// path spelt another way; a file not made yet is known by its place alone.
TEST(FileStore, SameFileKnowsAFileUnderEachOfItsNames)
{
    test::PrivateDir dir("qm-same");
    ASSERT_EQ(::mkdir((dir / "sub").c_str(), 0700), 0);
    std::string file = dir / "one.scr", other = dir / "two.scr";
    std::ofstream(file) << "one";
    std::ofstream(other) << "two";
    ASSERT_EQ(::symlink("one.scr", (dir / "soft.scr").c_str()), 0);
    ASSERT_EQ(::link(file.c_str(), (dir / "hard.scr").c_str()), 0);
    ASSERT_EQ(::symlink("sub", (dir / "sublink").c_str()), 0);
    const struct {
        std::string a, b;
        bool same;
    } cases[] = {
        {file, file, true},
        {file, dir / "soft.scr", true},
        {file, dir / "hard.scr", true},
        {file, dir / "sub/../one.scr", true},
        {file, other, false},
        {file, dir / "missing.scr", false},
        {dir / "sub/new.scr", dir / "sublink/new.scr", true},
        {dir / "sub/new.scr", dir / "sub/./new.scr", true},
        {dir / "sub/new.scr", dir / "sub/newer.scr", false},
        {file, "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SameFile(c.a, c.b), c.same) << c.a << " and " << c.b;
}

} // namespace
} // namespace qm
