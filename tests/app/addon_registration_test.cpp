#include "app/addon_registration.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <future>
#include <thread>

#include "platform/fake/fake_child_runner.h"
#include "platform/linux/fork_child_runner.h"

namespace recolino {
namespace {

using namespace std::chrono_literals;

TEST(AddOnRegistrationCheckTest, StartReturnsAtOnceAndTheCheckRunsOnceOnAnotherThread) {
    platform::FakeChildRunner children;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<std::thread::id> ran;
    {
        AddOnRegistrationCheck check(children, [&] {
            ran.set_value(std::this_thread::get_id());
            released.wait();  // a slow Wine
        });
        check.Start();
        check.Start();
        auto worker = ran.get_future();
        ASSERT_EQ(worker.wait_for(10s), std::future_status::ready);
        EXPECT_NE(worker.get(), std::this_thread::get_id());
        release.set_value();
    }
    ASSERT_EQ(children.Calls().size(), 1u);
    EXPECT_EQ(children.Calls()[0].time, kAddOnCheckLimits.time);
}

TEST(AddOnRegistrationCheckTest, ACloseDownKillsACheckThatHangs) {
    platform::ForkChildRunner children;
    {
        AddOnRegistrationCheck check(children, [] { std::this_thread::sleep_for(10min); });
        check.Start();
        std::this_thread::sleep_for(50ms);  // the child is running
    }
    // Gone without its ten minutes: no child is left.
    int status = 0;
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

}  // namespace
}  // namespace recolino
