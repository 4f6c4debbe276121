#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/fake/fake_instance_channel.h"
#include "platform/linux/instance_socket.h"
#include "platform/linux/runtime_folder.h"
#include "platform/linux/unix_instance_channel.h"
#include "support/settings_test_environment.h"
#include "support/temp_dir.h"

namespace recolino::platform {
namespace {

const InstanceMessage kAdd{InstanceMessageKind::CommandLine,
                           "\"/opt/my apps/recolino\" -add 20.04.2004;20:15;20.04.2004;21:45;"
                           "ZDF;Tatort"};
const InstanceMessage kPoke{InstanceMessageKind::DdePoke,
                            "Beginn=200404202015\r\nDauer=90\r\nSender=ZDF\r\nSendung=Tatort"};

/// Starts of one user and display: the real socket channel in a temporary runtime folder, or
/// the fake on one bus. Forward() runs a later start against the running copy the way each
/// needs it: the socket's sender waits for its answer on another thread while the running
/// copy's UI loop takes the message in.
class ChannelWorld {
  public:
    virtual ~ChannelWorld() = default;
    virtual std::unique_ptr<InstanceChannel> Start() = 0;
    virtual InstanceRole Forward(InstanceChannel& later, InstanceChannel& running,
                                 const InstanceMessage& message) = 0;
};

class SocketWorld : public ChannelWorld {
  public:
    std::unique_ptr<InstanceChannel> Start() override {
        return std::make_unique<UnixInstanceChannel>(Options());
    }
    InstanceRole Forward(InstanceChannel& later, InstanceChannel& running,
                         const InstanceMessage& message) override {
        InstanceRole role = InstanceRole::First;
        std::thread sender([&] { role = later.ClaimOrForward(message); });
        pollfd watch{running.NotifyDescriptor(), POLLIN, 0};
        if (::poll(&watch, 1, 5000) == 1)
            running.ProcessPending();
        sender.join();
        return role;
    }

    UnixInstanceChannelOptions Options() const {
        UnixInstanceChannelOptions options;
        options.folder = dir_.Path();
        options.baseName = InstanceBaseName(":0");
        options.lockTimeoutMs = 200;
        options.answerTimeoutMs = 2000;
        return options;
    }

  private:
    test::TempDir dir_;
};

class FakeWorld : public ChannelWorld {
  public:
    std::unique_ptr<InstanceChannel> Start() override {
        return std::make_unique<FakeInstanceChannel>(bus_);
    }
    InstanceRole Forward(InstanceChannel& later, InstanceChannel& running,
                         const InstanceMessage& message) override {
        const InstanceRole role = later.ClaimOrForward(message);
        running.ProcessPending();
        return role;
    }

