#include "platform/linux/posix_process_api.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace recolino::platform {

namespace {

namespace fs = std::filesystem;

/// Owns a file descriptor of the parent.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { Reset(-1); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    void Reset(int fd) {
        if (fd_ >= 0) {
            close(fd_);
        }
        fd_ = fd;
    }

  private:
    int fd_;
};

/// Owns the spawn file actions.
class FileActions {
  public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* Get() { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
};

/// Owns the spawn attributes: the child starts with the stop signals at their defaults and
/// none blocked, even when this program was started with them ignored (as a background job
/// of a script is), so that the interrupt and the quit request reach it.
class SpawnAttributes {
  public:
    SpawnAttributes() {
        posix_spawnattr_init(&attributes_);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int signal : {SIGINT, SIGTERM, SIGQUIT, SIGHUP}) {
            sigaddset(&defaults, signal);
        }
        posix_spawnattr_setsigdefault(&attributes_, &defaults);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes_, &none);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    const posix_spawnattr_t* Get() const { return &attributes_; }

  private:
    posix_spawnattr_t attributes_;
};

/// The program as an absolute path, so that changing the working folder does not move it.
std::string AbsoluteProgram(const std::string& program) {
    std::error_code error;
    const fs::path absolute = fs::absolute(program, error);
    return error ? program : absolute.string();
}

std::vector<char*> ArgumentVector(const std::string& program,
                                  const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    return argv;
}

/// The executable of a /proc entry: the target of "exe", else the first word of "cmdline"
/// (the link is unreadable for other users' processes).
std::string ExecutableOf(const fs::path& entry) {
    std::error_code error;
    const fs::path target = fs::read_symlink(entry / "exe", error);
    if (!error) {
        return target.string();
    }
    std::ifstream cmdline(entry / "cmdline");
    std::string first;
    std::getline(cmdline, first, '\0');
    return first;
}

bool IsProcessFolder(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

SpawnResult PosixProcessApi::Spawn(const SpawnRequest& request) {
    ReapForgotten();
    Descriptor output;
    Descriptor errors;
    for (auto [file, descriptor] :
         {std::pair{&request.outputFile, &output}, std::pair{&request.errorFile, &errors}}) {
        if (file->empty()) {
            continue;
        }
        const int fd = open(file->c_str(), O_RDWR | O_CREAT | O_TRUNC | O_SYNC | O_CLOEXEC, 0644);
        if (fd < 0) {
            return SpawnResult{false, 0, *file + ": " + std::strerror(errno), true};
        }
        descriptor->Reset(fd);
    }
    FileActions actions;
    posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output.Get() >= 0) {
        posix_spawn_file_actions_adddup2(actions.Get(), output.Get(), STDOUT_FILENO);
        if (request.errorsToOutput) {
            posix_spawn_file_actions_adddup2(actions.Get(), output.Get(), STDERR_FILENO);
        }
    }
    if (errors.Get() >= 0) {
        posix_spawn_file_actions_adddup2(actions.Get(), errors.Get(), STDERR_FILENO);
    }
    if (!request.workingDirectory.empty()) {
        posix_spawn_file_actions_addchdir_np(actions.Get(), request.workingDirectory.c_str());
    }
    const std::string program = AbsoluteProgram(request.program);
    std::vector<char*> argv = ArgumentVector(program, request.arguments);
    pid_t pid = 0;
    const SpawnAttributes attributes;
    const int error =
        posix_spawn(&pid, program.c_str(), actions.Get(), attributes.Get(), argv.data(), environ);
    if (error != 0) {
        return SpawnResult{false, 0, std::strerror(error), false};
    }
    ended_.erase(pid);
    return SpawnResult{true, static_cast<int>(pid), "", false};
}

bool PosixProcessApi::IsRunning(int processId) {
    if (processId <= 0 || ended_.contains(processId)) {
        return false;
    }
    int status = 0;
    const pid_t result = waitpid(processId, &status, WNOHANG);
    if (result == processId) {
        ended_[processId] = status;
        return false;
    }
    if (result == 0) {
        return true;
    }
    // Not our child: it runs while it can be signalled.
    return kill(processId, 0) == 0 || errno == EPERM;
}

ProcessEnd PosixProcessApi::EndOf(int processId) {
    if (IsRunning(processId)) {
        return {};
    }
    const auto ended = ended_.find(processId);
    if (ended == ended_.end()) {
        return {};
    }
    const int status = ended->second;
    if (WIFEXITED(status)) {
        return {ProcessEnd::Kind::Exited, WEXITSTATUS(status)};
    }
    if (WIFSIGNALED(status)) {
        return {ProcessEnd::Kind::Signalled, WTERMSIG(status)};
    }
    return {};
}

void PosixProcessApi::RequestQuit(int processId) {
    if (processId > 0) {
        kill(processId, SIGTERM);
    }
}

void PosixProcessApi::Terminate(int processId) {
    if (processId > 0) {
        kill(processId, SIGKILL);
    }
}

void PosixProcessApi::Interrupt(int processId) {
    if (processId > 0) {
        kill(processId, SIGINT);
    }
}

void PosixProcessApi::Forget(int processId) {
    if (processId > 0 && !ended_.erase(processId)) {
        forgotten_.insert(processId);
    }
    ReapForgotten();
}

void PosixProcessApi::ReapForgotten() {
    std::erase_if(forgotten_, [](int processId) {
        const pid_t result = waitpid(processId, nullptr, WNOHANG);
        return result != 0;
    });
}

std::vector<ProcessEntry> PosixProcessApi::ListProcesses() {
    std::vector<ProcessEntry> entries;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(procRoot_, error)) {
        if (IsProcessFolder(entry)) {
            entries.push_back(ProcessEntry{std::stoi(entry.path().filename().string()),
                                           ExecutableOf(entry.path())});
        }
    }
    return entries;
}

}  // namespace recolino::platform
