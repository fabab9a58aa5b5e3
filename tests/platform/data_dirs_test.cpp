/*
 * Checks how the data, config and state folders are chosen from the environment, and how a folder
 * is created. One table drives the three lookups through the same steps: variable set, unset, and
 * set to a relative path. Environment changes are scoped, so the cases do not affect one another.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/data_dirs.h"
#include "test_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct DirCase {
    fs::path (*dir)();
    const char* variable;
    const char* underHome;
};

const DirCase kDirs[] = {
    {DataDir, "XDG_DATA_HOME", ".local/share"},
    {ConfigDir, "XDG_CONFIG_HOME", ".config"},
    {StateDir, "XDG_STATE_HOME", ".local/state"},
};

TEST(DataDirsTest, FollowTheXdgVariablesElseTheHomeFolder) {
    test::ScopedEnv home("HOME", "/home/player");
    for (const DirCase& c : kDirs) {
        SCOPED_TRACE(c.variable);
        {
            test::ScopedEnv set(c.variable, "/xdg/place");
            EXPECT_EQ(c.dir(), fs::path("/xdg/place/spindrel"));
        }
        {
            test::ScopedEnv unset(c.variable, std::nullopt);
            EXPECT_EQ(c.dir(), fs::path("/home/player") / c.underHome / "spindrel");
        }
        {
            test::ScopedEnv relative(c.variable, "relative/place");  // invalid, so ignored
            EXPECT_EQ(c.dir(), fs::path("/home/player") / c.underHome / "spindrel");
        }
    }
}

TEST(DataDirsTest, EnsureDirCreatesParentsAndReportsFailure) {
    test::TempDir dir;
    EXPECT_TRUE(EnsureDir(dir / "a/b/c"));
    EXPECT_TRUE(fs::is_directory(dir / "a/b/c"));
    // A folder that already exists counts as success, although nothing is created the second time.
    EXPECT_TRUE(EnsureDir(dir / "a/b/c"));
    // A plain file cannot hold a subfolder, which forces the failure and its single log line.
    test::WriteFile(dir / "file", "");
    test::LogCapture log;
    EXPECT_FALSE(EnsureDir(dir / "file/sub"));
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace platform
