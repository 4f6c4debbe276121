#pragma once
// python3-dbusmock's logind template on a private bus, for the tests of the logind clients.
// A test is skipped with a message when dbus-daemon or python3-dbusmock is missing.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QThread>

#include "platform/linux/posix_command_runner.h"
#include "power/power_test_environment.h"
#include "shell/strings.h"

namespace recolino::platform::logind_mock {

inline constexpr const char* kPython = "/usr/bin/python3";
inline const QString kLogind = QStringLiteral("org.freedesktop.login1");
inline const QString kPath = QStringLiteral("/org/freedesktop/login1");
inline const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
inline const QString kMock = QStringLiteral("org.freedesktop.DBus.Mock");

/// A process started in the background and ended with SIGTERM.
class BackgroundProcess {
  public:
    BackgroundProcess(std::vector<std::string> arguments, const std::string& environment) {
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> env = {environment, "PATH=/usr/bin:/bin"};
        std::vector<char*> envp = {env[0].data(), env[1].data(), nullptr};
        posix_spawn_file_actions_t quiet;  // the mock prints every call
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid_, argv[0], &quiet, nullptr, argv.data(), envp.data()) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&quiet);
    }
    ~BackgroundProcess() { Stop(); }
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

  private:
    pid_t pid_ = -1;
};

class LogindMockTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "logind-test";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
    }

    void SetUp() override {
        PosixCommandRunner runner;
        if (!runner.Run({kPython, "-c", "import dbusmock"}).Succeeded()) {
            GTEST_SKIP() << "python3-dbusmock is not installed; the logind test needs it";
        }
        const CommandResult daemon =
            runner.Run({"dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1",
                        "--address=unix:dir=" + env.dir.Path()});
        const std::vector<std::string> lines = Split(Trim(daemon.Output), '\n');
        if (!daemon.Succeeded() || lines.size() != 2) {
            GTEST_SKIP() << "dbus-daemon could not start a private bus: " << daemon.Errors;
        }
        address_ = Trim(lines[0]);
        daemonPid_ = static_cast<pid_t>(std::stoi(lines[1]));
        mock_ = std::make_unique<BackgroundProcess>(
            std::vector<std::string>{kPython, "-m", "dbusmock", "--template", "logind"},
            "DBUS_SYSTEM_BUS_ADDRESS=" + address_);
        bus_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QString::fromStdString(address_), QStringLiteral("t")));
        ASSERT_TRUE(WaitForLogind()) << "the logind mock did not appear on the bus";
    }

    void TearDown() override {
        mock_.reset();
        if (bus_) {
            QDBusConnection::disconnectFromBus(QStringLiteral("t"));
        }
        if (daemonPid_ > 0) {
            kill(daemonPid_, SIGTERM);
        }
    }

    /// The mock starts in a second or so; it is polled, not waited for blindly.
    bool WaitForLogind() {
        for (int i = 0; i < 200; ++i) {
            if (bus_->interface()->isServiceRegistered(kLogind)) {
                return true;
            }
            QThread::msleep(50);
        }
        return false;
    }

    QDBusMessage CallLogind(const QString& interface, const QString& method,
                            const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(kLogind, kPath, interface, method);
        message.setArguments(arguments);
        return bus_->call(message);
    }

    /// The manager's methods called so far, as "Name(arg,arg)".
    std::vector<std::string> Calls() {
        const QDBusMessage reply = CallLogind(kMock, QStringLiteral("GetCalls"));
        const QDBusArgument calls = reply.arguments().value(0).value<QDBusArgument>();
        std::vector<std::string> result;
        calls.beginArray();
        while (!calls.atEnd()) {
            quint64 time = 0;
            QString method;
            calls.beginStructure();
            calls >> time >> method;
            QStringList arguments;
            calls.beginArray();
            while (!calls.atEnd()) {
                QDBusVariant argument;
                calls >> argument;
                arguments << argument.variant().toString();
            }
            calls.endArray();
            calls.endStructure();
            result.push_back((method + "(" + arguments.join(",") + ")").toStdString());
        }
        calls.endArray();
        return result;
    }

    int InhibitorCount() {
        const QDBusMessage reply = CallLogind(kManager, QStringLiteral("ListInhibitors"));
        const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
        int count = 0;
        list.beginArray();
        while (!list.atEnd()) {
            QString what, who, why, mode;
            quint32 uid = 0, pid = 0;
            list.beginStructure();
            list >> what >> who >> why >> mode >> uid >> pid;
            list.endStructure();
            ++count;
        }
        list.endArray();
        return count;
    }

    test::PowerTestEnvironment env;
    std::string address_;
    pid_t daemonPid_ = -1;
    std::unique_ptr<BackgroundProcess> mock_;
    std::unique_ptr<QDBusConnection> bus_;
};

}  // namespace recolino::platform::logind_mock