  private:
    FakeInstanceBus bus_;
};

enum class WorldKind { Socket, Fake };

std::unique_ptr<ChannelWorld> MakeWorld(WorldKind kind) {
    if (kind == WorldKind::Socket)
        return std::make_unique<SocketWorld>();
    return std::make_unique<FakeWorld>();
}

/// The same hand-over rules hold for the socket channel and for its test double.
class InstanceHandOverTest : public ::testing::TestWithParam<WorldKind> {
  protected:
    std::unique_ptr<ChannelWorld> world_ = MakeWorld(GetParam());
};

TEST_P(InstanceHandOverTest, LaterStartsHandOverAndMessagesWaitForTheHandler) {
    auto running = world_->Start();
    ASSERT_EQ(running->ClaimOrForward(kAdd), InstanceRole::First);

    auto later = world_->Start();
    EXPECT_EQ(world_->Forward(*later, *running, kAdd), InstanceRole::Forwarded);
    auto poker = world_->Start();
    EXPECT_EQ(world_->Forward(*poker, *running, kPoke), InstanceRole::Forwarded);

    std::vector<InstanceMessage> received;
    running->ProcessPending();
    EXPECT_TRUE(received.empty());
    running->SetHandler([&](const InstanceMessage& message) { received.push_back(message); });
    EXPECT_EQ(received, (std::vector<InstanceMessage>{kAdd, kPoke}));

    // With the handler in place a message arrives when the UI loop takes it in.
    auto third = world_->Start();
    EXPECT_EQ(world_->Forward(*third, *running, kPoke), InstanceRole::Forwarded);
    EXPECT_EQ(received, (std::vector<InstanceMessage>{kAdd, kPoke, kPoke}));
}

TEST_P(InstanceHandOverTest, NextStartRunsOnItsOwnOnceTheRunningCopyEnded) {
    auto running = world_->Start();
    ASSERT_EQ(running->ClaimOrForward(kAdd), InstanceRole::First);
    running.reset();
    auto next = world_->Start();
    EXPECT_EQ(next->ClaimOrForward(kAdd), InstanceRole::First);
    auto later = world_->Start();
    EXPECT_EQ(world_->Forward(*later, *next, kAdd), InstanceRole::Forwarded);
}

TEST_P(InstanceHandOverTest, WorkAloneRunsOnlyWhileNoCopyRuns) {
    int runs = 0;
    const auto work = [&runs] { ++runs; };
    auto uninstaller = world_->Start();
    EXPECT_TRUE(uninstaller->RunWhileAlone(work));
    EXPECT_EQ(runs, 1);

    auto running = world_->Start();
    ASSERT_EQ(running->ClaimOrForward(kAdd), InstanceRole::First);
    EXPECT_FALSE(uninstaller->RunWhileAlone(work));
    EXPECT_FALSE(running->RunWhileAlone(work));
    EXPECT_EQ(runs, 1);

    running.reset();
    EXPECT_TRUE(uninstaller->RunWhileAlone(work));
    EXPECT_EQ(runs, 2);
}

INSTANTIATE_TEST_SUITE_P(SocketAndFake, InstanceHandOverTest,
                         ::testing::Values(WorldKind::Socket, WorldKind::Fake),
                         [](const ::testing::TestParamInfo<WorldKind>& param) {
                             return param.param == WorldKind::Socket ? "Socket" : "Fake";
                         });

class UnixInstanceChannelTest : public ::testing::Test {
  protected:
    test::SettingsTestEnvironment environment_;
    SocketWorld world_;
};

TEST_F(UnixInstanceChannelTest, LaterStartGivesUpWhenTheStartLockStaysTaken) {
    const UnixInstanceChannelOptions options = world_.Options();
    UnixInstanceChannel start(options);
    UniqueFd lock(::open(start.LockPath().c_str(), O_RDWR | O_CREAT, 0600));
    ASSERT_EQ(::flock(lock.Get(), LOCK_EX), 0);
    EXPECT_EQ(start.ClaimOrForward(kAdd), InstanceRole::LockTimeout);
    EXPECT_FALSE(std::filesystem::exists(start.SocketPath()));
    bool ran = false;
    EXPECT_FALSE(start.RunWhileAlone([&ran] { ran = true; }));
    EXPECT_FALSE(ran);
}

TEST_F(UnixInstanceChannelTest, StaleSocketOfACrashedCopyIsTakenOver) {
    UnixInstanceChannel start(world_.Options());
    {
        UniqueFd crashed(::socket(AF_UNIX, SOCK_STREAM, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, start.SocketPath().c_str());
        ASSERT_EQ(::bind(crashed.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    ASSERT_TRUE(std::filesystem::exists(start.SocketPath()));
    EXPECT_EQ(start.ClaimOrForward(kAdd), InstanceRole::First);
    struct stat info {};
    ASSERT_EQ(::stat(start.SocketPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(UnixInstanceChannelTest, MessagesOfAnotherUserAreDroppedAndLogged) {
    UnixInstanceChannelOptions options = world_.Options();
    // The running copy believes it belongs to somebody else, so this process is a stranger.
    options.expectedUid = static_cast<long>(::getuid()) + 1;
    UnixInstanceChannel running(options);
    ASSERT_EQ(running.ClaimOrForward(kAdd), InstanceRole::First);
    std::vector<InstanceMessage> received;
    running.SetHandler([&](const InstanceMessage& message) { received.push_back(message); });

    UnixInstanceChannel stranger(world_.Options());
    EXPECT_EQ(world_.Forward(stranger, running, kAdd), InstanceRole::Refused);
    EXPECT_TRUE(received.empty());
    ASSERT_EQ(environment_.Errors().size(), 1u);
    EXPECT_NE(environment_.Errors()[0].find(std::to_string(::getuid())), std::string::npos);
}

TEST_F(UnixInstanceChannelTest, EndingRunningCopyLeavesANewerCopysSocketAlone) {
    auto first = std::make_unique<UnixInstanceChannel>(world_.Options());
    ASSERT_EQ(first->ClaimOrForward(kAdd), InstanceRole::First);
    // A newer copy replaced the socket file (as after a takeover of a hung copy).
    ASSERT_EQ(::unlink(first->SocketPath().c_str()), 0);
    UnixInstanceChannel newer(world_.Options());
    ASSERT_EQ(newer.ClaimOrForward(kAdd), InstanceRole::First);
    first.reset();
    UnixInstanceChannel later(world_.Options());
    EXPECT_EQ(world_.Forward(later, newer, kAdd), InstanceRole::Forwarded);
}

class RuntimeFolderTest : public ::testing::Test {
  protected:
    std::string Fallback() const { return dir_.Path() + "/recolino-" + std::to_string(::getuid()); }
    test::TempDir dir_;
};

TEST_F(RuntimeFolderTest, UsesXdgRuntimeDirOfThisUser) {
    EXPECT_EQ(PrivateRuntimeFolder(dir_.Path().c_str(), dir_.Path()), dir_.Path());
}

TEST_F(RuntimeFolderTest, FallsBackToAPrivateFolderAndRefusesAnOpenOne) {
    EXPECT_EQ(PrivateRuntimeFolder(nullptr, dir_.Path()), Fallback());
    struct stat info {};
    ASSERT_EQ(::stat(Fallback().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(PrivateRuntimeFolder("relative/run", dir_.Path()), Fallback());

    ASSERT_EQ(::chmod(Fallback().c_str(), 0755), 0);
    EXPECT_THROW(PrivateRuntimeFolder(nullptr, dir_.Path()), std::runtime_error);
}

TEST_F(RuntimeFolderTest, RefusesASymlinkPlantedAsTheFallback) {
    const std::string target = dir_.File("elsewhere");
    ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
    ASSERT_EQ(::symlink(target.c_str(), Fallback().c_str()), 0);
    EXPECT_THROW(PrivateRuntimeFolder(nullptr, dir_.Path()), std::runtime_error);
}

TEST(InstanceBaseNameTest, NamesUserAndDisplayWithSafeCharacters) {
    const std::string user = "recolino-" + std::to_string(::getuid()) + "-";
    EXPECT_EQ(InstanceBaseName(":0.0"), user + "_0.0");
    EXPECT_EQ(InstanceBaseName("wayland-1"), user + "wayland-1");
    EXPECT_EQ(InstanceBaseName("../x/y"), user + ".._x_y");
    EXPECT_EQ(InstanceBaseName(""), user);
}

}  // namespace
}  // namespace recolino::platform
