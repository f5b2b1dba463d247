// Every test process keeps its work files, its settings and the writer's words in a directory of
// its own, and works in it, so that no test reads the writer's settings or words or removes a
// real crash save, and a script saved under a relative name lands there instead of beside the
// build or the sources.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class PrivateDirectories : public ::testing::Environment {
public:
    void SetUp() override
    {
        char pattern[] = "/tmp/qm-tests-XXXXXX";
        dir = mkdtemp(pattern);
        setenv("XDG_STATE_HOME", (dir + "/state").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
        std::filesystem::current_path(dir);
    }
    void TearDown() override
    {
        std::filesystem::current_path("/");
        std::filesystem::remove_all(dir);
    }

private:
    std::string dir;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new PrivateDirectories);

} // namespace
