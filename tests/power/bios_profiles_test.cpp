#include "power/bios_profiles.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_system_info.h"
#include "power/power_test_environment.h"

namespace recolino {
namespace {

class BiosProfilesTest : public ::testing::Test {
  protected:
    BiosProfilesTest() {
        bios.CmosProfiles().List = {{"Award Modular BIOS v4.51PG", "85,86,87,88,125,126"},
                                    {"Broken", "85,x,87"},
                                    {"Full", "70,71,72,73,74,75,1,2,76,8"}};
    }

    test::PowerTestEnvironment env;
    platform::FakeSystemInfo systemInfo;
    TBiosProfiles bios{systemInfo};
};

TEST_F(BiosProfilesTest, SelectingReadsTheFieldsAndKeepsTheNameAsGiven) {
    bios.SelectCmosProfile("full");

    const TCmosProfiles& profiles = bios.CmosProfiles();
    EXPECT_EQ(profiles.SelectedName, "full");
    EXPECT_EQ(CmosProfileText(profiles.Selected), "70,71,72,73,74,75,1,2,76,8");
    EXPECT_TRUE(env.dialogs.Requests().empty());
}

TEST_F(BiosProfilesTest, UnknownNameWarnsLogsAndSelectsNone) {
    bios.SelectCmosProfile("Full");
    bios.SelectCmosProfile("Phoenix");

    const TCmosProfiles& profiles = bios.CmosProfiles();
    EXPECT_EQ(profiles.SelectedName, "");
    EXPECT_EQ(profiles.Selected.DayAddress, 70);  // the fields stay
    ASSERT_EQ(env.dialogs.Requests().size(), 1u);
    const platform::MessageRequest& warning = env.dialogs.Requests()[0];
    EXPECT_EQ(warning.text, "eingestelltes CMOS-Profil konnte nicht gefunden werden !");
    EXPECT_EQ(warning.kind, platform::DialogKind::Warning);
    EXPECT_EQ(warning.seconds, 15);
    EXPECT_TRUE(warning.sound);
    ASSERT_EQ(env.Errors().size(), 1u);
    EXPECT_NE(env.Errors()[0].find("Eingestelltes CMOS-Profil konnte nicht gefunden werden !"),
              std::string::npos);
}

TEST_F(BiosProfilesTest, EmptyNameSelectsNoneSilently) {
    bios.SelectCmosProfile("Full");
    bios.SelectCmosProfile("");

    EXPECT_EQ(bios.CmosProfiles().SelectedName, "");
    EXPECT_TRUE(env.dialogs.Requests().empty());
    EXPECT_TRUE(env.Errors().empty());
}

TEST_F(BiosProfilesTest, BrokenProfileIsLoggedAndNotSelected) {
    bios.SelectCmosProfile("Full");
    bios.SelectCmosProfile("Broken");

    EXPECT_EQ(bios.CmosProfiles().SelectedName, "");
    EXPECT_EQ(bios.CmosProfiles().Selected.DayAddress, 70);
    ASSERT_EQ(env.Errors().size(), 1u);
    EXPECT_NE(env.Errors()[0].find("Eingestelltes CMOS-Profil ist ungültig"), std::string::npos);
}

}  // namespace
}  // namespace recolino
