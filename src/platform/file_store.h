// Durable file operations for saving scripts: writing a whole file so that it either lands
// complete or not at all (a temporary file in the same directory, flushed to the disk, then
// renamed over the target), reading a whole file, modification times, directories and their locks.
// Every operation answers with an error number (0 = success) that ErrorText describes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

// Writes data to path atomically. On failure the file at path is as it was and no temporary
// file is left behind. flush waits until the disk holds the file (a script); output that can be
// made again (printed pages) need not wait. A path that is a symbolic link writes the file it
// points to, and the link stays.
int WriteFileAtomically(const char* path, std::string_view data, bool flush = true);
// Reads the whole file at path into data: only a regular file, opened without waiting (a pipe
// or a device is refused with NotRegularFile before anything is read, so that an endless or
// blocking one cannot hang the program), and only one of at most maxBytes (EFBIG otherwise,
// again before reading). A maxBytes of 0 means the heap's budget: no file the program could hold
// is larger.
int ReadWholeFile(const char* path, std::string& data, uint64_t maxBytes = 0);
// The error of a file that is a device, a pipe or a socket where a file was wanted.
constexpr int NotRegularFile = 10001;
// A stamp of the file's modification time and size: it differs when the file was written since,
// even by a writer within the same tick of a coarse file-system clock; an error when the file
// does not exist.
int FileStamp(const char* path, int64_t& stamp);
bool FileExists(const char* path);
// Creates dir and its missing parents (mode 0700 for the ones it makes).
int MakeDirectories(const char* dir);
// path made absolute against the current directory (as it is, when that cannot be read).
std::string AbsolutePath(const std::string& path);
// Whether two paths name one file: the same file on disk (through a link, a relative path or
// another name of it), or, where a file does not exist yet, the same place.
bool SameFile(const std::string& a, const std::string& b);
// Takes the advisory lock of directory dir (its file LOCK) for this process, held until the
// process ends or UnlockDirectory: 0 when this process holds it (it may have held it already),
// EWOULDBLOCK when another process does, another error number when no lock can be taken there.
int LockDirectory(const std::string& dir);
void UnlockDirectory(const std::string& dir);
// Makes a new directory of this process's own under the temporary directory ($TMPDIR, else
// /tmp), named from stem; its path in dir.
int MakePrivateDirectory(const char* stem, std::string& dir);
// Removes dir when it is empty; false when it still holds files (or is gone).
bool RemoveEmptyDirectory(const char* dir);
// The writer-readable description of an error number.
std::string ErrorText(int error);

// Tests replace the write of the file's bytes to simulate a device that fails part-way (a full
// disk, an I/O error); the hook returns an error number or 0 to let the write go ahead.
using WriteFaultHook = int (*)(const char* tempPath, size_t bytes);
extern WriteFaultHook WriteFault;

} // namespace qm
