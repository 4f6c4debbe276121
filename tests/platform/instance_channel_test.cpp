#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/fake/fake_instance_channel.h"
#include "platform/linux/instance_frame.h"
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

/// A handler that keeps what it receives and answers "carried out".
InstanceChannel::Handler Recording(std::vector<InstanceMessage>& received) {
    return [&received](const InstanceMessage& message) {
        received.push_back(message);
        return InstanceAnswer{};
    };
}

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
        std::atomic<bool> done = false;
        InstanceRole role = InstanceRole::First;
        std::thread sender([&] {
            role = later.ClaimOrForward(message);
            done = true;
        });
        RunUiLoopUntil(running, [&done] { return done.load(); });
        sender.join();
        return role;
    }

    /// What the running copy's UI loop does: wait on its descriptor (and a short beat for
    /// the deadlines), take messages in.
    static void RunUiLoopUntil(InstanceChannel& running, const std::function<bool()>& condition,
                               int limitMs = 5000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (!condition() && std::chrono::steady_clock::now() < end) {
            pollfd watch{running.NotifyDescriptor(), POLLIN, 0};
            ::poll(&watch, 1, 50);
            running.ProcessPending();
        }
    }

    UnixInstanceChannelOptions Options() const {
        UnixInstanceChannelOptions options;
        options.folder = dir_.Path();
        options.baseName = InstanceBaseName(":0");
        options.lockTimeoutMs = 200;
        options.answerTimeoutMs = 2000;
        options.receiveTimeoutMs = 300;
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

TEST_P(InstanceHandOverTest, LaterStartsHandOverTheirMessagesInOrder) {
    auto running = world_->Start();
    ASSERT_EQ(running->ClaimOrForward(kAdd), InstanceRole::First);
    std::vector<InstanceMessage> received;
    running->SetHandler(Recording(received));

    auto later = world_->Start();
    EXPECT_EQ(world_->Forward(*later, *running, kAdd), InstanceRole::Forwarded);
    auto poker = world_->Start();
    EXPECT_EQ(world_->Forward(*poker, *running, kPoke), InstanceRole::Forwarded);
    EXPECT_EQ(received, (std::vector<InstanceMessage>{kAdd, kPoke}));
}

TEST_P(InstanceHandOverTest, NextStartRunsOnItsOwnOnceTheRunningCopyEnded) {
    auto running = world_->Start();
    ASSERT_EQ(running->ClaimOrForward(kAdd), InstanceRole::First);
    running.reset();
    auto next = world_->Start();
    EXPECT_EQ(next->ClaimOrForward(kAdd), InstanceRole::First);
    next->SetHandler([](const InstanceMessage&) { return InstanceAnswer{}; });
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

TEST_F(UnixInstanceChannelTest, AnEndedCopyLeavesNoFilesAndAWaitingStartLocksTheNewLockFile) {
    UnixInstanceChannel waiting(world_.Options());
    // Its lock file stays open from this first look, as when it waited while the copy ended.
    ASSERT_TRUE(waiting.RunWhileAlone([] {}));
    {
        UnixInstanceChannel running(world_.Options());
        ASSERT_EQ(running.ClaimOrForward(kAdd), InstanceRole::First);
    }
    EXPECT_TRUE(std::filesystem::is_empty(world_.Options().folder));
    bool lockedAtItsPath = false;
    ASSERT_TRUE(waiting.RunWhileAlone([&] {
        const UniqueFd probe(::open(waiting.LockPath().c_str(), O_RDWR | O_CREAT, 0600));
        lockedAtItsPath = ::flock(probe.Get(), LOCK_EX | LOCK_NB) != 0;
    }));
    EXPECT_TRUE(lockedAtItsPath);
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
    running.SetHandler(Recording(received));

    UnixInstanceChannel stranger(world_.Options());
    EXPECT_EQ(world_.Forward(stranger, running, kAdd), InstanceRole::Refused);
    EXPECT_TRUE(received.empty());
    ASSERT_EQ(environment_.Errors().size(), 1u);
    EXPECT_NE(environment_.Errors()[0].find(std::to_string(::getuid())), std::string::npos);
}

TEST_F(UnixInstanceChannelTest, ASenderIsAnsweredOnlyOnceItsMessageWasCarriedOut) {
    UnixInstanceChannel running(world_.Options());
    ASSERT_EQ(running.ClaimOrForward(kAdd), InstanceRole::First);
    UnixInstanceChannel later(world_.Options());
    std::atomic<bool> answered = false;
    InstanceRole role = InstanceRole::First;
    std::thread sender([&] {
        role = later.ClaimOrForward(kAdd);
        answered = true;
    });
    // Without a handler the message waits, and so does its sender.
    SocketWorld::RunUiLoopUntil(
        running, [] { return false; }, 300);
    EXPECT_FALSE(answered);
    std::vector<bool> answeredWhileHandled;
    running.SetHandler([&](const InstanceMessage&) {
        answeredWhileHandled.push_back(answered);
        return InstanceAnswer{};
    });
    SocketWorld::RunUiLoopUntil(running, [&answered] { return answered.load(); });
    sender.join();
    EXPECT_EQ(role, InstanceRole::Forwarded);
    EXPECT_EQ(answeredWhileHandled, std::vector<bool>{false});
}

TEST_F(UnixInstanceChannelTest, ACopyThatDoesNotAnswerOrCannotBeReachedIsNeverReplaced) {
    UnixInstanceChannelOptions options = world_.Options();
    options.answerTimeoutMs = 200;
    UnixInstanceChannel running(options);
    ASSERT_EQ(running.ClaimOrForward(kAdd), InstanceRole::First);
    struct stat socketBefore {};
    ASSERT_EQ(::stat(running.SocketPath().c_str(), &socketBefore), 0);

    UnixInstanceChannel later(options);  // the running copy's UI thread hangs meanwhile
    EXPECT_EQ(later.ClaimOrForward(kAdd), InstanceRole::Refused);
    struct stat socketAfter {};
    ASSERT_EQ(::stat(running.SocketPath().c_str(), &socketAfter), 0);
    EXPECT_EQ(socketAfter.st_ino, socketBefore.st_ino);

    ASSERT_EQ(::unlink(running.SocketPath().c_str()), 0);  // reachable no more
    UnixInstanceChannel next(options);
    EXPECT_EQ(next.ClaimOrForward(kAdd), InstanceRole::Refused);
    EXPECT_FALSE(std::filesystem::exists(running.SocketPath()));
    EXPECT_FALSE(next.RunWhileAlone([] {}));
}

/// Connects to the running copy and sends raw bytes, as a broken or hostile sender would.
UniqueFd RawSender(const std::string& socketPath, const std::string& bytes) {
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, socketPath.c_str());
    EXPECT_EQ(::connect(fd.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_TRUE(SendAll(fd.Get(), bytes));
    SetSocketTimeouts(fd.Get(), 3000);
    return fd;
}

TEST_F(UnixInstanceChannelTest, SilentOrBrokenSendersDelayNobodyAndAreDroppedWithTheirReason) {
    UnixInstanceChannel running(world_.Options());
    ASSERT_EQ(running.ClaimOrForward(kAdd), InstanceRole::First);
    std::vector<InstanceMessage> received;
    running.SetHandler(Recording(received));

    std::vector<UniqueFd> silent;
    for (int i = 0; i < 12; ++i)
        silent.push_back(RawSender(running.SocketPath(), ""));
    UniqueFd oversized = RawSender(running.SocketPath(), std::string("\x01\x7f\xff\xff\xff", 5));
    UniqueFd unknown = RawSender(running.SocketPath(), std::string("\x09\0\0\0\0", 5));
    // Blocking a little while on each silent sender would outlast the later start's wait.
    UnixInstanceChannel later(world_.Options());
    EXPECT_EQ(world_.Forward(later, running, kPoke), InstanceRole::Forwarded);
    EXPECT_EQ(received, std::vector<InstanceMessage>{kPoke});
    EXPECT_EQ(ReceiveInstanceAnswer(oversized.Get()), 0);
    EXPECT_EQ(ReceiveInstanceAnswer(unknown.Get()), 0);

    SocketWorld::RunUiLoopUntil(
        running, [] { return false; }, 500);  // past the deadline
    std::string rest;
    EXPECT_FALSE(ReceiveExact(silent.front().Get(), 1, rest)) << "still open";
    const auto errors = environment_.Errors();
    const auto count = [&errors](const char* text) {
        return std::count_if(errors.begin(), errors.end(), [text](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    EXPECT_EQ(count("größer als 1048576 Bytes"), 1);
    EXPECT_EQ(count("unbekannter Art"), 1);
    EXPECT_EQ(count("kam nicht binnen 300 ms an"), 12);
    EXPECT_EQ(count("Unvollständige"), 0);
}

TEST_F(UnixInstanceChannelTest, AMessageWhoseSenderGaveUpIsDroppedNotCarriedOutLater) {
    UnixInstanceChannelOptions options = world_.Options();
    options.answerTimeoutMs = 200;
    UnixInstanceChannel running(options);
    ASSERT_EQ(running.ClaimOrForward(kAdd), InstanceRole::First);
    std::vector<InstanceMessage> received;
    running.SetHandler(Recording(received));

    // The running copy is stopped meanwhile: the later start times out and reports the loss.
    UnixInstanceChannel later(options);
    EXPECT_EQ(later.ClaimOrForward(kAdd), InstanceRole::Refused);
    // An older sender's frame carries no deadline; this one closed its connection.
    RawSender(running.SocketPath(), EncodeInstanceFrame(kPoke)).Reset();
    SocketWorld::RunUiLoopUntil(
        running, [] { return false; }, 300);  // the copy runs on
    EXPECT_TRUE(received.empty());
    const std::vector<std::string> errors = environment_.Errors();
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) {
                                return line.find("wartet nicht mehr") != std::string::npos;
                            }),
              2);
}

TEST_F(UnixInstanceChannelTest, AnOlderSendersFrameIsCarriedOutAndAnswered) {
    UnixInstanceChannel running(world_.Options());
    ASSERT_EQ(running.ClaimOrForward(kAdd), InstanceRole::First);
    std::vector<InstanceMessage> received;
    running.SetHandler(Recording(received));
    const UniqueFd older = RawSender(running.SocketPath(), EncodeInstanceFrame(kPoke));
    SocketWorld::RunUiLoopUntil(running, [&received] { return !received.empty(); });
    EXPECT_EQ(received, std::vector<InstanceMessage>{kPoke});
    EXPECT_EQ(ReceiveInstanceAnswer(older.Get()), 1);
}

TEST_F(UnixInstanceChannelTest, TheAnswerSaysWhatWasDoneAndOlderPeersStillUnderstandEachOther) {
    const InstanceAnswer refusal{InstanceOutcome::Refused, "Aufnahme kollidiert mit: Krimi"};
    {
        UnixInstanceChannel running(world_.Options());
        ASSERT_EQ(running.ClaimOrForward(kAdd), InstanceRole::First);
        running.SetHandler([&](const InstanceMessage&) { return refusal; });
        UnixInstanceChannel later(world_.Options());
        InstanceAnswer answer;
        std::atomic<bool> done = false;
        std::thread sender([&] {
            EXPECT_EQ(later.ClaimOrForward(kAdd, &answer), InstanceRole::Forwarded);
            done = true;
        });
        SocketWorld::RunUiLoopUntil(running, [&done] { return done.load(); });
        sender.join();
        EXPECT_EQ(answer, refusal);

        // An older sender reads only the number: any positive one means handed over.
        const UniqueFd older = RawSender(running.SocketPath(), EncodeInstanceFrame(kAdd));
        int number = 0;
        std::thread reader([&] { number = ReceiveInstanceAnswer(older.Get()); });
        SocketWorld::RunUiLoopUntil(running, [&number] { return number != 0; });
        reader.join();
        EXPECT_GT(number, 0);
    }

    // An older copy answers the bare number 1, whatever it did, and closes.
    UnixInstanceChannel probe(world_.Options());
    UniqueFd listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, probe.SocketPath().c_str());
    ASSERT_EQ(::bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener.Get(), 1), 0);
    std::thread olderCopy([&] {
        const UniqueFd connection(::accept(listener.Get(), nullptr, nullptr));
        std::string frame;
        ReceiveExact(connection.Get(), kInstanceFrameHeaderSize, frame);
        SendAll(connection.Get(), std::string("\0\0\0\x01", 4));
    });
    InstanceAnswer answer = refusal;
    EXPECT_EQ(probe.ClaimOrForward(kAdd, &answer), InstanceRole::Forwarded);
    olderCopy.join();
    EXPECT_EQ(answer, InstanceAnswer{});
}

TEST_F(UnixInstanceChannelTest, OneRecorderPerProgramFolderWhateverTheDisplaysName) {
    test::TempDir programFolder;
    const auto optionsFor = [&](const char* display) {
        UnixInstanceChannelOptions options = world_.Options();
        options.baseName = InstanceBaseName(display);
        options.folderLockPath = programFolder.File("lino.lock");
        return options;
    };
    UnixInstanceChannel running(optionsFor(":0"));
    ASSERT_EQ(running.ClaimOrForward(kAdd), InstanceRole::First);
    std::vector<InstanceMessage> received;
    running.SetHandler(Recording(received));

    UnixInstanceChannel sameDisplay(optionsFor(":0.0"));
    EXPECT_EQ(world_.Forward(sameDisplay, running, kAdd), InstanceRole::Forwarded);
    UnixInstanceChannel otherDisplay(optionsFor("localhost:1.0"));
    EXPECT_EQ(world_.Forward(otherDisplay, running, kPoke), InstanceRole::Forwarded);
    EXPECT_FALSE(otherDisplay.RunWhileAlone([] {}));
    EXPECT_EQ(received, (std::vector<InstanceMessage>{kAdd, kPoke}));
    EXPECT_FALSE(std::filesystem::exists(otherDisplay.SocketPath())) << "a second recorder";
}

TEST_F(UnixInstanceChannelTest, ASocketRemovedFromOutsideIsMadeAgainAndLogged) {
    UnixInstanceChannel running(world_.Options());
    ASSERT_EQ(running.ClaimOrForward(kAdd), InstanceRole::First);
    running.SetHandler([](const InstanceMessage&) { return InstanceAnswer{}; });
    running.KeepReachable();
    EXPECT_TRUE(environment_.Errors().empty()) << "nothing to mend";

    ASSERT_EQ(::unlink(running.SocketPath().c_str()), 0);
    running.KeepReachable();
    EXPECT_TRUE(environment_.HasError("neu angelegt"));
    UnixInstanceChannel later(world_.Options());
    EXPECT_EQ(world_.Forward(later, running, kAdd), InstanceRole::Forwarded);
}

TEST_F(UnixInstanceChannelTest, ASocketRemovedFromOutsideWakesTheRunningCopyWhichMakesItAgain) {
    UnixInstanceChannel running(world_.Options());
    ASSERT_EQ(running.ClaimOrForward(kAdd), InstanceRole::First);
    running.SetHandler([](const InstanceMessage&) { return InstanceAnswer{}; });

    ASSERT_EQ(::unlink(running.SocketPath().c_str()), 0);
    pollfd watch{running.NotifyDescriptor(), POLLIN, 0};
    ASSERT_EQ(::poll(&watch, 1, 2000), 1) << "nothing woke the running copy";
    running.ProcessPending();
    EXPECT_TRUE(environment_.HasError("neu angelegt"));
    UnixInstanceChannel later(world_.Options());
    EXPECT_EQ(world_.Forward(later, running, kAdd), InstanceRole::Forwarded);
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

TEST(InstanceBaseNameTest, TheScreenNumberAndTheLocalHostsSpellingDoNotCount) {
    const std::pair<const char*, const char*> cases[] = {
        {":0", ":0"},
        {":0.0", ":0"},
        {"unix:0.1", ":0"},
        {"Remote:10.0", "remote:10"},
        {"wayland-0", "wayland-0"},
        {"", ""},
    };
    for (const auto& [display, normalized] : cases) {
        SCOPED_TRACE(display);
        EXPECT_EQ(NormalizedDisplayName(display), normalized);
    }
}

TEST(InstanceBaseNameTest, NamesUserAndDisplayWithSafeCharacters) {
    const std::string user = "recolino-" + std::to_string(::getuid()) + "-";
    EXPECT_EQ(InstanceBaseName(":0.0"), user + "_0");
    EXPECT_EQ(InstanceBaseName("wayland-1"), user + "wayland-1");
    EXPECT_EQ(InstanceBaseName("../x/y"), user + ".._x_y");
    EXPECT_EQ(InstanceBaseName(""), user);
}

}  // namespace
}  // namespace recolino::platform
