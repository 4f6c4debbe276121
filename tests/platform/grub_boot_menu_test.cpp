#include "platform/linux/grub_boot_menu.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_command_runner.h"
#include "power/power_test_environment.h"

namespace recolino::platform {
namespace {

const std::string kFixture = std::string(RECOLINO_SOURCE_DIR) + "/tests/platform/fixtures/grub.cfg";
constexpr const char* kHelper = "/opt/test/recolino-helper";

class GrubBootMenuTest : public ::testing::Test {
  protected:
    GrubBootMenuTest() {
        SetDefaultGrub("GRUB_DEFAULT=0");
        SetCommandLine("BOOT_IMAGE=/boot/vmlinuz-6.1.0-18-amd64 root=UUID=1234 ro quiet");
    }

    void SetDefaultGrub(const std::string& text) {
        test::WriteBytes(env.dir.File("default-grub"), "GRUB_TIMEOUT=5\n" + text + "\n");
    }
    void SetCommandLine(const std::string& text) {
        test::WriteBytes(env.dir.File("cmdline"), text + "\n");
    }

    test::PowerTestEnvironment env;
    FakeCommandRunner runner;
    HelperClient helper{runner, kHelper, [](const std::string&) { return true; }};
    GrubBootMenu menu{helper, {kFixture, env.dir.File("default-grub"), env.dir.File("cmdline")}};
};

TEST_F(GrubBootMenuTest, EntriesAreKeyedByIdOrTitleWithSubmenusInFront) {
    const std::vector<BootEntry> entries = menu.Entries();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"gnulinux-simple-1234", "Debian GNU/Linux"},
        {"gnulinux-advanced-1234>gnulinux-6.1.0-18-amd64-advanced-1234",
         "Advanced options for Debian GNU/Linux>Debian GNU/Linux, with Linux 6.1.0-18-amd64"},
        {"gnulinux-advanced-1234>gnulinux-6.1.0-18-amd64-recovery-1234",
         "Advanced options for Debian GNU/Linux>Debian GNU/Linux, with Linux 6.1.0-18-amd64 "
         "(recovery mode)"},
        {"osprober-efi-ABCD", "Windows Boot Manager (on /dev/sda1)"},
        {"Ubuntu 22.04 LTS (22.04) (on /dev/sda3)", "Ubuntu 22.04 LTS (22.04) (on /dev/sda3)"},
        {"Bob's \"Linux\"", "Bob's \"Linux\""},
        {"uefi-firmware", "UEFI Firmware Settings"},
    };
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].Key, expected[i].first);
        EXPECT_EQ(entries[i].Description, expected[i].second);
    }
}

TEST_F(GrubBootMenuTest, DefaultIsChosenThroughTheHelperWithGrubsOwnSpelling) {
    struct Case {
        const char* defaultGrub;
        const char* key;
        const char* command;
    };
    const Case cases[] = {
        {"GRUB_DEFAULT=saved", "OSPROBER-EFI-abcd",
         "pkexec /opt/test/recolino-helper boot-default osprober-efi-ABCD"},
        {"GRUB_DEFAULT=\"saved\"", "gnulinux-simple-1234",
         "pkexec /opt/test/recolino-helper boot-default gnulinux-simple-1234"},
        {"GRUB_DEFAULT=0", "Osprober-Efi-Abcd",
         "pkexec /opt/test/recolino-helper boot-once osprober-efi-ABCD"},
        {"GRUB_DEFAULT=saved\nGRUB_DEFAULT=2",
         "gnulinux-advanced-1234>GNULINUX-6.1.0-18-amd64-RECOVERY-1234",
         "pkexec /opt/test/recolino-helper boot-once "
         "gnulinux-advanced-1234>gnulinux-6.1.0-18-amd64-recovery-1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        runner.calls.clear();
        SetDefaultGrub(c.defaultGrub);
        EXPECT_TRUE(menu.IsBootEntry(c.key));
        EXPECT_TRUE(menu.SetBootDefault(c.key));
        EXPECT_EQ(runner.CommandLines(), std::vector<std::string>{c.command});
    }
}

TEST_F(GrubBootMenuTest, UnknownEntryOrRefusedHelperChangesNothing) {
    EXPECT_FALSE(menu.IsBootEntry("Windows"));
    EXPECT_FALSE(menu.SetBootDefault("Windows"));
    EXPECT_FALSE(menu.SetBootDefault(""));
    EXPECT_TRUE(runner.calls.empty());

    runner.respond = [](const std::vector<std::string>&) { return CommandResult{126, "", ""}; };
    EXPECT_FALSE(menu.SetBootDefault("osprober-efi-ABCD"));
    ASSERT_EQ(env.Errors().size(), 1u);
    EXPECT_NE(env.Errors()[0].find("refused"), std::string::npos) << env.Errors()[0];
}

TEST_F(GrubBootMenuTest, RunningEntryIsMatchedFromTheKernelCommandLine) {
    struct Case {
        const char* commandLine;
        const char* key;
        std::optional<bool> expected;
    };
    const Case cases[] = {
        {"BOOT_IMAGE=/boot/vmlinuz-6.1.0-18-amd64 root=UUID=1234 ro quiet", "GNULINUX-SIMPLE-1234",
         true},
        {"BOOT_IMAGE=/boot/vmlinuz-6.1.0-18-amd64 root=UUID=1234 ro quiet", "osprober-efi-ABCD",
         false},
        {"BOOT_IMAGE=/boot/vmlinuz-6.1.0-18-amd64 root=UUID=1234 ro single",
         "gnulinux-advanced-1234>gnulinux-6.1.0-18-amd64-recovery-1234", true},
        {"BOOT_IMAGE=/vmlinuz root=/dev/sda3 ro quiet splash vt.handoff=7",
         "Ubuntu 22.04 LTS (22.04) (on /dev/sda3)", true},
        {"BOOT_IMAGE=/boot/vmlinuz-bob root=/dev/sda4 ro", "Bob's \"Linux\"", true},
        {"BOOT_IMAGE=/boot/vmlinuz-6.2 root=UUID=1234 ro quiet", "gnulinux-simple-1234",
         std::nullopt},
        {"root=UUID=1234 ro quiet", "gnulinux-simple-1234", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        SetCommandLine(c.commandLine);
        EXPECT_EQ(menu.IsRunning(c.key), c.expected);
    }
}

TEST(GrubWordsTest, QuotesAndEscapesAsGrubReadsThem) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"  linux\t/boot/vmlinuz  ro quiet ", {"linux", "/boot/vmlinuz", "ro", "quiet"}},
        {"menuentry 'It'\\''s' {", {"menuentry", "It's", "{"}},
        {"echo \"a \\\"b\\\" $c\" d\\ e", {"echo", "a \"b\" $c", "d e"}},
        {"set x=1 # comment", {"set", "x=1"}},
        {"# only a comment", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(SplitGrubWords(c.line), c.words);
    }
}

}  // namespace
}  // namespace recolino::platform
