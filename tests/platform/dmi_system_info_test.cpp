#include "platform/linux/dmi_system_info.h"

#include <gtest/gtest.h>

#include "shell/paths.h"
#include "support/temp_dir.h"

namespace recolino::platform {
namespace {

TEST(DmiSystemInfoTest, NameJoinsVendorAndVersion) {
    test::TempDir sys;
    const std::string dmi = sys.File("class/dmi/id");
    ForceDirectories(dmi);
    test::WriteBytes(dmi + "/bios_vendor", "American Megatrends Inc.\n");
    test::WriteBytes(dmi + "/bios_version", "1.20\n");
    test::WriteBytes(dmi + "/bios_date", "07/12/2019\n");

    DmiSystemInfo info(sys.Path());
    EXPECT_EQ(info.BiosName(), "American Megatrends Inc. 1.20");
    EXPECT_EQ(info.BiosDate(), "07/12/2019");
}

TEST(DmiSystemInfoTest, MachinesWithoutDmiTellNothing) {
    test::TempDir sys;
    DmiSystemInfo info(sys.Path());
    EXPECT_EQ(info.BiosName(), "");
    EXPECT_EQ(info.BiosDate(), "");

    ForceDirectories(sys.File("class/dmi/id"));
    test::WriteBytes(sys.File("class/dmi/id/bios_version"), "P1.10\n");
    EXPECT_EQ(info.BiosName(), "P1.10");
}

}  // namespace
}  // namespace recolino::platform
