#include "app/signal_watcher.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>
#include <functional>
#include <vector>

#include "ui/qt_test_app.h"

namespace recolino {
namespace {

volatile std::sig_atomic_t previousHandlerRan = 0;

void PreviousHandler(int) {
    previousHandlerRan = 1;
}

/// Runs the event loop until the condition holds or five seconds passed.
bool ProcessEventsUntil(const std::function<bool()>& condition) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition() && elapsed.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return condition();
}

TEST(SignalWatcherTest, SignalsCaughtBeforeTheWatcherReachItsHandlerOnTheEventLoop) {
    test::QtTestApp();
    struct sigaction previous {};
    previous.sa_handler = PreviousHandler;
    sigemptyset(&previous.sa_mask);
    ASSERT_EQ(::sigaction(SIGTERM, &previous, nullptr), 0);
    std::vector<int> received;
    {
        SignalCatcher caught;
        // The start is still under way: no event loop, no watcher yet.
        ASSERT_EQ(::raise(SIGTERM), 0);
        ASSERT_EQ(::raise(SIGINT), 0);
        const SignalWatcher watcher(caught,
                                    [&received](int signal) { received.push_back(signal); });
        ASSERT_EQ(::raise(SIGHUP), 0);  // the terminal or the session went away
        EXPECT_TRUE(received.empty()) << "handled inside the signal handler";
        EXPECT_TRUE(ProcessEventsUntil([&received] { return received.size() == 3; }));
        EXPECT_EQ(received, (std::vector<int>{SIGTERM, SIGINT, SIGHUP}));
        EXPECT_EQ(previousHandlerRan, 0);
    }
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_EQ(previousHandlerRan, 1);
    EXPECT_EQ(received.size(), 3u);
    ::signal(SIGTERM, SIG_DFL);
}

}  // namespace
}  // namespace recolino
