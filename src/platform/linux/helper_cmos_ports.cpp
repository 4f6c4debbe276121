#include "platform/linux/helper_cmos_ports.h"

#include "shell/numbers.h"
#include "shell/strings.h"

namespace recolino::platform {

namespace {

/// Read once on opening to see that the ports answer; the first byte after the clock's
/// registers, so the read disturbs nothing.
constexpr int kProbeAddress = kFirstWritableCmosAddress;

}  // namespace

HelperCmosPorts::HelperCmosPorts(HelperClient& helper, CommandRunner& runner,
                                 HelperInstallFiles files, std::string pkexecPath)
    : helper_(helper),
      runner_(runner),
      files_(std::move(files)),
      pkexecPath_(std::move(pkexecPath)) {}

bool HelperCmosPorts::Open() {
    return helper_.CheckInstalled() && Read(kProbeAddress).has_value();
}

bool HelperCmosPorts::Close() {
    return true;
}

std::optional<std::uint8_t> HelperCmosPorts::Read(int address) {
    HelperCommand command;
    command.Operation = HelperOperation::CmosRead;
    command.Address = address;
    const CommandResult result = helper_.Run(command);
    const int value = StrToIntDef(Trim(result.Output), -1);
    if (!result.Succeeded() || value < 0 || value > 255) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(value);
}

bool HelperCmosPorts::Write(int address, std::uint8_t value) {
    HelperCommand command;
    command.Operation = HelperOperation::CmosWrite;
    command.Address = address;
    command.Value = value;
    return helper_.Run(command).Succeeded();
}

bool HelperCmosPorts::IsDriverInstalled() {
    return helper_.IsInstalled();
}

bool HelperCmosPorts::InstallDriver() {
    return RunAsAdministrator(runner_, {files_.installScript, "install", files_.builtHelper},
                              "Installing recolino-helper", pkexecPath_);
}

bool HelperCmosPorts::RemoveDriver() {
    return RunAsAdministrator(runner_, {files_.installScript, "remove"}, "Removing recolino-helper",
                              pkexecPath_);
}

bool HelperCmosPorts::CanRequestAdministratorRights() {
    return IsExecutableOnPath(pkexecPath_);
}

}  // namespace recolino::platform
