#include "platform/linux/dmi_system_info.h"

#include "shell/strings.h"
#include "shell/text_file.h"

namespace recolino::platform {

DmiSystemInfo::DmiSystemInfo(std::string sysfsRoot)
    : dmiFolder_(std::move(sysfsRoot) + "/class/dmi/id/") {}

std::string DmiSystemInfo::Read(const char* name) const {
    return Trim(ReadFirstLine(dmiFolder_ + name).value_or(""));
}

std::string DmiSystemInfo::BiosName() {
    return Trim(Read("bios_vendor") + " " + Read("bios_version"));
}

std::string DmiSystemInfo::BiosDate() {
    return Read("bios_date");
}

}  // namespace recolino::platform
