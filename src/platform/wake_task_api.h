#pragma once

#include <string>

namespace recolino::platform {

/// A named task that wakes the machine from standby or hibernation at a moment and starts the
/// recorder with the given parameters. At most one task of a name exists.
struct WakeTask {
    std::string Name;
    double WakeUp = 0.0;     ///< local day number; seconds are dropped
    std::string Parameters;  ///< appended to the recorder's command line, e.g. " -reactivation"
    std::string Comment;
};

class WakeTaskApi {
  public:
    virtual ~WakeTaskApi() = default;

    /// Creates the task anew (replacing one of that name); false when it could not be stored.
    virtual bool Create(const WakeTask& task) = 0;
    /// True when no task of that name remains.
    virtual bool Delete(const std::string& name) = 0;
    virtual bool Exists(const std::string& name) = 0;
    /// Local day number of the next run, 0 when there is none.
    virtual double NextRunTime(const std::string& name) = 0;
    /// Makes sure the service that runs tasks is running; 0 or an error code.
    virtual int StartSchedulingService() = 0;
};

}  // namespace recolino::platform
