#include "platform/linux/helper_client.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>

#include "shell/helper_install_hint.h"
#include "shell/log.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino::platform {

namespace {

constexpr int kCapSysRawio = 17;
/// pkexec's exit codes when the user was not authorised or dismissed the dialog.
constexpr int kPkexecNotAuthorised = 126;
constexpr int kPkexecAuthFailed = 127;

std::uint32_t LittleEndian32(const unsigned char* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
           (static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::string JoinWords(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) {
        line += (line.empty() ? "" : " ") + word;
    }
    return line;
}

std::string Describe(const CommandResult& result) {
    const std::string errors = Trim(result.Errors);
    return result.ExitCode < 0
               ? (errors.empty() ? std::string("could not be started") : errors)
               : Format("exit code %d", result.ExitCode) + (errors.empty() ? "" : ": " + errors);
}

}  // namespace

bool HasRawIoCapability(const std::string& path) {
    // struct vfs_cap_data: magic_etc, then {permitted, inheritable} for capabilities 0..31.
    std::array<unsigned char, 24> data{};
    const ssize_t size = getxattr(path.c_str(), "security.capability", data.data(), data.size());
    if (size < 12) {
        return false;
    }
    return (LittleEndian32(&data[4]) >> kCapSysRawio) & 1u;
}

bool IsExecutableOnPath(const std::string& program) {
    if (program.find('/') != std::string::npos) {
        return access(program.c_str(), X_OK) == 0;
    }
    const char* path = std::getenv("PATH");
    for (const std::string& folder : Split(path != nullptr ? path : "", ':')) {
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

bool RunAsAdministrator(CommandRunner& runner, std::vector<std::string> arguments,
                        const std::string& what, const std::string& pkexecPath) {
    arguments.insert(arguments.begin(), pkexecPath);
    const CommandResult result = runner.Run(arguments);
    if (result.Succeeded()) {
        return true;
    }
    if (result.ExitCode == kPkexecNotAuthorised || result.ExitCode == kPkexecAuthFailed) {
        LogError(what +
                 ": administrator rights were refused or the password dialog was "
                 "cancelled");
    } else {
        LogError(what + " failed (" + Describe(result) + ")");
    }
    return false;
}

HelperClient::HelperClient(CommandRunner& runner, std::string helperPath,
                           InstalledCheck isInstalled, std::string pkexecPath, ProgramOrigin origin)
    : runner_(runner),
      helperPath_(std::move(helperPath)),
      isInstalled_(std::move(isInstalled)),
      pkexecPath_(std::move(pkexecPath)),
      origin_(std::move(origin)) {}

bool HelperClient::IsInstalledWithCapability(const std::string& helperPath) {
    return access(helperPath.c_str(), X_OK) == 0 && HasRawIoCapability(helperPath);
}

bool HelperClient::CheckInstalled() {
    if (IsInstalled()) {
        missingReported_ = false;
        return true;
    }
    if (!missingReported_) {
        missingReported_ = true;
        LogError(FormatText(TL("LogError.Helper.NotInstalled",
                               "recolino-helper ist nicht unter %s installiert: BIOS-Weckzeit, "
                               "RTC-Weckzeit und Bootmenü können nicht geändert werden. %s"),
                            {helperPath_, HelperInstallHint(origin_)}));
    }
    return false;
}

CommandResult HelperClient::Run(const HelperCommand& command) {
    if (!CheckInstalled()) {
        return {};
    }
    const std::vector<std::string> arguments = CommandLine(command);
    CommandResult result = runner_.Run(arguments);
    if (!result.Succeeded()) {
        LogError(JoinWords(arguments) + " failed (" + Describe(result) + ")");
    }
    return result;
}

bool HelperClient::RunAsAdministrator(const HelperCommand& command) {
    if (!CheckInstalled()) {
        return false;
    }
    const std::vector<std::string> arguments = CommandLine(command);
    return platform::RunAsAdministrator(runner_, arguments, JoinWords(arguments), pkexecPath_);
}

std::vector<std::string> HelperClient::CommandLine(const HelperCommand& command) const {
    std::vector<std::string> arguments = HelperArguments(command);
    arguments.insert(arguments.begin(), helperPath_);
    return arguments;
}

}  // namespace recolino::platform
