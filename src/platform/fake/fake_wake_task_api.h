#pragma once

#include <map>
#include <string>

#include "platform/wake_task_api.h"

namespace recolino::platform {

/// Tasks held in memory by name (names compare as given).
class FakeWakeTaskApi : public WakeTaskApi {
  public:
    bool Create(const WakeTask& task) override;
    bool Delete(const std::string& name) override;
    bool Exists(const std::string& name) override { return tasks.count(name) > 0; }
    double NextRunTime(const std::string& name) override;
    int StartSchedulingService() override;

    std::map<std::string, WakeTask> tasks;
    bool createSucceeds = true;
    int serviceResult = 0;  ///< what StartSchedulingService answers
    int serviceStarts = 0;
    int deleteCalls = 0;
};

}  // namespace recolino::platform
