#include "helper/helper_operations.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/linux/grub_config.h"

namespace recolino::helper {

namespace {

constexpr const char* kPortDevice = "/dev/port";
constexpr off_t kIndexPort = 0x70;
constexpr off_t kDataPort = 0x71;
constexpr const char* kWakeAlarm = "/sys/class/rtc/rtc0/wakealarm";
constexpr const char* kGrubConfig = "/boot/grub/grub.cfg";
constexpr const char* kGrubSetDefault = "/usr/sbin/grub-set-default";
constexpr const char* kGrubReboot = "/usr/sbin/grub-reboot";

int Fail(const std::string& what) {
    std::fprintf(stderr, "recolino-helper: %s: %s\n", what.c_str(), std::strerror(errno));
    return kFailed;
}

/// /dev/port, locked so no other helper run comes between the index and the data access.
class LockedPorts {
  public:
    LockedPorts() : fd_(open(kPortDevice, O_RDWR | O_CLOEXEC)) {
        if (fd_ >= 0 && flock(fd_, LOCK_EX) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~LockedPorts() {
        if (fd_ >= 0) {
            close(fd_);  // also releases the lock
        }
    }
    LockedPorts(const LockedPorts&) = delete;
    LockedPorts& operator=(const LockedPorts&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    bool Select(int address) {
        const auto index = static_cast<unsigned char>(address);
        return pwrite(fd_, &index, 1, kIndexPort) == 1;
    }
    bool Read(unsigned char& value) { return pread(fd_, &value, 1, kDataPort) == 1; }
    bool Write(unsigned char value) { return pwrite(fd_, &value, 1, kDataPort) == 1; }

  private:
    int fd_;
};

int CmosRead(int address) {
    LockedPorts ports;
    unsigned char value = 0;
    if (!ports.IsOpen() || !ports.Select(address) || !ports.Read(value)) {
        return Fail(kPortDevice);
    }
    std::printf("%d\n", value);
    return kOk;
}

int CmosWrite(int address, int value) {
    LockedPorts ports;
    if (!ports.IsOpen() || !ports.Select(address) ||
        !ports.Write(static_cast<unsigned char>(value))) {
        return Fail(kPortDevice);
    }
    return kOk;
}

bool WriteWakeAlarm(const std::string& text) {
    const int fd = open(kWakeAlarm, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return close(fd) == 0 && written;
}

/// The kernel refuses a new alarm while one is set, so the old one is cleared first.
int RtcWake(long long epoch) {
    if (!WriteWakeAlarm("0") || (epoch > 0 && !WriteWakeAlarm(std::to_string(epoch)))) {
        return Fail(kWakeAlarm);
    }
    return kOk;
}

std::vector<std::string> ReadLines(const char* path) {
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

/// Runs the GRUB tool with the entry as its one argument, in a fixed environment.
int RunGrubTool(const char* tool, const std::string& entry) {
    const pid_t pid = fork();
    if (pid < 0) {
        return Fail("fork");
    }
    if (pid == 0) {
        char* const argv[] = {const_cast<char*>(tool), const_cast<char*>(entry.c_str()), nullptr};
        char* const envp[] = {const_cast<char*>("PATH=/usr/sbin:/usr/bin:/sbin:/bin"), nullptr};
        execve(tool, argv, envp);
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? kOk : kFailed;
}

int SetBootEntry(const std::string& entry, bool everyBoot) {
    if (geteuid() != 0) {
        std::fprintf(stderr,
                     "recolino-helper: boot entries are changed as root (through "
                     "pkexec)\n");
        return kFailed;
    }
    const std::vector<platform::GrubEntry> entries =
        platform::ParseGrubConfig(ReadLines(kGrubConfig));
    if (platform::FindGrubEntryExact(entries, entry) == nullptr) {
        std::fprintf(stderr, "recolino-helper: \"%s\" is no entry of %s\n", entry.c_str(),
                     kGrubConfig);
        return kUnknownEntry;
    }
    return RunGrubTool(everyBoot ? kGrubSetDefault : kGrubReboot, entry);
}

}  // namespace

int Execute(const platform::HelperCommand& command) {
    using platform::HelperOperation;
    switch (command.Operation) {
        case HelperOperation::CmosRead:
            return CmosRead(command.Address);
        case HelperOperation::CmosWrite:
            return CmosWrite(command.Address, command.Value);
        case HelperOperation::RtcWake:
            return RtcWake(command.Epoch);
        case HelperOperation::RtcClear:
            return RtcWake(0);
        case HelperOperation::BootDefault:
            return SetBootEntry(command.Entry, true);
        case HelperOperation::BootOnce:
            return SetBootEntry(command.Entry, false);
    }
    return kBadCommand;
}

}  // namespace recolino::helper
