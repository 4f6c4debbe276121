#pragma once

#include <cstdint>
#include <optional>

namespace recolino::platform {

/// The first CMOS address that may be written: 0..13 are the clock, its calendar and its status
/// registers, which belong to the kernel (writing the status registers can stop the clock).
inline constexpr int kFirstWritableCmosAddress = 14;

/// The CMOS memory behind index port 0x70 and data port 0x71 (addresses 0..127). Each Read and
/// Write is the address write and the data access as one operation, so no other port user of
/// the program can come between them.
class CmosPorts {
  public:
    virtual ~CmosPorts() = default;

    /// Makes the ports usable; false when that is not possible (reason logged).
    virtual bool Open() = 0;
    /// Gives the ports back; false when that failed.
    virtual bool Close() = 0;
    /// Nothing when the byte could not be read.
    virtual std::optional<std::uint8_t> Read(int address) = 0;
    virtual bool Write(int address, std::uint8_t value) = 0;

    /// The port access is installed for good, so Open needs no set-up each time.
    virtual bool IsDriverInstalled() = 0;
    /// Installs (replacing an older installation) or removes the port access; both ask for
    /// administrator rights and log a refusal clearly.
    virtual bool InstallDriver() = 0;
    virtual bool RemoveDriver() = 0;
    /// Whether InstallDriver and RemoveDriver can ask for administrator rights from the
    /// desktop; when not, the user has to run the installation in a terminal.
    virtual bool CanRequestAdministratorRights() = 0;
};

}  // namespace recolino::platform
