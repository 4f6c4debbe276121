#include "platform/fake/fake_cmos_ports.h"

namespace recolino::platform {

bool FakeCmosPorts::Open() {
    ++openCalls;
    isOpen = opens;
    return opens;
}

bool FakeCmosPorts::Close() {
    ++closeCalls;
    isOpen = false;
    return true;
}

std::optional<std::uint8_t> FakeCmosPorts::Read(int address) {
    if (!isOpen || address < 0 || address >= 128 || failingAddresses.count(address) > 0) {
        return std::nullopt;
    }
    return bytes[address];
}

bool FakeCmosPorts::Write(int address, std::uint8_t value) {
    if (!isOpen || address < 0 || address >= 128 || failingAddresses.count(address) > 0) {
        return false;
    }
    bytes[address] = value;
    ++writeCount;
    return true;
}

bool FakeCmosPorts::InstallDriver() {
    ++installCalls;
    driverInstalled = installSucceeds;
    return installSucceeds;
}

bool FakeCmosPorts::RemoveDriver() {
    ++removeCalls;
    driverInstalled = false;
    return true;
}

}  // namespace recolino::platform
