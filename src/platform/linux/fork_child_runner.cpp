#include "platform/linux/fork_child_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/linux/posix_pipe.h"

namespace recolino::platform {

namespace {

constexpr int kFailedStatus = 111;  ///< the child's exit code when its work threw
constexpr std::size_t kMessageLimit = 1024;
constexpr auto kWatchInterval = std::chrono::milliseconds(5);

/// The child's side: runs the work and ends without the program's exit handlers; a failure's
/// text goes back through the pipe. What a library prints goes nowhere: a hung one can print
/// without end.
[[noreturn]] void RunInChild(const std::function<void()>& work, int messageFd, pid_t parent) {
    // Nobody would watch the child once the program is gone, so it goes with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(kFailedStatus);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) {
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
    }
    std::string message = "unknown error";
    try {
        work();
        _exit(0);
    } catch (const std::exception& error) {
        if (*error.what() != '\0')
            message = error.what();
    } catch (...) {
    }
    message.resize(std::min(message.size(), kMessageLimit));
    [[maybe_unused]] const ssize_t written = write(messageFd, message.data(), message.size());
    _exit(kFailedStatus);
}

std::size_t ResidentBytes(pid_t pid) {
    std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
    std::size_t pages = 0;
    std::size_t residentPages = 0;
    statm >> pages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// Waits for the child's end and fills status.
void Reap(pid_t pid, int& status) {
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

/// Watches the child until it ends by itself (then nothing, and status tells how) or kills it
/// past its limits and answers why.
std::optional<ChildResult> Watch(pid_t pid, const ChildLimits& limits, int& status) {
    const auto deadline = std::chrono::steady_clock::now() + limits.time;
    for (;;) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            return std::nullopt;
        if (ended < 0 && errno != EINTR)
            return ChildResult{ChildOutcome::Failed, "the child process was lost"};
        std::optional<ChildOutcome> killedFor;
        if (limits.stop != nullptr && limits.stop->load())
            killedFor = ChildOutcome::Stopped;
        else if (ResidentBytes(pid) > limits.memoryBytes)
            killedFor = ChildOutcome::OutOfMemory;
        else if (std::chrono::steady_clock::now() >= deadline)
            killedFor = ChildOutcome::TimedOut;
        if (killedFor) {
            kill(pid, SIGKILL);
            Reap(pid, status);
            return ChildResult{*killedFor, ""};
        }
        std::this_thread::sleep_for(kWatchInterval);
    }
}

/// What the child left in the pipe; it has ended, so nothing more comes.
std::string ReadMessage(int fd) {
    fcntl(fd, F_SETFL, O_NONBLOCK);
    std::string message;
    char buffer[512];
    ssize_t n = 0;
    while (message.size() < kMessageLimit && (n = read(fd, buffer, sizeof buffer)) > 0)
        message.append(buffer, static_cast<std::size_t>(n));
    return message;
}

/// The result of a child that ended by itself.
ChildResult EndedResult(int status, int messageFd) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return {ChildOutcome::Finished, ""};
    if (WIFEXITED(status) && WEXITSTATUS(status) == kFailedStatus)
        return {ChildOutcome::Failed, ReadMessage(messageFd)};
    if (WIFSIGNALED(status))
        return {ChildOutcome::Failed, "ended by signal " + std::to_string(WTERMSIG(status))};
    return {ChildOutcome::Failed,
            "ended with exit code " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1)};
}

}  // namespace

ChildResult ForkChildRunner::Run(const std::function<void()>& work, const ChildLimits& limits) {
    PosixPipe message;
    if (!message.IsOpen())
        return {ChildOutcome::Failed, std::string("no pipe: ") + std::strerror(errno)};
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0)
        return {ChildOutcome::Failed, std::string("no child process: ") + std::strerror(errno)};
    if (pid == 0)
        RunInChild(work, message.writeEnd, parent);
    message.CloseWrite();
    int status = 0;
    if (std::optional<ChildResult> killed = Watch(pid, limits, status))
        return *killed;
    return EndedResult(status, message.readEnd);
}

}  // namespace recolino::platform
