#include "control/disk_wake_up.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "control/capture_registry.h"
#include "control/mount_points.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_registry.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

using platform::RegistryRoot;
using Folders = std::vector<std::string>;

class DiskWakeUpTest : public ::testing::Test {
  protected:
    DiskWakeUpTest() { settings.PreventHDDSleep = true; }

    DiskWakeUp Make() {
        return DiskWakeUp(
            settings, registry, clock,
            [](const std::string& folder) { return folder.substr(0, folder.find('/', 1)); },
            [this](const std::string& folder) { touched.push_back(folder); });
    }
    void SetSpinDown(int seconds) {
        std::vector<std::uint8_t> policy(66, 0);
        policy[64] = static_cast<std::uint8_t>(seconds & 0xFF);
        policy[65] = static_cast<std::uint8_t>(seconds >> 8);
        registry.WriteString(RegistryRoot::CurrentUser, kPowerCfgKey, kCurrentPowerPolicyValue,
                             "3");
        registry.WriteBinary(RegistryRoot::CurrentUser, std::string(kPowerPoliciesKey) + "3",
                             kPoliciesValue, policy);
    }
    void SetCaptureFolders(const Folders& spill, const std::string& captureFile) {
        const auto root = RegistryRoot::CurrentUser;
        registry.WriteInteger(root, kSpillDrivesKey, kSpillCountValue,
                              static_cast<int>(spill.size()));
        for (std::size_t n = 0; n < spill.size(); ++n) {
            registry.WriteString(root, kSpillDrivesKey, "Drive " + std::to_string(n + 1), spill[n]);
        }
        registry.WriteString(root, kCaptureProgramKey, kCaptureFileValue, captureFile);
    }

    RecorderSettings settings;
    platform::FakeRegistry registry;
    platform::FakeClock clock{38097.5};
    Folders touched;
};

