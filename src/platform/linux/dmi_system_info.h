#pragma once

#include <string>

#include "platform/system_info.h"

namespace recolino::platform {

/// The BIOS identification the kernel publishes in <sysfsRoot>/class/dmi/id.
class DmiSystemInfo : public SystemInfo {
  public:
    explicit DmiSystemInfo(std::string sysfsRoot = "/sys");

    /// bios_vendor and bios_version joined by a blank.
    std::string BiosName() override;
    std::string BiosDate() override;

  private:
    std::string Read(const char* name) const;

    std::string dmiFolder_;
};

}  // namespace recolino::platform
