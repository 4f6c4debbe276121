#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/cmos_ports.h"

namespace recolino::platform {

/// Where the install script puts the privileged helper; the polkit policy names this path.
inline constexpr const char* kInstalledHelperPath = "/usr/local/libexec/recolino-helper";

/// The fixed command set of recolino-helper. It takes no paths or shell text: addresses and
/// values are bounded numbers, and a boot entry must be an entry of the system's grub.cfg
/// (checked by the helper itself).
enum class HelperOperation { CmosRead, CmosWrite, RtcWake, RtcClear, BootDefault, BootOnce };

struct HelperCommand {
    HelperOperation Operation = HelperOperation::CmosRead;
    int Address = 0;         ///< CMOS address 0..127
    int Value = 0;           ///< byte for CmosWrite
    std::int64_t Epoch = 0;  ///< RtcWake: seconds as the RTC counts them
    std::string Entry;       ///< BootDefault / BootOnce: a grub.cfg entry key

    bool operator==(const HelperCommand&) const = default;
};

/// Reads the helper's arguments (without the program name) strictly: exact argument counts,
/// plain decimal numbers without sign or leading zeros, in range. Nothing for anything else.
std::optional<HelperCommand> ParseHelperCommand(const std::vector<std::string>& arguments);
/// The arguments that ParseHelperCommand reads back as the command.
std::vector<std::string> HelperArguments(const HelperCommand& command);

}  // namespace recolino::platform
