// LogindPowerApi against python3-dbusmock's logind template on a private bus. Skipped with a
// message when dbus-daemon or python3-dbusmock is missing.
#include "platform/linux/logind_power_api.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QThread>

#include "logind_mock_test.h"
#include "support/shipped_english.h"

namespace recolino::platform {
namespace {

using logind_mock::kLogind;
using logind_mock::kManager;
using logind_mock::kMock;

class LogindPowerApiTest : public logind_mock::LogindMockTest {};

TEST_F(LogindPowerApiTest, AsksFirstThenRequestsWithoutInteraction) {
    LogindPowerApi power(*bus_);
    EXPECT_TRUE(power.Request(PowerRequest::Suspend));
    EXPECT_TRUE(power.Request(PowerRequest::PowerOff));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"CanSuspend()", "Suspend(false)", "CanPowerOff()",
                                                 "PowerOff(false)"}));
}

TEST_F(LogindPowerApiTest, RefusalIsLoggedWithItsReason) {
    CallLogind(kMock, QStringLiteral("AddMethod"),
               {kManager, QStringLiteral("CanHibernate"), QString(), QStringLiteral("s"),
                QStringLiteral("ret = 'na'")});
    LogindPowerApi power(*bus_);

    EXPECT_FALSE(power.Request(PowerRequest::Hibernate));
    {
        test::ShippedEnglish english;
        EXPECT_FALSE(power.Request(PowerRequest::Hibernate));
    }

    EXPECT_EQ(Calls(), (std::vector<std::string>{"CanHibernate()", "CanHibernate()"}));
    ASSERT_EQ(env.Errors().size(), 2u);
    EXPECT_THAT(
        env.Errors()[0],
        ::testing::EndsWith(
            ": logind verweigert Hibernate (CanHibernate antwortete \"na\"): dieser Rechner oder "
            "seine Einrichtung unterstützt es nicht"));
    EXPECT_THAT(
        env.Errors()[1],
        ::testing::EndsWith(
            ": logind refuses Hibernate (CanHibernate answered \"na\"): this machine or its "
            "configuration does not support it"));
}

TEST_F(LogindPowerApiTest, SleepBlockIsHeldUntilReleased) {
    LogindPowerApi power(*bus_);
    power.HoldSleepBlock(true);
    power.HoldSleepBlock(true);  // held once only
    EXPECT_EQ(Calls(),
              std::vector<std::string>{"Inhibit(sleep:shutdown,Recolino,Aufnahme läuft,block)"});
    EXPECT_EQ(InhibitorCount(), 1);

    power.HoldSleepBlock(false);
    int remaining = 1;
    for (int i = 0; i < 100 && remaining > 0; ++i) {  // the mock notices the closed pipe later
        QThread::msleep(20);
        remaining = InhibitorCount();
    }
    EXPECT_EQ(remaining, 0);
}

TEST_F(LogindPowerApiTest, MissingLogindIsLoggedNotFatal) {
    mock_->Stop();
    LogindPowerApi power(*bus_);
    EXPECT_FALSE(power.Request(PowerRequest::Reboot));
    {
        test::ShippedEnglish english;
        power.HoldSleepBlock(true);
    }
    ASSERT_EQ(env.Errors().size(), 2u);
    EXPECT_THAT(env.Errors()[0],
                ::testing::HasSubstr(": logind-Aufruf CanReboot fehlgeschlagen: "));
    EXPECT_THAT(env.Errors()[1], ::testing::HasSubstr(": logind Inhibit failed: "));
}

}  // namespace
}  // namespace recolino::platform
