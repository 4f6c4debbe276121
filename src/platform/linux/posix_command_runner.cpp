#include "platform/linux/posix_command_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/linux/posix_pipe.h"

extern char** environ;

namespace recolino::platform {

namespace {

/// Spawns the program with its output going into the pipes; 0 or an errno value.
int Spawn(const std::vector<std::string>& arguments, PosixPipe& output, PosixPipe& errors,
          pid_t& pid) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output.writeEnd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.writeEnd, STDERR_FILENO);
    const int result = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

/// Reads both pipes until the program has closed them.
void Collect(PosixPipe& output, PosixPipe& errors, CommandResult& result) {
    std::array<pollfd, 2> fds{{{output.readEnd, POLLIN, 0}, {errors.readEnd, POLLIN, 0}}};
    std::array<std::string*, 2> targets{&result.Output, &result.Errors};
    int open = 2;
    while (open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                targets[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                fds[i].fd = -1;  // negative descriptors are skipped by poll
                --open;
            }
        }
    }
}

int WaitForExit(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

CommandResult PosixCommandRunner::Run(const std::vector<std::string>& arguments) {
    CommandResult result;
    if (arguments.empty()) {
        return result;
    }
    PosixPipe output;
    PosixPipe errors;
    if (!output.IsOpen() || !errors.IsOpen()) {
        result.Errors = std::strerror(errno);
        return result;
    }
    pid_t pid = 0;
    const int spawnError = Spawn(arguments, output, errors, pid);
    output.CloseWrite();
    errors.CloseWrite();
    if (spawnError != 0) {
        result.Errors = arguments[0] + ": " + std::strerror(spawnError);
        return result;
    }
    Collect(output, errors, result);
    result.ExitCode = WaitForExit(pid);
    return result;
}

}  // namespace recolino::platform