TEST_F(DiskWakeUpTest, WakesUpOnceThePowerSchemesIntervalHasPassed) {
    struct Case {
        int spinDownSeconds;
        int intervalSeconds;
        int ticks;          ///< one call a second for this many seconds
        Folders wakeUpsAt;  ///< seconds after the first call that wake up
    };
    const Case cases[] = {
        {0, 60, 300, {}},
        {60, 60, 300, {}},
        {90, 60, 130, {"0", "61", "122"}},
        {1200, 1140, 1200, {"0", "1141"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spinDownSeconds);
        SetSpinDown(c.spinDownSeconds);
        SetCaptureFolders({}, "/video/capture.avi");
        DiskWakeUp disks = Make();
        disks.ReadCaptureSettings();
        disks.ReadSpinDownTimeout();
        EXPECT_EQ(disks.SpinDownTimeoutSeconds(), c.spinDownSeconds);
        EXPECT_EQ(disks.WakeUpIntervalSeconds(), c.intervalSeconds);
        Folders wakeUps;
        const double start = clock.Now();
        for (int second = 0; second <= c.ticks; ++second) {
            clock.Set(start + second / 86400.0);
            const std::size_t before = touched.size();
            disks.HddWakeUp();
            if (touched.size() != before) {
                wakeUps.push_back(std::to_string(second));
            }
        }
        EXPECT_EQ(wakeUps, c.wakeUpsAt);
    }
}

TEST_F(DiskWakeUpTest, NothingWhenSwitchedOff) {
    settings.PreventHDDSleep = false;
    SetSpinDown(1200);
    SetCaptureFolders({}, "/video/capture.avi");
    DiskWakeUp disks = Make();
    disks.ReadCaptureSettings();
    disks.ReadSpinDownTimeout();
    disks.HddWakeUp();
    EXPECT_TRUE(touched.empty());
}

TEST_F(DiskWakeUpTest, SpillFoldersOnTheCaptureDriveAreSkipped) {
    SetSpinDown(600);
    SetCaptureFolders({"0,0,/video/spill/", "1,2,/backup/spill\\", "broken"}, "/video/cap.avi");
    DiskWakeUp disks = Make();
    disks.ReadCaptureSettings();
    disks.ReadSpinDownTimeout();
    EXPECT_EQ(disks.CaptureFolder(), "/video");
    disks.HddWakeUp();
    EXPECT_EQ(touched, (Folders{"/video", "/backup/spill"}));
}

TEST_F(DiskWakeUpTest, WithoutACaptureFolderEverySpillFolderIsWoken) {
    SetSpinDown(600);
    SetCaptureFolders({"0,0,/video/spill"}, "capture.avi");
    registry.DeleteValue(RegistryRoot::CurrentUser, kCaptureProgramKey, kCaptureFileValue);
    DiskWakeUp disks = Make();
    disks.ReadCaptureSettings();
    disks.ReadSpinDownTimeout();
    disks.HddWakeUp();
    EXPECT_EQ(disks.CaptureFolder(), "");
    EXPECT_EQ(touched, Folders{"/video/spill"});
}

TEST_F(DiskWakeUpTest, WithoutASpillCountTheCaptureFolderIsKept) {
    SetCaptureFolders({"0,0,/a"}, "/video/cap.avi");
    DiskWakeUp disks = Make();
    disks.ReadCaptureSettings();
    registry.DeleteKey(RegistryRoot::CurrentUser, kSpillDrivesKey);
    registry.WriteString(RegistryRoot::CurrentUser, kCaptureProgramKey, kCaptureFileValue,
                         "/other/cap.avi");
    disks.ReadCaptureSettings();
    EXPECT_TRUE(disks.SpillFolders().empty());
    EXPECT_EQ(disks.CaptureFolder(), "/video");
}

TEST_F(DiskWakeUpTest, UnreadablePowerSchemesGiveZero) {
    DiskWakeUp disks = Make();
    disks.ReadSpinDownTimeout();
    EXPECT_EQ(disks.SpinDownTimeoutSeconds(), 0);

    SetSpinDown(1200);
    registry.WriteBinary(RegistryRoot::CurrentUser, std::string(kPowerPoliciesKey) + "3",
                         kPoliciesValue, std::vector<std::uint8_t>(4097, 0xFF));
    disks.ReadSpinDownTimeout();
    EXPECT_EQ(disks.SpinDownTimeoutSeconds(), 0);

    registry.WriteBinary(RegistryRoot::CurrentUser, std::string(kPowerPoliciesKey) + "3",
                         kPoliciesValue,
                         std::vector<std::uint8_t>(65, 0xFF));  // high byte zero-filled
    disks.ReadSpinDownTimeout();
    EXPECT_EQ(disks.SpinDownTimeoutSeconds(), 0xFF);
}

TEST(TouchWakeUpFile, LeavesNoFileBehindAndIgnoresFailures) {
    test::TempDir dir;
    TouchWakeUpFile(dir.Path());
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    EXPECT_NO_THROW(TouchWakeUpFile(dir.File("missing")));
}

TEST(MountPointOf, TheLongestMountPointHoldingThePath) {
    const std::vector<std::string> mountInfo = {
        "22 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw",
        "30 22 8:17 / /mnt/video rw - ext4 /dev/sdb1 rw",
        "31 22 8:33 / /mnt/video\\040disk rw - ext4 /dev/sdc1 rw",
    };
    struct Case {
        const char* path;
        const char* mountPoint;
    };
    const Case cases[] = {
        {"/home/u/capture", "/"},
        {"/mnt/video", "/mnt/video"},
        {"/mnt/video/spill/", "/mnt/video"},
        {"/mnt/videos", "/"},
        {"/mnt/video disk/x", "/mnt/video disk"},
        {"relative/folder", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(MountPointOf(c.path, mountInfo), c.mountPoint);
    }
}

}  // namespace
}  // namespace recolino
