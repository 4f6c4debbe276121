#pragma once

#include <optional>
#include <vector>

#include "platform/child_runner.h"

namespace recolino::platform {

/// Runs the work in the calling process (a throw becomes Failed with its text), or, when
/// `answer` is set, skips the work and answers that, e.g. a child killed for its time.
/// Records the limits of every call.
class FakeChildRunner : public ChildRunner {
  public:
    ChildResult Run(const std::function<void()>& work, const ChildLimits& limits) override;

    std::optional<ChildResult> answer;
    std::vector<ChildLimits> calls;
};

}  // namespace recolino::platform
