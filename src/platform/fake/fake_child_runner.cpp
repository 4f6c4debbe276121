#include "platform/fake/fake_child_runner.h"

#include <exception>

namespace recolino::platform {

ChildResult FakeChildRunner::Run(const std::function<void()>& work, const ChildLimits& limits) {
    calls.push_back(limits);
    if (answer)
        return *answer;
    try {
        work();
        return {ChildOutcome::Finished, ""};
    } catch (const std::exception& error) {
        return {ChildOutcome::Failed, error.what()};
    }
}

}  // namespace recolino::platform
