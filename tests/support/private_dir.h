// A directory of the test's own, made afresh under the temporary directory and removed with all
// it holds, so that tests running side by side (from one build or from several) never share a
// file or a socket.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace qm::test {

class PrivateDir {
public:
    explicit PrivateDir(const std::string& stem = "qm")
    {
        std::string pattern = ::testing::TempDir();
        if (pattern.empty() || pattern.back() != '/')
            pattern += '/';
        pattern += stem + "-XXXXXX";
        if (::mkdtemp(pattern.data()))
            path = pattern;
        EXPECT_FALSE(path.empty()) << "cannot make a directory like " << pattern;
    }
    ~PrivateDir()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
    PrivateDir(const PrivateDir&) = delete;
    PrivateDir& operator=(const PrivateDir&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // The path of a file or directory inside, as a string.
    std::string operator/(const std::string& name) const { return (path / name).string(); }

private:
    std::filesystem::path path;
};

} // namespace qm::test
