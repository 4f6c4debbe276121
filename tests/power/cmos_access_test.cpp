#include "power/cmos_access.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_cmos_ports.h"

namespace recolino {
namespace {

class CmosAccessTest : public ::testing::Test {
  protected:
    platform::FakeClock clock;
    platform::FakeCmosPorts ports;
    TCmosAccess access{ports, clock};
};

TEST_F(CmosAccessTest, NestedOpensNeedAsManyClosesBeforeThePortsAreGivenBack) {
    ASSERT_TRUE(access.OpenCmosAccess());
    ASSERT_TRUE(access.OpenCmosAccess());
    EXPECT_EQ(ports.openCalls, 1);
    EXPECT_EQ(clock.WaitedMilliseconds(), 100);  // only the first open starts the driver

    EXPECT_TRUE(access.CloseCmosAccess());
    EXPECT_EQ(ports.closeCalls, 0);
    EXPECT_TRUE(access.IsOpen());

    EXPECT_TRUE(access.CloseCmosAccess());
    EXPECT_EQ(ports.closeCalls, 1);
    EXPECT_FALSE(access.IsOpen());
    EXPECT_FALSE(access.CloseCmosAccess());  // closing a closed access fails
}

TEST_F(CmosAccessTest, AnInstalledDriverStaysSetUpBetweenUses) {
    ports.driverInstalled = true;
    for (int use = 0; use < 3; ++use) {
        ASSERT_TRUE(access.OpenCmosAccess());
        ASSERT_TRUE(access.CloseCmosAccess());
    }
    EXPECT_EQ(ports.openCalls, 1);
    EXPECT_EQ(ports.closeCalls, 0);
}

TEST_F(CmosAccessTest, FailedOpenLeavesTheAccessClosed) {
    ports.opens = false;
    EXPECT_FALSE(access.OpenCmosAccess());
    EXPECT_FALSE(access.IsOpen());
    ports.opens = true;
    EXPECT_TRUE(access.OpenCmosAccess());  // the next open tries again
}

TEST_F(CmosAccessTest, BytesAreReachedOnlyWhileOpen) {
    ports.bytes[20] = 0x5A;
    EXPECT_EQ(access.ReadCmos(20), 0);
    EXPECT_FALSE(access.WriteCmos(21, 7));

    ASSERT_TRUE(access.OpenCmosAccess());
    EXPECT_EQ(access.ReadCmos(20), 0x5A);
    EXPECT_TRUE(access.WriteCmos(21, 7));
    EXPECT_EQ(ports.bytes[21], 7);

    ports.failingAddresses = {22};
    EXPECT_EQ(access.ReadCmos(22), 0);
    EXPECT_FALSE(access.WriteCmos(22, 1));
}

TEST_F(CmosAccessTest, RemovingTheDriverGivesThePortsBack) {
    ports.driverInstalled = true;
    ASSERT_TRUE(access.OpenCmosAccess());
    ASSERT_TRUE(access.CloseCmosAccess());

    EXPECT_TRUE(access.RemoveIoDriver());
    EXPECT_FALSE(access.IsIoDriverInstalled());
    EXPECT_EQ(ports.closeCalls, 1);

    ASSERT_TRUE(access.OpenCmosAccess());  // set up anew, not taken as still initialised
    EXPECT_EQ(ports.openCalls, 2);
}

}  // namespace
}  // namespace recolino
