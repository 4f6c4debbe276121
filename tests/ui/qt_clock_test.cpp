#include "ui/qt_clock.h"

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QObject>

#include "platform/fake/fake_clock.h"
#include "ui/qt_test_app.h"
#include "ui/qt_timer.h"

namespace recolino {
namespace {

TEST(QtClockTest, NowComesFromTheBaseAndAWaitKeepsTheEventLoopRunning) {
    test::QtTestApp();
    platform::FakeClock base(46370.5);
    QtClock clock(base);
    EXPECT_DOUBLE_EQ(clock.Now(), 46370.5);

    QObject receiver;
    bool delivered = false;
    QMetaObject::invokeMethod(
        &receiver, [&delivered] { delivered = true; }, Qt::QueuedConnection);
    clock.Wait(20);
    EXPECT_TRUE(delivered) << "events posted before the wait run during it";
}

TEST(QtTimerTest, TicksOnTheEventLoopUntilStopped) {
    test::QtTestApp();
    platform::FakeClock base;
    QtClock clock(base);
    QtTimer timer;
    int ticks = 0;
    timer.Start(5, [&ticks] { ++ticks; });
    EXPECT_TRUE(timer.IsActive());
    clock.Wait(60);
    EXPECT_GE(ticks, 2);

    timer.Stop();
    EXPECT_FALSE(timer.IsActive());
    const int stoppedAt = ticks;
    clock.Wait(30);
    EXPECT_EQ(ticks, stoppedAt);
}

}  // namespace
}  // namespace recolino
