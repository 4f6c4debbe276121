// LogindSleepSignal against python3-dbusmock's logind template on a private bus.
#include "platform/linux/logind_sleep_signal.h"

#include <gtest/gtest.h>

#include <QDBusVariant>
#include <vector>

#include "logind_mock_test.h"

namespace recolino::platform {
namespace {

class LogindSleepSignalTest : public logind_mock::LogindMockTest {
  protected:
    void SendPrepareForSleep(bool sleeping) {
        const QDBusMessage reply = CallLogind(
            logind_mock::kMock, QStringLiteral("EmitSignal"),
            {logind_mock::kManager, QStringLiteral("PrepareForSleep"), QStringLiteral("b"),
             QVariant::fromValue(QVariantList{QVariant::fromValue(QDBusVariant(sleeping))})});
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }
    /// The signal arrives through the event loop; polled, not waited for blindly.
    void WaitFor(std::size_t count) {
        for (int i = 0; i < 200 && seen.size() < count; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }

    std::vector<bool> seen;
};

TEST_F(LogindSleepSignalTest, SleepAndResumeReachTheHandler) {
    LogindSleepSignal signal(*bus_);
    signal.Watch([this](bool sleeping) { seen.push_back(sleeping); });

    SendPrepareForSleep(true);
    SendPrepareForSleep(false);
    WaitFor(2);

    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(env.Errors().empty());
}

}  // namespace
}  // namespace recolino::platform
