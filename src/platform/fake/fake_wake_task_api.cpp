#include "platform/fake/fake_wake_task_api.h"

namespace recolino::platform {

bool FakeWakeTaskApi::Create(const WakeTask& task) {
    if (!createSucceeds) {
        return false;
    }
    tasks[task.Name] = task;
    return true;
}

bool FakeWakeTaskApi::Delete(const std::string& name) {
    ++deleteCalls;
    tasks.erase(name);
    return true;
}

double FakeWakeTaskApi::NextRunTime(const std::string& name) {
    auto it = tasks.find(name);
    return it == tasks.end() ? 0.0 : it->second.WakeUp;
}

int FakeWakeTaskApi::StartSchedulingService() {
    ++serviceStarts;
    return serviceResult;
}

}  // namespace recolino::platform
