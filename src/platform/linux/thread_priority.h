#pragma once

namespace recolino::platform {

/// Nice levels the guide's worker runs above the program: Windows' "one step below normal"
/// of its seven thread priorities, on Linux' forty nice levels.
inline constexpr int kBelowNormalNiceSteps = 5;

/// Lowers the calling thread's priority (only that thread's: on Linux a thread has a nice value
/// of its own) below normal. A failure is logged; the thread then runs at normal priority.
void LowerCurrentThreadPriority();

}  // namespace recolino::platform
