#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace recolino::platform {

/// How long a piece of work may run in its child process and how much memory it may hold.
struct ChildLimits {
    std::chrono::milliseconds time;
    std::size_t memoryBytes;  ///< resident size, the pages still shared with the program included
    /// When it turns true the child is killed (the program is ending); none: never.
    const std::atomic<bool>* stop = nullptr;
};

enum class ChildOutcome {
    Finished,     ///< the work returned
    Failed,       ///< the work threw, or the child ended another way (message says how)
    TimedOut,     ///< killed: still running when its time was up
    OutOfMemory,  ///< killed: it held more memory than allowed
    Stopped,      ///< killed: stop turned true
};

struct ChildResult {
    ChildOutcome outcome = ChildOutcome::Failed;
    std::string message;  ///< why it failed: the work's error text, or how the child ended
};

/// Runs a piece of work in a child process of its own, so that work inside a library that may
/// never return (or eat all memory) on bad input cannot stop the program: past its limits the
/// child is killed. The work runs on a copy of the program with only the calling thread: it must
/// not log, take locks other threads may hold, or use the program's open connections. It
/// reports failure by throwing; what() comes back as the message.
class ChildRunner {
  public:
    virtual ~ChildRunner() = default;
    virtual ChildResult Run(const std::function<void()>& work, const ChildLimits& limits) = 0;
};

}  // namespace recolino::platform
