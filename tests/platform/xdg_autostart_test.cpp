#include "platform/linux/xdg_autostart.h"

#include <gtest/gtest.h>

#include <string>

#include "support/settings_test_environment.h"
#include "support/temp_dir.h"

namespace recolino::platform {
namespace {

TEST(DesktopExecLineTest, QuotesThePathAndEscapesByTheDesktopEntryRules) {
    struct Case {
        const char* path;
        const char* exec;
    };
    const Case cases[] = {
        {"/usr/bin/recolino", R"("/usr/bin/recolino" -minimize)"},
        {"/opt/my apps/recolino", R"("/opt/my apps/recolino" -minimize)"},
        // Inside quotes '"', '`' and '$' get a backslash; the backslash itself needs one more
        // level for the desktop file's string escapes.
        {"/opt/a\"b`c$d/recolino", R"("/opt/a\\"b\\`c\\$d/recolino" -minimize)"},
        {"/opt/back\\slash/recolino", R"("/opt/back\\\\slash/recolino" -minimize)"},
        {"/opt/100%/recolino", R"("/opt/100%%/recolino" -minimize)"},
        {"/opt/new\nline/recolino", R"("/opt/new\nline/recolino" -minimize)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(DesktopExecLine(c.path, {"-minimize"}), c.exec);
    }
    EXPECT_EQ(DesktopExecLine("/p", {"a b", "", "x"}), R"("/p" "a b" "" x)");
    // The program folder goes along, so the session starts the copy with the user's files.
    EXPECT_EQ(
        DesktopExecLine("/p", {"-minimize"}, {{"RECOLINO_HOME", "/home/u/rec"}, {"X", "a b$"}}),
        R"(env RECOLINO_HOME=/home/u/rec "X=a b\\$" "/p" -minimize)");
}

class XdgAutostartTest : public ::testing::Test {
  protected:
    test::SettingsTestEnvironment environment_;
    test::TempDir config_;
    XdgAutostart autostart_{config_.Path()};
};

TEST_F(XdgAutostartTest, WritesReplacesAndDeletesTheDesktopFile) {
    EXPECT_EQ(autostart_.FilePath(), config_.Path() + "/autostart/recolino.desktop");
    EXPECT_FALSE(autostart_.IsPresent());

    ASSERT_TRUE(autostart_.Write("/opt/my apps/recolino", {"-minimize"}, {}));
    EXPECT_TRUE(autostart_.IsPresent());
    EXPECT_EQ(test::ReadBytes(autostart_.FilePath()),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Recolino\n"
              "Exec=\"/opt/my apps/recolino\" -minimize\n"
              "Terminal=false\n"
              "X-GNOME-Autostart-enabled=true\n");

    ASSERT_TRUE(autostart_.Write("/usr/bin/recolino", {"-minimize"}, {}));
    EXPECT_NE(test::ReadBytes(autostart_.FilePath()).find("Exec=\"/usr/bin/recolino\" -minimize"),
              std::string::npos);

    EXPECT_TRUE(autostart_.Delete());
    EXPECT_FALSE(autostart_.IsPresent());
    EXPECT_TRUE(autostart_.Delete());
    EXPECT_TRUE(environment_.Errors().empty());
}

TEST_F(XdgAutostartTest, UnusableFolderIsReportedNotFatal) {
    // A plain file where the autostart folder belongs defeats root as well.
    test::WriteBytes(config_.File("autostart"), "not a folder");
    EXPECT_FALSE(autostart_.Write("/usr/bin/recolino", {"-minimize"}, {}));
    EXPECT_FALSE(autostart_.IsPresent());
    EXPECT_FALSE(autostart_.Delete());
    EXPECT_EQ(environment_.Errors().size(), 2u);
}

}  // namespace
}  // namespace recolino::platform
