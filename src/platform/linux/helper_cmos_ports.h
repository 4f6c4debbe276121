#pragma once

#include <string>

#include "platform/cmos_ports.h"
#include "platform/linux/helper_client.h"

namespace recolino::platform {

/// The files the helper is installed from.
struct HelperInstallFiles {
    std::string builtHelper;    ///< the recolino-helper built with the program
    std::string installScript;  ///< packaging/install-helper.sh
};

/// CMOS ports through recolino-helper, which writes the index port 0x70 and reads or writes
/// the data port 0x71 of /dev/port in one run. "Driver installed" means the helper is
/// installed with its capability; opening also needs the ports to answer (a container or a
/// kernel without /dev/port has none).
class HelperCmosPorts : public CmosPorts {
  public:
    HelperCmosPorts(HelperClient& helper, CommandRunner& runner, HelperInstallFiles files,
                    std::string pkexecPath = "pkexec");

    bool Open() override;
    bool Close() override;
    std::optional<std::uint8_t> Read(int address) override;
    bool Write(int address, std::uint8_t value) override;
    bool IsDriverInstalled() override;
    bool InstallDriver() override;
    bool RemoveDriver() override;
    bool CanRequestAdministratorRights() override;

  private:
    HelperClient& helper_;
    CommandRunner& runner_;
    HelperInstallFiles files_;
    std::string pkexecPath_;
};

}  // namespace recolino::platform
