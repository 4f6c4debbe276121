#pragma once

namespace recolino::platform {

enum class PowerRequest { Hibernate, Suspend, PowerOff, Reboot };

/// The machine's power state changes.
class PowerApi {
  public:
    virtual ~PowerApi() = default;

    /// Starts the change without asking anyone; true when the system accepted the request.
    /// A refusal is logged with its reason.
    virtual bool Request(PowerRequest request) = 0;
    /// While held, the desktop may not suspend or shut down the machine (a recording runs).
    /// Holding twice or releasing twice changes nothing.
    virtual void HoldSleepBlock(bool hold) = 0;
};

}  // namespace recolino::platform
