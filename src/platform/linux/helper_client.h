#pragma once

#include <functional>
#include <string>

#include "platform/command_runner.h"
#include "platform/linux/helper_command.h"
#include "shell/installed_files.h"

namespace recolino::platform {

/// Runs the privileged helper recolino-helper. CMOS and RTC commands run it directly (it holds
/// the capability and group they need); boot-menu commands go through pkexec, as the GRUB
/// environment belongs to root. A missing helper is logged once, with what to do about it where
/// the program came from.
class HelperClient {
  public:
    /// Tells whether the helper at a path is installed with its capability.
    using InstalledCheck = std::function<bool(const std::string& helperPath)>;

    explicit HelperClient(CommandRunner& runner, std::string helperPath = kInstalledHelperPath,
                          InstalledCheck isInstalled = IsInstalledWithCapability,
                          std::string pkexecPath = "pkexec", ProgramOrigin origin = {});

    /// The helper is installed and carries CAP_SYS_RAWIO.
    bool IsInstalled() const { return isInstalled_(helperPath_); }
    static bool IsInstalledWithCapability(const std::string& helperPath);
    /// IsInstalled, logging the first time it is not.
    bool CheckInstalled();
    /// Runs a CMOS or RTC command; exit code -1 without an installed helper.
    CommandResult Run(const HelperCommand& command);
    /// Runs a command as root through pkexec (the helper's polkit action); true on success.
    bool RunAsAdministrator(const HelperCommand& command);

    const std::string& HelperPath() const { return helperPath_; }

  private:
    std::vector<std::string> CommandLine(const HelperCommand& command) const;

    CommandRunner& runner_;
    std::string helperPath_;
    InstalledCheck isInstalled_;
    std::string pkexecPath_;
    ProgramOrigin origin_;
    bool missingReported_ = false;
};

/// Whether the file's capability set (security.capability) holds CAP_SYS_RAWIO as permitted.
bool HasRawIoCapability(const std::string& path);

/// Whether a program name (looked up on PATH) or path names an executable file.
bool IsExecutableOnPath(const std::string& program);

/// Runs an installer command through pkexec, which asks for an administrator's password;
/// true on success. A refused or cancelled authentication is logged as such.
bool RunAsAdministrator(CommandRunner& runner, std::vector<std::string> arguments,
                        const std::string& what, const std::string& pkexecPath = "pkexec");

}  // namespace recolino::platform
