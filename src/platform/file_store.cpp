// Durable file operations over the POSIX file calls.
#include "platform/file_store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/heap.h"

namespace qm {

// Wraps the POSIX file calls so that a failure comes back as an error number or as false. A save
// resolves a link first, fills a temporary file beside the real target and renames it as the last
// step that can fail, while a read checks the opened descriptor before it takes any bytes.
// Directory locks last as long as their descriptors stay open in one process-wide table, which
// LockDirectory and UnlockDirectory share.
WriteFaultHook WriteFault = nullptr;

static std::string DirectoryOf(const char* path)
{
    // Splits at the last slash: "a.txt" gives ".", "/a.txt" gives "/" and "/x/a.txt" gives "/x".
    const char* slash = std::strrchr(path, '/');
    if (!slash)
        return ".";
    if (slash == path)
        return "/";
    return std::string(path, slash);
}

static int WriteAll(int fd, std::string_view data)
{
    size_t done = 0;
    // write may take fewer bytes than it was offered, so the loop goes on from where the last call
    // stopped. A call interrupted by a signal before it wrote anything is repeated.
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += static_cast<size_t>(n);
    }
    return 0;
}

// A directory entry becomes durable only when the directory itself is flushed.
static void SyncDirectory(const std::string& dir)
{
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file a path names: a symbolic link (a settings file kept in a dotfiles folder) is followed,
// so that the new version replaces the file it points to and the link stays a link.
static std::string FileBehind(const char* path)
{
    struct stat st;
    if (::lstat(path, &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char* target = ::realpath(path, nullptr);
    if (!target)
        return path;
    std::string resolved = target;
    std::free(target);
    return resolved;
}

int WriteFileAtomically(const char* named, std::string_view data, bool flush)
{
    // The link is resolved before the directory is derived, so the temporary file lies beside the
    // real file. A rename works only within one file system.
    const std::string file = FileBehind(named);
    const char* path = file.c_str();
    std::string dir = DirectoryOf(path);
    const char* base = std::strrchr(path, '/');
    std::string temp = dir + "/." + (base ? base + 1 : path) + ".XXXXXX";
    // mkstemp fills in the X's inside temp itself, so from here on temp holds the real name that
    // the rename and the unlink need.
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return errno;

    // A new file keeps the permissions of the one it replaces.
    struct stat old;
    ::fchmod(fd, ::stat(path, &old) == 0 ? (old.st_mode & 07777) : 0644);

    int error = WriteFault ? WriteFault(temp.c_str(), data.size()) : 0;
    if (error == 0)
        error = WriteAll(fd, data);
    if (error == 0 && flush && ::fsync(fd) != 0)
        error = errno;
    // The descriptor is closed even after an error, but an earlier error is the one reported. Some
    // file systems report a failed write only at close, so this has to come before the rename.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temp.c_str(), path) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        return error;
    }
    // The directory is flushed after the rename because the renamed entry is what must reach the
    // disk.
    if (flush)
        SyncDirectory(dir);
    return 0;
}

int ReadWholeFile(const char* path, std::string& data, uint64_t maxBytes)
{
    data.clear();
    // O_NONBLOCK keeps the open of a pipe from waiting for a writer, and O_NOCTTY keeps a terminal
    // device from becoming the controlling terminal.
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat st;
    int refusal = 0;
    // The checks look at the open descriptor, not the path, so they hold for the very file that is
    // read even if the path is renamed meanwhile.
    if (::fstat(fd, &st) != 0)
        refusal = errno;
    else if (S_ISDIR(st.st_mode))
        refusal = EISDIR;
    else if (!S_ISREG(st.st_mode))
        refusal = NotRegularFile;
    else if (static_cast<uint64_t>(st.st_size) > (maxBytes ? maxBytes : HeapBudget()))
        refusal = EFBIG;
    if (refusal != 0) {
        ::close(fd);
        return refusal;
    }
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // errno is saved first because close may overwrite it.
            int error = errno;
            ::close(fd);
            return error;
        }
        if (n == 0)
            break;
        data.append(buffer, static_cast<size_t>(n));
        if (data.size() > (maxBytes ? maxBytes : HeapBudget())) {  // it grew while being read
            ::close(fd);
            data.clear();
            return EFBIG;
        }
    }
    ::close(fd);
    return 0;
}

