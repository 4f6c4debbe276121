#pragma once

#include <cstdint>
#include <optional>

#include "platform/clock.h"
#include "platform/cmos_ports.h"

namespace recolino {

/// Opens and closes the CMOS ports around each use. Opening nests: an outer user (the profile
/// dialog) keeps the access open and inner users only count. When the port access is installed
/// for good it stays set up between uses; otherwise it is set up and given back each time.
class TCmosAccess {
  public:
    TCmosAccess(platform::CmosPorts& ports, platform::Clock& clock);

    bool OpenCmosAccess();
    /// False when the access was not open.
    bool CloseCmosAccess();
    bool IsOpen() const { return openCount_ > 0; }

    /// The byte at address 0..127; 0 while the access is closed or the read fails.
    std::uint8_t ReadCmos(int address);
    /// The byte at address 0..127; nothing while the access is closed or the read fails.
    std::optional<std::uint8_t> TryReadCmos(int address);
    /// False while the access is closed or when the write fails.
    bool WriteCmos(int address, std::uint8_t value);

    bool IsIoDriverInstalled();
    /// Installs the port access for good; an older installation is replaced.
    bool InstallIoDriver();
    bool RemoveIoDriver();
    /// Installing and removing can ask for administrator rights from the desktop.
    bool CanRequestAdministratorRights();

  private:
    platform::CmosPorts& ports_;
    platform::Clock& clock_;
    int openCount_ = 0;         ///< nesting depth; 0 = closed
    bool initialised_ = false;  ///< the ports were opened and not given back since
};

/// Keeps the CMOS access open for a scope when it could be opened.
class TCmosAccessScope {
  public:
    explicit TCmosAccessScope(TCmosAccess& access)
        : access_(access), open_(access.OpenCmosAccess()) {}
    ~TCmosAccessScope() {
        if (open_) {
            access_.CloseCmosAccess();
        }
    }
    TCmosAccessScope(const TCmosAccessScope&) = delete;
    TCmosAccessScope& operator=(const TCmosAccessScope&) = delete;

    bool IsOpen() const { return open_; }

  private:
    TCmosAccess& access_;
    bool open_;
};

}  // namespace recolino
