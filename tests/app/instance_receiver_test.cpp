#include "app/instance_receiver.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/instance_socket.h"
#include "platform/linux/runtime_folder.h"
#include "platform/linux/unix_instance_channel.h"
#include "support/settings_test_environment.h"
#include "ui/qt_test_app.h"

namespace recolino {
namespace {

using platform::InstanceMessage;

const InstanceMessage kAdd{platform::InstanceMessageKind::CommandLine,
                           "recolino -add 20.04.2004;20:15;20.04.2004;21:45;ZDF;Tatort"};

/// The receiver's running timers: each one wakes the program however idle it is.
long RunningTimers(const InstanceReceiver& receiver) {
    const QList<QTimer*> timers = receiver.findChildren<QTimer*>();
    return std::count_if(timers.begin(), timers.end(),
                         [](const QTimer* timer) { return timer->isActive(); });
}

/// Runs the event loop until the condition holds; false when it still fails after 5 s.
bool LoopUntil(const std::function<bool()>& condition) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        if (elapsed.hasExpired(5000))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

/// A sender that connects and then says nothing.
platform::UniqueFd SilentSender(const std::string& socketPath) {
    platform::UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, socketPath.c_str());
    EXPECT_EQ(::connect(fd.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return fd;
}

class InstanceReceiverTest : public ::testing::Test {
  protected:
    InstanceReceiverTest() {
        test::QtTestApp();
        options_.folder = env_.Dir().Path();
        options_.baseName = platform::InstanceBaseName(":0");
        options_.lockTimeoutMs = 200;
        options_.answerTimeoutMs = 3000;
        options_.receiveTimeoutMs = 300;
    }

    test::SettingsTestEnvironment env_;
    platform::UnixInstanceChannelOptions options_;
};

TEST_F(InstanceReceiverTest, WakesOnlyForPeersAndLooksAtDeadlinesOnlyWhileOneIsSending) {
    platform::UnixInstanceChannel running(options_);
    ASSERT_EQ(running.ClaimOrForward(kAdd), platform::InstanceRole::First);
    InstanceReceiver receiver(running);
    std::vector<InstanceMessage> received;
    receiver.Accept([&received](const InstanceMessage& message) {
        received.push_back(message);
        return platform::InstanceAnswer{};
    });
    EXPECT_EQ(RunningTimers(receiver), 0) << "an idle program is woken by nothing";

    const platform::UniqueFd silent = SilentSender(running.SocketPath());
    EXPECT_TRUE(LoopUntil([&] { return RunningTimers(receiver) > 0; }))
        << "the connection woke the receiver, whose beat now watches the deadline";
    EXPECT_TRUE(LoopUntil([&] { return env_.HasError("kam nicht binnen 300 ms an"); }))
        << "a silent sender wakes nobody: the beat drops it";
    EXPECT_EQ(RunningTimers(receiver), 0);

    std::atomic<bool> done = false;
    platform::InstanceRole role = platform::InstanceRole::First;
    std::thread later([&] {
        platform::UnixInstanceChannel start(options_);
        role = start.ClaimOrForward(kAdd);
        done = true;
    });
    const bool answered = LoopUntil([&] { return done.load(); });
    later.join();
    ASSERT_TRUE(answered);
    EXPECT_EQ(role, platform::InstanceRole::Forwarded);
    EXPECT_EQ(received, std::vector<InstanceMessage>{kAdd});
    EXPECT_EQ(RunningTimers(receiver), 0);
}

}  // namespace
}  // namespace recolino
