#pragma once

#include "platform/child_runner.h"

namespace recolino::platform {

/// Runs the work in a fork()ed copy of the program and watches it every few milliseconds: past
/// its time, or once its resident size (/proc/<pid>/statm) is over the limit, the child is
/// killed with SIGKILL and reaped. Memory is watched rather than capped with RLIMIT_AS, which
/// would also count the address space that sanitizer builds reserve up front. The child's
/// standard output and error go to /dev/null; it is killed as well when the program dies.
class ForkChildRunner : public ChildRunner {
  public:
    ChildResult Run(const std::function<void()>& work, const ChildLimits& limits) override;
};

}  // namespace recolino::platform
