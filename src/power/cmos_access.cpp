#include "power/cmos_access.h"

namespace recolino {

namespace {
/// The port driver needs a moment after it was set up before the ports answer.
constexpr int kDriverStartMilliseconds = 100;
}  // namespace

TCmosAccess::TCmosAccess(platform::CmosPorts& ports, platform::Clock& clock)
    : ports_(ports), clock_(clock) {}

bool TCmosAccess::OpenCmosAccess() {
    if (openCount_ > 0) {
        ++openCount_;
        return true;
    }
    const bool opened = initialised_ || ports_.Open();
    clock_.Wait(kDriverStartMilliseconds);
    if (opened) {
        openCount_ = 1;
        initialised_ = true;
    }
    return opened;
}

bool TCmosAccess::CloseCmosAccess() {
    if (openCount_ == 0) {
        return false;
    }
    if (openCount_ >= 2) {
        --openCount_;
        return true;
    }
    bool closed = true;
    if (!ports_.IsDriverInstalled()) {
        closed = ports_.Close();
        initialised_ = false;
    }
    openCount_ = 0;
    return closed;
}

std::uint8_t TCmosAccess::ReadCmos(int address) {
    return TryReadCmos(address).value_or(0);
}

std::optional<std::uint8_t> TCmosAccess::TryReadCmos(int address) {
    if (!IsOpen()) {
        return std::nullopt;
    }
    return ports_.Read(address);
}

bool TCmosAccess::WriteCmos(int address, std::uint8_t value) {
    return IsOpen() && ports_.Write(address, value);
}

bool TCmosAccess::IsIoDriverInstalled() {
    return ports_.IsDriverInstalled();
}

bool TCmosAccess::InstallIoDriver() {
    return ports_.InstallDriver();
}

bool TCmosAccess::CanRequestAdministratorRights() {
    return ports_.CanRequestAdministratorRights();
}

bool TCmosAccess::RemoveIoDriver() {
    ports_.Close();
    initialised_ = false;
    return ports_.RemoveDriver();
}

}  // namespace recolino
