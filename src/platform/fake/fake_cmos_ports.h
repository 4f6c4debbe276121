#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>

#include "platform/cmos_ports.h"

namespace recolino::platform {

/// 128 CMOS bytes in memory, with failure injection and counts of what was done.
class FakeCmosPorts : public CmosPorts {
  public:
    bool Open() override;
    bool Close() override;
    std::optional<std::uint8_t> Read(int address) override;
    bool Write(int address, std::uint8_t value) override;
    bool IsDriverInstalled() override { return driverInstalled; }
    bool InstallDriver() override;
    bool RemoveDriver() override;
    bool CanRequestAdministratorRights() override { return canRequestRights; }

    std::array<std::uint8_t, 128> bytes{};
    bool opens = true;  ///< what Open answers
    bool driverInstalled = false;
    bool installSucceeds = true;
    bool canRequestRights = true;
    int installCalls = 0;
    int removeCalls = 0;
    std::set<int> failingAddresses;  ///< reads and writes there fail

    int openCalls = 0;
    int closeCalls = 0;
    int writeCount = 0;
    bool isOpen = false;  ///< Open succeeded and Close has not been called since
};

}  // namespace recolino::platform