int FileStamp(const char* path, int64_t& stamp)
{
    struct stat st;
    if (::stat(path, &st) != 0)
        return errno;
    // Unsigned arithmetic lets the products wrap. The inode is mixed in because a file replaced by
    // a rename can have the same time and size as the old one. Stamps can be compared for equality
    // but do not tell which file is newer.
    uint64_t nanoseconds = static_cast<uint64_t>(st.st_mtim.tv_sec) * 1000000000u + static_cast<uint64_t>(st.st_mtim.tv_nsec);
    stamp = static_cast<int64_t>(nanoseconds ^ (static_cast<uint64_t>(st.st_size) * 0x9E3779B97F4A7C15u) ^
                                 (static_cast<uint64_t>(st.st_ino) << 1));
    return 0;
}

bool FileExists(const char* path)
{
    struct stat st;
    return ::stat(path, &st) == 0;
}

int MakeDirectories(const char* dir)
{
    std::string path(dir);
    // Makes each prefix that ends before a slash or at the end: "a/b/c" gives "a", "a/b" and
    // "a/b/c". Starting at 1 skips the slash of an absolute path.
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/')
            continue;
        std::string part = path.substr(0, i);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
    }
    // EEXIST was accepted above even where the existing name is a plain file, so the final path is
    // checked here.
    struct stat st;
    if (::stat(dir, &st) != 0)
        return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

std::string AbsolutePath(const std::string& path)
{
    if (!path.empty() && path[0] == '/')
        return path;
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd))
        return path;
    return std::string(cwd) + (path.empty() ? "" : "/" + path);
}

bool SameFile(const std::string& a, const std::string& b)
{
    if (a.empty() || b.empty())
        return false;
    struct stat sa, sb;
    bool hasA = ::stat(a.c_str(), &sa) == 0, hasB = ::stat(b.c_str(), &sb) == 0;
    // When only one of the two exists they cannot be the same file. Inode numbers are unique only
    // within one device, so both numbers must match.
    if (hasA || hasB)
        return hasA && hasB && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    // Neither file exists yet: weakly_canonical resolves the part of each path that does exist and
    // tidies the rest as text.
    std::error_code ea, eb;
    std::filesystem::path pa = std::filesystem::weakly_canonical(AbsolutePath(a), ea);
    std::filesystem::path pb = std::filesystem::weakly_canonical(AbsolutePath(b), eb);
    return !ea && !eb && pa == pb;
}

// The directories this process holds locked, with the open lock file of each: a second lock of
// the same file from this process would be refused as another holder's.
static std::map<std::string, int> LockedDirectories;

int LockDirectory(const std::string& dir)
{
    // Locks are found by the exact text of dir and are not counted: one UnlockDirectory gives the
    // lock up however often it was taken.
    if (LockedDirectories.count(dir))
        return 0;
    int fd = ::open((dir + "/LOCK").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int error = errno == EWOULDBLOCK ? EWOULDBLOCK : errno;
        ::close(fd);
        return error;
    }
    // The descriptor must stay open, since closing it would release the lock.
    LockedDirectories[dir] = fd;
    return 0;
}

void UnlockDirectory(const std::string& dir)
{
    auto held = LockedDirectories.find(dir);
    if (held == LockedDirectories.end())
        return;
    ::close(held->second);  // closing the file gives the lock up
    LockedDirectories.erase(held);
}

int MakePrivateDirectory(const char* stem, std::string& dir)
{
    const char* tmp = std::getenv("TMPDIR");
    // A relative TMPDIR is ignored, so that dir stays valid if the current directory changes.
    std::string pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/" + stem + "-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return errno;
    dir = pattern;
    return 0;
}

bool RemoveEmptyDirectory(const char* dir) { return ::rmdir(dir) == 0; }

std::string ErrorText(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return "the disk is full";
    case EACCES:
    case EPERM:
        return "permission denied";
    case EROFS:
        return "the file system is read-only";
    case ENOENT:
        return "no such file or directory";
    case ENOTDIR:
        return "a part of the path is not a directory";
    case EISDIR:
        return "it is a directory";
    // This number is the program's own and no errno value, so strerror could not describe it.
    case NotRegularFile:
        return "it is not a file but a device or a pipe";
    case EFBIG:
        return "the file is too large";
    case EIO:
        return "an input/output error";
    default:
        return std::strerror(error);
    }
}

} // namespace qm
